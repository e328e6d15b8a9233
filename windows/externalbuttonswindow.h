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
// The game's port is the buttons driver's (buttonsdriver.h): this window
// only chooses it, and says what the driver reports (a port gone away, back
// again).
#pragma once

#include "ui_externalbuttonswindow.h"

#include <QDialog>

class ButtonsDriver;
class Game;
class SerialButtons;

class ExternalButtonsWindow : public QDialog
{
    Q_OBJECT

public:
    ExternalButtonsWindow(Game &game, ButtonsDriver &driver);

    Ui::ExternalButtonsWindow ui;

    // Lists the serial ports found again.
    void refreshClicked();
    void testClicked();
    void okClicked();
    void cancelClicked();

    // Closing the window (Escape, the window manager) is a cancel.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString chosenPort() const;
    qint32 chosenSpeed() const;
    // "Probar" on or off: the game's own port's presses go to the list.
    void setProbing(bool probing);
    void gamePortLost(const QString &text);
    void showPress(int player);
    void showStatus(const QString &text);

    Game &m_game;
    ButtonsDriver &m_driver;          // the port the game uses
    SerialButtons *m_probe = nullptr; // "Probar" on another port
};
