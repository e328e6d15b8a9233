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
// In the game, a press of a button is the main window's externalPress(). A
// port that goes away stops both clocks as "Pausa" does but leaves the move
// buttons as they are, says so, and is tried again every second. Choosing
// "Mouse" or the keys' OK releases the port (release()).
#pragma once

#include "ui_botonexterno.h"

#include <QDialog>

class Forms;
class SerialButtons;

class TBotonExterno : public QDialog
{
    Q_OBJECT

public:
    explicit TBotonExterno(Forms &forms);

    Ui::TBotonExterno ui;

    // Lists the serial ports found again.
    void actualizarClick();
    void probarClick();
    void aceptarClick();
    void cancelarClick();

    // Closing the window (Escape, the window manager) is a cancel.
    void reject() override;

    // The input mode is no longer the external buttons: the port is closed.
    void release();

    // The port the game uses (open, being tried again, or neither).
    SerialButtons *gamePort() const { return m_game; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString chosenPort() const;
    qint32 chosenSpeed() const;
    bool externalButtonsInUse() const;
    void useForGame(SerialButtons *port);
    void gamePressed(int player);
    void gamePortLost(const QString &text);
    void showPress(int player);
    void showStatus(const QString &text);

    Forms &m_forms;
    SerialButtons *m_game = nullptr;  // the port the game uses
    SerialButtons *m_probe = nullptr; // "Probar" on another port
    bool m_probing = false;           // "Probar" is on: presses go to the list
};
