// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration window: names, starting times, the increment and the
// input mode; beside them the editor of the rest of the set-up, in tabs
// (setupeditor.h). Shown beside the main window, not modally, and kept on
// the screen.
#pragma once

#include "configured.h"
#include "setup.h"
#include "setupcodec.h"
#include "setupeditor.h"
#include "ui_Conf.h"

#include <QDialog>

#include <optional>

class Game;
struct Preset;

class Tconfigurar : public QDialog
{
    Q_OBJECT

public:
    explicit Tconfigurar(Game &game);
    ~Tconfigurar() override;

    Ui::Tconfigurar ui;

    // The four time fields as they stand, applied or not.
    ConfiguredTimes configuredTimes() const;

    void mouseClick();
    void tecladossClick();
    void puertoClick();
    void usarincClick();
    void cancelarClick();
    void aplicarClick();

    // Closing the window (Escape, the window manager) is a cancel.
    void reject() override;

    // --- the set-up ------------------------------------------------------------
    // Every field as typed, for Setup::check (setup.h).
    SetupTexts setupTexts() const;
    // Shows a set-up: the times, the increment and the editor's tabs; the
    // names and the input mode are left as they are. Without whole the
    // warning and the flag-fall choice are left as configured.
    void showSetup(const Setup &setup, bool whole);
    // Shows a preset of "Controles habituales" until OK; Cancel shows the
    // fields as they were before it.
    void fillPreset(const Preset &preset);

    // --- the set-up kept between runs (setupfields.h) -----------------------
    struct ShownSetUp
    {
        std::optional<Setup> setup; // none while the fields do not check
        PlayerNames names;
        InputMode input = InputMode::Mouse;
    };
    // The set-up, the names and the input choice as shown.
    ShownSetUp shownSetUp() const;
    // Shows a kept set-up with its names and input choice; its keys and port
    // are the key and port windows'. With asPreset, Cancel puts the fields
    // back as with a preset, and the input choice acts as a click on it does,
    // except that the keys, which come with the set-up, are put in force
    // without opening the key window; otherwise the fields and the choice
    // are only shown (the game already holds them).
    void showKeptSetUp(const KeptSetUp &kept, bool asPreset);

Q_SIGNALS:
    // OK set a new game up.
    void setUpApplied();
    // The names as they stand in their fields, applied or not.
    void namesTyped(const QString &name1, const QString &name2);
    // The window for the players' keys ("Teclado"), for the external buttons
    // ("Botón externo "), and the main window again (OK, Cancel).
    void keysWanted();
    void externalButtonsWanted();
    void mainWindowWanted();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Every field as shown, typed texts included: what Cancel puts back.
    struct ShownFields
    {
        QString name1, name2;
        ConfiguredTimes times;
        QString increment;
        bool incrementOn = false;
        SetupEditor::Texts editor;
    };
    ShownFields shownFields() const;
    void showFields(const ShownFields &fields);
    // Keeps the fields as they stand for Cancel, unless a preset already did.
    void keepFieldsForCancel();
    // "Usar incremento" shown without acting, and "Valor" enabled with it.
    void showIncrementOn(bool on);

    void apply();
    // A refused field: told, focused and selected.
    void refuse(SetupField field, const QString &message);

    Game &m_game;
    // The fields as they were before a preset filled them, until OK or Cancel.
    std::optional<ShownFields> m_beforePreset;
};
