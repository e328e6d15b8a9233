// SPDX-License-Identifier: GPL-3.0-or-later
// The external move buttons of the game: the serial port they are on
// (serialbuttons.h) and what its presses do.
//
// - open() takes a port for the game: the port in use at another speed, or
//   another port (the one in use is let go only once the new one is open).
//   When it cannot, it returns false, errorText() says why and the port in
//   use stays as it was.
// - A press of button n is Game::pressPlayerKey(n), which acts only while
//   the external buttons are the input mode; while diverted (the port
//   window's "Probar" on the game's own port) it is diverted(n) instead.
// - A port that goes away: while the buttons are the input mode the game
//   stops both clocks (Game::buttonsLost) and lost(text) says so; otherwise
//   the port is let go. It is tried again every second; reconnected(text)
//   says when it is back.
// - Another input mode let go of the port (release()).
// - statusChanged(port, connected) after every change of the port or of its
//   being open: the line under each clock names it.
#pragma once

#include <QObject>
#include <QString>

class Game;
class SerialButtons;

class ButtonsDriver : public QObject
{
    Q_OBJECT

public:
    explicit ButtonsDriver(Game &game, QObject *parent = nullptr);

    bool open(const QString &portName, qint32 baudRate);
    QString errorText() const { return m_errorText; }
    void release();
    void setDiverted(bool diverted) { m_diverted = diverted; }

    // The port in use: its name and speed, whether it is open, and whether
    // it is open or being tried again.
    QString portName() const;
    qint32 baudRate() const;
    bool isOpen() const;
    bool isInUse() const;

    // The port itself, for the tests.
    SerialButtons *port() const { return m_port; }

Q_SIGNALS:
    void statusChanged(const QString &port, bool connected);
    void lost(const QString &text);
    void reconnected(const QString &text);
    void diverted(int player);

private:
    void use(SerialButtons *port);
    void pressed(int player);
    void portLost(const QString &text);
    void tell();

    Game &m_game;
    SerialButtons *m_port = nullptr;
    bool m_diverted = false;
    QString m_errorText;
};
