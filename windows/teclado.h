// SPDX-License-Identifier: GPL-3.0-or-later
// The key assignment window: each player types the key that ends their move;
// OK switches the clock into keyboard mode. The players are named as the
// configuration window has them ("Jugador n" when a name is empty), each key
// is named under its field ("Espacio" for a blank), and a key the other
// player has already is refused with a message, the assignment unchanged.
#pragma once

#include "ui_teclado.h"

#include <QDialog>

class Game;

class TTeclas : public QDialog
{
    Q_OBJECT

public:
    explicit TTeclas(Game &game);

    Ui::TTeclas ui;

    // A character typed into player 1's field and into player 2's field.
    void Edit1KeyPress(QChar key);
    void tecla1KeyPress(QChar key);
    void BitBtn1Click();

    // Closing the window (Escape, the window manager) is the same as OK.
    void reject() override;

    // The players' names as the configuration's fields have them, typed or
    // not ("Jugador n" for a blank one).
    void showNames(const QString &name1, const QString &name2);
    // The players' names and keys as they stand.
    void showPlayers();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Gives player n the key, unless the other player has it already.
    void assign(int n, QChar key);

    Game &m_game;
    QString m_names[2];
};
