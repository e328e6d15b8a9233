// SPDX-License-Identifier: GPL-3.0-or-later
// "Opciones → Controles habituales → Última configuración": the last set-up
// applied (names, times, increment, the time control and its options, the
// input mode, the players' keys, the external buttons' port), kept between
// runs beside the own controls (savedpresets.h) and written each time the
// configuration's OK sets a game up. The item fills the configuration as a
// preset does and opens it; OK applies it. The start-up is unchanged.
//
// setUpSnapshot and showSetUp are also the set-up form the game's journal
// keeps (gamejournal.h): the configuration window's fields by name, and the
// keys and port under "teclas/…" and "botonExterno/…".
#pragma once

#include <QObject>
#include <QVariantMap>

class Forms;
class QAction;
class QMenu;
class QSettings;

QVariantMap setUpSnapshot(const Forms &forms);
// Shows form in the configuration, key and port windows. With asPreset it
// waits for OK as a preset does (the keys and the input choice act at once,
// as a click on them does); otherwise the fields are only shown.
void showSetUp(Forms &forms, const QVariantMap &form, bool asPreset);

// The stored last set-up (empty: none yet, or unreadable).
QVariantMap readLastSetUp(QSettings &settings);
void writeLastSetUp(QSettings &settings, const QVariantMap &form);

class LastSetUp : public QObject
{
    Q_OBJECT

public:
    // Adds the item to menu ("Controles habituales"), which owns it.
    LastSetUp(Forms &forms, QMenu *menu);

    void lastSetUpChosen();

private:
    void remember();

    Forms &m_forms;
    QAction *m_item = nullptr;
};
