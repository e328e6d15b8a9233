// SPDX-License-Identifier: GPL-3.0-or-later
// The players' keys from every window of the clock: a character typed in a
// window other than the main one (the record open during play, the
// adjustment window) reaches the game as if typed on the main window, when
// it is a player's key in the keys' input mode.
//
// - Not while a text field has the focus (a name, a time, a key being
//   chosen): there the character is the field's.
// - Not while a modal window is open: it has the players' attention.
// - The main window, the full-screen view included, takes its keys itself.
// The pause keys ("Pausa", "reanudar") are application shortcuts of the main
// window's menu and reach it from every window in the same way.
#pragma once

#include <QObject>

class Game;
class QWidget;

class KeyRouter : public QObject
{
    Q_OBJECT

public:
    // Routes to game the keys typed outside mainWindow; installed on the
    // application.
    KeyRouter(Game &game, QWidget *mainWindow, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Game &m_game;
    QWidget *m_mainWindow;
};
