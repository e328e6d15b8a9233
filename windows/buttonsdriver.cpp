// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttonsdriver.h"

#include "game.h"
#include "serialbuttons.h"

// The first port object is made here, unopened, so m_port is never null afterwards and the getters
// call it without a check.
ButtonsDriver::ButtonsDriver(Game &game, QObject *parent)
    : QObject(parent)
    , m_game(game)
{
    use(new SerialButtons(this));
    // Another input mode chosen: the port is closed.
    connect(&m_game, &Game::inputModeChanged, this, [this](InputMode mode) {
        if (mode != InputMode::ExternalButtons)
            release();
    });
}

void ButtonsDriver::use(SerialButtons *port)
{
    // Deleting the old port closes its connections with it. On the first call m_port is still
    // null, and deleting null does nothing.
    delete m_port;
    m_port = port;
    connect(m_port, &SerialButtons::pressed, this, &ButtonsDriver::pressed);
    connect(m_port, &SerialButtons::lost, this, &ButtonsDriver::portLost);
    // The lambda reads m_port when the signal comes, and the status goes out before the message.
    connect(m_port, &SerialButtons::reconnected, this, [this] {
        tell();
        Q_EMIT reconnected(tr("Los botones externos del puerto %1 vuelven a funcionar.").arg(m_port->portName()));
    });
    tell();
}

bool ButtonsDriver::open(const QString &portName, qint32 baudRate)
{
    m_errorText.clear();
    if (m_port->isInUse() && m_port->portName() == portName) {
        if (m_port->baudRate() != baudRate) {
            // With the port at 9600 and 19200 asked for, a refusal at 19200 opens it at 9600 again
            // and returns false. The error is copied first, as that second open uses the same
            // object.
            const qint32 before = m_port->baudRate();
            if (!m_port->open(portName, baudRate)) {
                m_errorText = m_port->errorText();
                m_port->open(portName, before);
                tell();
                return false;
            }
        }
    } else {
        // Until use() takes it, next is connected to nothing, so a failure has only next to delete
        // and the game's port is untouched.
        auto *next = new SerialButtons(this);
        if (!next->open(portName, baudRate)) {
            m_errorText = next->errorText();
            delete next;
            return false;
        }
        use(next);
    }
    tell();
    return true;
}

void ButtonsDriver::release()
{
    m_port->close();
    tell();
}

QString ButtonsDriver::portName() const
{
    return m_port->portName();
}

qint32 ButtonsDriver::baudRate() const
{
    return m_port->baudRate();
}

bool ButtonsDriver::isOpen() const
{
    return m_port->isOpen();
}

bool ButtonsDriver::isInUse() const
{
    return m_port->isInUse();
}

void ButtonsDriver::pressed(int player)
{
    if (m_diverted) {
        Q_EMIT diverted(player);
        return;
    }
    m_game.pressPlayerKey(player); // the game takes it in the external buttons' mode only
}

void ButtonsDriver::portLost(const QString &text)
{
    if (m_game.inputMode() != InputMode::ExternalButtons) {
        release();
        return;
    }
    // The clocks stop before lost() goes out, because its listener puts up an error message.
    m_game.buttonsLost();
    tell();
    Q_EMIT lost(text);
}

void ButtonsDriver::tell()
{
    Q_EMIT statusChanged(m_port->portName(), m_port->isOpen());
}
