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

namespace {

// Seconds under which "Con menos de 20 s" shows a clock's hundredths.
constexpr int kHundredthsShownUnder = 20;

// Takes the state and the choice as arguments instead of reading a face, so that showsHundredths()
// can ask it about the game and tickedLook() about the copy that ticksToNextChange() plays on.
bool showsHundredthsOf(const ClockState &state, int n, GameFace::HundredthsShown shown)
{
    switch (shown) {
    case GameFace::HundredthsShown::Always: return true;
    case GameFace::HundredthsShown::Never: return false;
    case GameFace::HundredthsShown::UnderTwentySeconds: break;
    }
    if (state.method.overtime == Overtime::CountUp)
        return false;
    const PlayerClockValues counters = state.player(n);
    // Whole seconds are compared and the hundredths ignored: at 0:20.00 the sum is 20 and they
    // stay hidden, at 0:19.99 it is 19 and they show.
    return counters.minuto * 60 + static_cast<std::uint8_t>(counters.segundo) < kHundredthsShownUnder;
}

// What the faces show of a game that its ticks can change: each clock's
// figures, hundredths (as the choice shows them), red and line, and the
// line under the clocks.
QStringList tickedLook(const ClockState &state, GameFace::HundredthsShown shown)
{
    // Each clock puts in four entries, empty strings included, and the status text makes nine. The
    // fixed places let two looks be compared entry by entry: leaving out an empty one would shift
    // those after it.
    QStringList look;
    for (int n = 1; n <= 2; ++n) {
        look << clockText(state, n) << (showsHundredthsOf(state, n, shown) ? hundredthsText(state, n) : QString())
             << (isLow(state, n) ? QStringLiteral("red") : QString()) << overtimeLine(state, n);
    }
    look << statusText(state);
    return look;
}

} // namespace

// Only a reference to the game is kept, so the game must outlive the face. Qt calls slots in the
// order they were connected: the set-up texts are stored before gameSetUp leads to
// sideLinesChanged, and connecting in another order would let a listener read the old texts.
GameFace::GameFace(const Game &game, QObject *parent)
    : QObject(parent)
    , m_game(game)
{
    connect(&game, &Game::gameSetUp, this, [this](const QString &shown1, const QString &shown2) {
        m_setUpText[0] = shown1;
        m_setUpText[1] = shown2;
    });
    // Only the clock that changed drops its set-up text; the other player's stays until that clock
    // changes too.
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
    // The leading :: is needed: inside the class the plain name finds the member clockText(int),
    // which hides the free function.
    return ::clockText(m_game.state(), n);
}

QString GameFace::hundredthsText(int n) const
{
    if (!showsHundredths(n))
        return {};
    // The set-up text stands in for the counters, so their hundredths are not put beside it.
    if (!m_setUpText[n - 1].isEmpty())
        return QStringLiteral("00");
    return ::hundredthsText(m_game.state(), n);
}

QString GameFace::spokenClock(int n) const
{
    return spokenTime(m_game.hundredthsLeft(n));
}

bool GameFace::showsHundredths(int n) const
{
    return showsHundredthsOf(m_game.state(), n, m_hundredthsShown);
}

void GameFace::setHundredthsShown(HundredthsShown shown)
{
    if (shown == m_hundredthsShown)
        return;
    // Stored before the signal, so that a slot asking showsHundredths() gets the new choice.
    m_hundredthsShown = shown;
    Q_EMIT hundredthsShownChanged();
}

// The ticks are played on a copy through the same tick() the game runs, and
// the faces' texts compared, so that every rule keeps its one home.
int GameFace::ticksToNextChange(int n, int horizon) const
{
    const ClockState &state = m_game.state();
    // The hourglass shows the waiting clock anew at every tick too.
    const bool both = state.method.overtime == Overtime::Hourglass;
    // 3 - n is the opponent's number, and 2 - n below is the opponent's place in the array: for n
    // = 1 they give 2 and 1.
    if (showsHundredths(n) || (both && showsHundredths(3 - n)))
        return 0;
    // A set-up's text gives way to the clock's own at its first tick.
    if (!m_setUpText[n - 1].isEmpty() || (both && !m_setUpText[2 - n].isEmpty()))
        return 1;
    ClockState copy = state;
    // Both histories are emptied before the first look is taken, so every look compared comes from
    // a copy without them.
    copy.presses.clear();
    copy.record.clear();
    const QStringList before = tickedLook(copy, m_hundredthsShown);
    const TimingMethod method = methodInForce(state);
    // At most horizon - 1 ticks are played, 199 for a horizon of 200: if none of them changes a
    // text, the answer is the horizon whatever the next tick does.
    for (int ticks = 1; ticks < horizon; ++ticks) {
        const TickResult result = ::tick(copy, n, method);
        // These results end the search even when the texts are still equal.
        if (result == TickResult::FlagFell || result == TickResult::CountUpStopped)
            return ticks;
        if (tickedLook(copy, m_hundredthsShown) != before)
            return ticks;
    }
    return horizon;
}

int GameFace::shownSeconds(int n) const
{
    // Read from the counters, so a set-up text still on show does not count here.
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
        // Without a port there is nothing to name, and the input adds no line.
        if (!m_buttonsPort.isEmpty())
            lines << (m_buttonsConnected ? QCoreApplication::translate("TIndex", "Botones: %1, conectados")
                                         : QCoreApplication::translate("TIndex", "Botones: %1, desconectados"))
                         .arg(m_buttonsPort);
        break;
    case InputMode::Mouse: break;
    }
    // Joining an empty list gives an empty string, as with the mouse as input and no overtime.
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
    // The pause is tested first and hides any result.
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

// Tests in the same order as mark(), so that the words fit the sign; where mark() is empty, this
// still says that the clock is stopped.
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
    // Both members are set before the signal, because a slot that calls sideLine() reads them at
    // once.
    m_buttonsPort = port;
    m_buttonsConnected = connected;
    Q_EMIT sideLinesChanged();
}
