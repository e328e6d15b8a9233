// SPDX-License-Identifier: GPL-3.0-or-later
// "Ajustar tiempos…": a window in which an arbiter corrects each player's
// remaining time (minutes and seconds) and completed moves, each player named
// as the main window names them ("Jugador n" for a blank name). The main window
// pauses the game and opens it; it is modal, so nothing else moves while it
// is open. OK checks the six fields with the rules of adjust.h: a refused
// field is reported in an error box, focused and selected, and the window
// stays open; accepted values are applied and the main window shows them,
// the game still paused. Cancel, Escape and the window manager's close
// change nothing (the game stays paused). Beside them, "Tiempo extra" holds
// each player's byo-yomi periods or Canadian moves left in the period,
// enabled only with those methods; in their overtime the minutes and seconds
// are the running period's (timingmethod.h).
#pragma once

#include "adjust.h"
#include "ui_adjustwindow.h"

#include <QDialog>

class Forms;
struct ClockState;

class Tajustar : public QDialog
{
    Q_OBJECT

public:
    explicit Tajustar(Forms &forms);

    Ui::Tajustar ui;

    // Fills the fields from the state and shows the window.
    void showFor(const ClockState &state);

    void aceptarClick();
    void cancelarClick();

    // Escape and the window manager's close are a cancel.
    void reject() override;

private:
    QLineEdit *field(AdjustmentField which) const;
    void showOvertimeFor(const ClockState &state);
    // The timing method's checks of the accepted values; false when refused.
    bool checkOvertime(Adjustment &value);

    Forms &m_forms;
};
