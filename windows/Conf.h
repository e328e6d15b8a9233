// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration window: names, starting times, the increment and the
// input mode; beside them, in a column of tabs, the time control (the mode of
// the increment's seconds, the stages) and the low-time warning. Shown beside
// the main window, not modally, and kept on the screen.
#pragma once

#include "configured.h"
#include "timecontrol.h"
#include "timingmethod.h"
#include "ui_Conf.h"

#include <QDialog>

#include <memory>

class Forms;
class Game;
struct Preset;

class Tconfigurar : public QDialog
{
    Q_OBJECT

public:
    Tconfigurar(Game &game, Forms &forms);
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

    // --- time control ------------------------------------------------------
    // "Usar etapas" and "Etapa 2: resto de la partida" switch the stage fields.
    void usaretapasClick();
    void resto2Click();
    // The new fields as they stand, for checkTimeControl.
    TimeControlTexts timeControlTexts() const;
    // Fills the times, the increment, its mode and the stages from a preset
    // of "Controles habituales"; names and the warning are left as they are.
    void fillPreset(const Preset &preset);

    // --- timing methods: the stage grid's mode and seconds, "Tiempo extra" --
    // The fields as they stand, for checkTimingMethod, on checked stages.
    TimingMethodTexts timingMethodTexts() const;
    // Fills the stage modes and the overtime method (a preset).
    void fillMethod(const TimingMethod &method);

    // --- the set-up kept between runs (lastsetup.h) -------------------------
    // The form's fields by name: texts, check boxes and input choices (flags),
    // lists (their index as a text).
    QVariantMap setUpForm() const;
    // Fills the fields named in form; unknown names and values of the wrong
    // kind are skipped. With asPreset, Cancel puts the fields back as with a
    // preset, and an input choice acts as a click on it does; otherwise the
    // fields and choices are only shown (the game already holds them).
    void fillSetUpForm(const QVariantMap &form, bool asPreset);

Q_SIGNALS:
    // OK set a new game up.
    void setUpApplied();
    // The names as they stand in their fields, applied or not.
    void namesTyped(const QString &name1, const QString &name2);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct FormState;
    FormState formState() const;
    void restoreForm(const FormState &form);

    Game *game() const;
    void apply();
    // A refused field: told, focused and selected.
    void refuse(SetupField field, const QString &message);
    void enableStageFields();
    void setUpMethodFields();
    void enableMethodFields();

    Game &m_game;
    Forms &m_forms;
    // The fields as they were before a preset filled them, until OK or Cancel.
    std::unique_ptr<FormState> m_beforePreset;
};
