// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameface.h"

#include "controlsummary.h"
#include "game.h"
#include "progress.h"
#include "sidestatus.h"
#include "spokentime.h"
#include "tick.h"
#include "timetext.h"

#include <QCoreApplication>
#include <QStringList>

GameFace::GameFace(const Game &game, QObject *parent)
    : QObject(parent)
    , m_game(game)
{
    connect(&game, &Game::gameSetUp, this, [this](const QString &shown1, const QString &shown2) {
        m_setUpText[0] = shown1;
        m_setUpText[1] = shown2;
    });
    connect(&game, &Game::clockChanged, this, [this](int n) { m_setUpText[n - 1].clear(); });
    connect(&game, &Game::progressChanged, this, &GameFace::sideLinesChanged);
    connect(&game, &Game::inputChanged, this, &GameFace::sideLinesChanged);
    connect(&game, &Game::gameSetUp, this, &GameFace::sideLinesChanged);
}

QString GameFace::clockText(int n) const
{
    if (const QString &shown = m_setUpText[n - 1]; !shown.isEmpty())
        return shown;
    return timeText(n);
}

QString GameFace::timeText(int n) const
{
    return ::clockText(m_game.state(), n);
}

QString GameFace::hundredthsText(int n) const
{
    if (!m_setUpText[n - 1].isEmpty())
        return QStringLiteral("00");
    return ::hundredthsText(m_game.state(), n);
}

QString GameFace::spokenClock(int n) const
{
    return spokenTime(m_game.hundredthsLeft(n));
}

int GameFace::shownSeconds(int n) const
{
    const PlayerClockValues counters = m_game.state().player(n);
    return counters.minuto * 60 + static_cast<std::uint8_t>(counters.segundo);
}

QString GameFace::overtimeLine(int n) const
{
    return ::overtimeLine(m_game.state(), n);
}

QString GameFace::sideLine(int n) const
{
    QStringList lines;
    if (const QString overtime = overtimeLine(n); !overtime.isEmpty())
        lines << overtime;
    switch (m_game.inputMode()) {
    case InputMode::Keys:
        lines << QCoreApplication::translate("TIndex", "Tecla: %1").arg(keyCaption(m_game.key(n)));
        break;
    case InputMode::ExternalButtons:
        if (!m_buttonsPort.isEmpty())
            lines << (m_buttonsConnected ? QCoreApplication::translate("TIndex", "Botones: %1, conectados")
                                         : QCoreApplication::translate("TIndex", "Botones: %1, desconectados"))
                         .arg(m_buttonsPort);
        break;
    case InputMode::Mouse: break;
    }
    return lines.join(QLatin1Char('\n'));
}

QString GameFace::controlSummary() const
{
    return ::controlSummary(m_game.state());
}

QString GameFace::statusLine() const
{
    return ::statusLine(controlSummary(), statusText(m_game.state()), m_game.runState() == Game::RunState::Paused);
}

QString GameFace::banner() const
{
    if (m_game.runState() == Game::RunState::Paused)
        return QCoreApplication::translate("Game", "EN PAUSA");
    return resultLine(m_game.resultSide(), m_game.name(1), m_game.name(2));
}

QString GameFace::mark(int n) const
{
    if (n == m_game.runningSide())
        return QStringLiteral("▶");
    if (n == m_game.resultSide())
        return QStringLiteral("✗");
    return {};
}

QString GameFace::markDescription(int n) const
{
    if (n == m_game.runningSide())
        return QCoreApplication::translate("TIndex", "Reloj del jugador %1 en marcha").arg(n);
    if (n == m_game.resultSide())
        return QCoreApplication::translate("TIndex", "Bandera del jugador %1 caída").arg(n);
    return QCoreApplication::translate("TIndex", "Reloj del jugador %1 detenido").arg(n);
}

QString GameFace::keyCaption(char16_t c)
{
    return ::keyCaption(c);
}

QString GameFace::winnerMessage(int fallenSide)
{
    return ::winnerMessage(fallenSide);
}

void GameFace::setButtons(const QString &port, bool connected)
{
    if (port == m_buttonsPort && connected == m_buttonsConnected)
        return;
    m_buttonsPort = port;
    m_buttonsConnected = connected;
    Q_EMIT sideLinesChanged();
}
