// SPDX-License-Identifier: GPL-3.0-or-later
// "Botón externo": the external move buttons on a serial port
// (serialbuttons.h, docs/botones/README.md). Opened, not modally, when the
// configuration window's "Botón externo " choice becomes selected.
//
// It lists the serial ports found (port, description, maker) and takes, in
// "Puerto", a port the list does not show, and the speed (9600 by default).
// "Probar" opens the port and lists each press as it arrives ("Jugador 1",
// "Jugador 2") without moving the clocks. OK opens the port for the game and
// switches the input mode to the external buttons (modoTeclado 2: the move
// buttons are disabled as in keyboard mode, the keys keep working); a port
// that cannot be opened is reported, naming it and the reason, and the mode
// stays what it was. Cancel changes nothing.
//
// In the game, a press of a button is Game::pressPlayerKey(). A port that
// goes away stops both clocks as "Pausa" does but leaves the move buttons as
// they are, says so, and is tried again every second; the game is told of
// the port and whether it is there (the line under each clock). Another
// input mode ("Mouse", the keys' OK) releases the port (release()).
#pragma once

#include "ui_externalbuttonswindow.h"

#include <QDialog>

class Game;
class SerialButtons;

class ExternalButtonsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ExternalButtonsWindow(Game &game);

    Ui::ExternalButtonsWindow ui;

    // Lists the serial ports found again.
    void refreshClicked();
    void testClicked();
    void okClicked();
    void cancelClicked();

    // Closing the window (Escape, the window manager) is a cancel.
    void reject() override;

    // The input mode is no longer the external buttons: the port is closed.
    void release();

    // The port the game uses (open, being tried again, or neither).
    SerialButtons *gamePort() const { return m_port; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString chosenPort() const;
    qint32 chosenSpeed() const;
    void useForGame(SerialButtons *port);
    void gamePressed(int player);
    void gamePortLost(const QString &text);
    void showPress(int player);
    void showStatus(const QString &text);
    void tellGame();

    Game &m_game;
    SerialButtons *m_port = nullptr;  // the port the game uses
    SerialButtons *m_probe = nullptr; // "Probar" on another port
    bool m_probing = false;           // "Probar" is on: presses go to the list
};
