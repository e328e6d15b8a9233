// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration's tabs beside its times: "Control de tiempo" (the mode
// of the increment's seconds, the stages with each stage's mode and
// seconds, when the increment is first given), "Avisos" (the low-time
// warning, the flag fall) and "Tiempo extra" (the overtime method). An
// editor over a Setup (setup.h): it shows one and gives back its fields as
// typed, for Setup::check.
//
// Contract:
// - Every list holds its values as item data (DelayMode, IncrementStart,
//   FlagFallAction, Overtime) and is read by it. No file stores a list's index or a
//   field's name: a set-up is kept in its own stored form (setupcodec.h).
// - showSetup fills the fields a set-up uses and leaves the others as they
//   are (the moves of a third stage with two stages, the byo-yomi fields
//   with no byo-yomi). Without `whole` the warning and the flag-fall
//   choice are left as configured (a ready-made control). Reading the
//   fields back and checking them gives the same set-up.
// - The fields a choice does not use are disabled, on every change: the
//   stages' fields with "Usar etapas", the third stage's unless stage 2 is
//   the rest of the game, a stage's mode with its stage, its seconds with
//   a mode, the cap with "Fischer con tope" in a stage played, the
//   overtime's fields with their method.
// - texts() and showTexts() are everything the fields hold, as typed (also
//   what no Setup can hold): what Cancel puts back after a preset.
#pragma once

#include "fieldcheck.h"
#include "setup.h"
#include "timecontrol.h"
#include "timingmethod.h"
#include "ui_setupeditor.h"

#include <QWidget>

class SetupEditor : public QWidget
{
    Q_OBJECT

public:
    explicit SetupEditor(QWidget *parent = nullptr);

    // The fields by name (the tests find them by name too).
    Ui::SetupEditor ui;

    // Everything the editor's fields hold, as typed.
    struct Texts
    {
        TimeControlTexts control;
        TimingMethodTexts method; // its stages are not the editor's
        bool restOfGame = true;   // "Etapa 2: resto de la partida", kept while the stages are off
    };
    Texts texts() const;
    void showTexts(const Texts &texts);

    void showSetup(const Setup &setup, bool whole);

    // The fields as they stand, for Setup::check.
    TimeControlTexts timeControlTexts() const;
    TimingMethodTexts timingMethodTexts() const;

    // The control a refusal names: a typed field, or the list of methods
    // (Overtime); none for the times, which are not the editor's.
    QWidget *field(SetupField field) const;
    // Shows the tab that holds the control and gives it the focus.
    void focusField(QWidget *field);

    // Enables the fields the choices use (the contract above).
    void enableFields();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitTabTitles();
};
