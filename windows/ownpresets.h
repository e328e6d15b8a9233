// SPDX-License-Identifier: GPL-3.0-or-later
// The players' own time controls in "Controles habituales": listed after
// the ready-made ones, then "Guardar como control habitual…" (saves the
// configuration in force under a name the player types) and "Borrar un
// control propio…" (removes one). They are read once, when the menu is
// built, and written only when a player saves or deletes one
// (savedpresets.h). What cannot be read is skipped, and one message says so.
#pragma once

#include "presets.h"

#include <QObject>

#include <vector>

class QAction;
class Game;
class QMenu;
class QWidget;

class OwnPresets : public QObject
{
    Q_OBJECT

public:
    // Reads the saved controls and adds them and the two commands to menu,
    // which owns it; its boxes open over window.
    OwnPresets(Game &game, QMenu *menu, QWidget *window);

    const std::vector<Preset> &presets() const { return m_presets; }

    void saveClicked();
    void deleteClicked();

Q_SIGNALS:
    // An own control chosen in the menu.
    void chosen(const Preset &preset);

private:
    void showInMenu();
    void save();

    Game &m_game;
    QMenu *m_menu;
    QWidget *m_window;
    std::vector<Preset> m_presets;
    QList<QAction *> m_items;
    QAction *m_guardar = nullptr;
    QAction *m_borrar = nullptr;
};
