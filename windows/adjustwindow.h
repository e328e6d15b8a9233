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
// each player's byo-yomi periods or Canadian moves left in the period and
// "En periodo", enabled only with those methods: with it checked the minutes
// and seconds are the running period's, unchecked they are main time, so a
// player can be put back from a period into main time (timingmethod.h). The
// checks and their order are the core's (adjust.h): OK with the values
// shown changes nothing.
#pragma once

#include "adjust.h"
#include "ui_adjustwindow.h"

#include <QDialog>

class Game;

class AdjustWindow : public QDialog
{
    Q_OBJECT

public:
    explicit AdjustWindow(Game &game);

    Ui::AdjustWindow ui;

    // Fills the fields from the game and shows the window.
    void showFromGame();

    void okClicked();
    void cancelClicked();

    // Escape and the window manager's close are a cancel.
    void reject() override;

private:
    QLineEdit *field(AdjustmentField which) const;
    void showOvertime();

    Game &m_game;
};
