// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "decision.h"
#include "move.h"
#include "pacing.h"
#include "playerkeys.h"
#include "progress.h"
#include "savedpresets.h"
#include "sidestatus.h"
#include "tick.h"
#include "timetext.h"
#include "timingmethod.h"
#include "undo.h"

#include <QDateTime>

#include <utility>

namespace {

// What clock n shows after a set-up until its first tick: the time as
// typed, unless the clocks start with the increment added (timingmethod.h's
// startsWithIncrement): then the time it holds.
QString shownAtSetUp(const ClockState &state, const TimingMethod &method, int n, const QString &typed)
{
    return startsWithIncrement(method) ? clockText(state, n) : typed;
}

} // namespace

Game::Game(QObject *parent)
    : QObject(parent)
{
    m_state.initialise();
    refreshMethod();
}

void Game::refreshMethod()
{
    m_method = methodInForce(m_state);
}

Game::RunState Game::runState() const
{
    if (m_state.caida1 != 0 || m_state.caida2 != 0 || m_state.game.fallenSide != 0)
        return RunState::FlagFallen;
    if (m_running != 0)
        return RunState::Running;
    return gameStarted(m_state) ? RunState::Paused : RunState::NotStarted;
}

// Only a paused game: the arbiter stops the clocks first, so that no time
// runs on anybody's clock while a press is taken back.
bool Game::canUndo() const
{
    return ::canUndo(m_state) && m_state.game.fallenSide == 0 && runState() == RunState::Paused;
}

// A press by the player whose clock does not run (possible by key after
// "reanudar") would be no move: it is ignored.
// So is every press while a fallen flag holds the clocks.
bool Game::mayPress(int n) const
{
    if (m_state.game.fallenSide != 0)
        return false;
    return !gameStarted(m_state) || m_state.turno == n;
}

// The tick source is told its next decision before it runs: a source that
// starts at a press's arrival may owe ticks at once, and must know which
// of them decides something.
void Game::setRunning(int side)
{
    if (side == m_running)
        return;
    m_running = side;
    scheduleDecision();
    m_decisionScheduled = true;
    Q_EMIT runningChanged(side);
}

void Game::setMoveButtons(bool button1, bool button2)
{
    if (m_buttons[0] == button1 && m_buttons[1] == button2)
        return;
    m_buttons[0] = button1;
    m_buttons[1] = button2;
    Q_EMIT moveButtonsChanged();
}

// The menu follows what can be done: told once per change. The tick source
// follows the next decision, which any change may move.
void Game::announceRunState()
{
    // Worked out once: setRunning has just done it when it started a clock.
    if (!std::exchange(m_decisionScheduled, false))
        scheduleDecision();
    const RunState now = runState();
    if (now != m_lastRunState) {
        m_lastRunState = now;
        Q_EMIT runStateChanged(now);
    }
    if (const bool undoable = canUndo(); undoable != m_lastCanUndo) {
        m_lastCanUndo = undoable;
        Q_EMIT canUndoChanged(undoable);
    }
}

void Game::setResult(int fallenSide)
{
    if (fallenSide == m_result)
        return;
    m_result = fallenSide;
    Q_EMIT resultChanged(fallenSide);
}

void Game::showMove(const MoveResult &result)
{
    if (m_state.recordStartedMs == 0 && gameStarted(m_state))
        m_state.recordStartedMs = QDateTime::currentMSecsSinceEpoch();
    if (result.newTime1)
        Q_EMIT clockChanged(1);
    if (result.newTime2)
        Q_EMIT clockChanged(2);
    Q_EMIT turnChanged(m_state.turno);
    Q_EMIT progressChanged();
    Q_EMIT recordChanged();
    setRunning(m_state.turno);
    // The first press after a flag fall starts the next game.
    if (m_running != 0)
        setResult(0);
    announceRunState();
    Q_EMIT moved();
}

// A move by key leaves the buttons off while they are off; once "reanudar"
// has turned one on, the button on is that of the clock that runs.
void Game::showKeyMove(const MoveResult &result)
{
    if (m_buttons[0] || m_buttons[1])
        setMoveButtons(m_state.turno == 1, m_state.turno == 2);
    showMove(result);
}

void Game::showWholeGame(bool clocksToo)
{
    if (clocksToo) {
        Q_EMIT clockChanged(1);
        Q_EMIT clockChanged(2);
    }
    Q_EMIT turnChanged(m_state.turno);
    Q_EMIT progressChanged();
    Q_EMIT recordChanged();
    announceRunState();
}

// The next decision of the running clock, worked out afresh.
void Game::scheduleDecision()
{
    const int ticks = m_running != 0 ? ::ticksToDecision(m_state, m_running, m_method) : 0;
    if (m_running == 0 && m_lastDecisionSide == 0)
        return; // said already: nothing runs
    m_ticksToDecision = ticks;
    m_lastDecisionSide = m_running;
    if (m_pacing)
        m_pacing->aimAt(m_running, ticks);
}

// The ticks due by now run first. False when one of them ended the game's
// running (a flag fall, count-up's stop): the action came too late.
bool Game::catchUp()
{
    const int running = m_running;
    if (m_pacing)
        m_pacing->runDueTicks();
    return m_running == running;
}

void Game::pressButton(int n)
{
    if (!catchUp())
        return;
    if (!moveButtonEnabled(n) || !mayPress(n))
        return;
    const MoveResult result = completeMoveByButton(m_state, n);
    setMoveButtons(n == 2, n == 1);
    showMove(result);
}

void Game::typeKey(char16_t c)
{
    if (!catchUp())
        return;
    if (m_state.game.fallenSide != 0)
        return;
    const MoveResult result = completeMoveByKey(m_state, c);
    if (result.moved)
        showKeyMove(result);
}

void Game::pressPlayerKey(int n)
{
    // Only while the external buttons are the chosen input; then as a key:
    // nothing while a fallen flag holds the clocks.
    if (m_state.modoTeclado != static_cast<std::uint8_t>(InputMode::ExternalButtons))
        return;
    if (!catchUp() || m_state.game.fallenSide != 0)
        return;
    const MoveResult result = completeMoveByPlayerKey(m_state, n);
    if (result.moved)
        showKeyMove(result);
}

void Game::buttonsLost()
{
    if (inputMode() == InputMode::ExternalButtons)
        stopClocks();
}

void Game::tick(int n)
{
    // A tick of a clock that does not run (a late one of a source just
    // stopped) counts nothing.
    if (n != m_running)
        return;
    runTick(n);
    // The named tick has run: the next decision is worked out from here.
    if (n == m_running && m_ticksToDecision > 0 && --m_ticksToDecision == 0)
        scheduleDecision();
}

void Game::runTick(int n)
{
    const int before = ::hundredthsLeft(m_state, n);
    const std::size_t rows = m_state.record.size();
    const TickResult result = ::tick(m_state, n, m_method);
    Q_EMIT clockChanged(n);
    if (m_state.record.size() != rows && result != TickResult::FlagFell)
        Q_EMIT recordChanged(); // a period used up or begun
    if (result == TickResult::FlagFell) {
        handleFlagFall(n);
        return;
    }
    showMethodTick(n, result);
    if (result == TickResult::CountUpStopped)
        return;
    if (result == TickResult::Counted) {
        if (tickWentLow(m_state, n))
            Q_EMIT wentLow(n);
        if (tickUsedUpPeriod(m_state, n))
            Q_EMIT periodUsedUp(n);
        else if (const int second = countdownSecond(m_state, n, before))
            Q_EMIT countdown(n, second);
    }
    // The status line shows a simple delay while it is waited, and once more
    // when it is over.
    const bool delayShown = result == TickResult::Delayed;
    if (delayShown || m_delayWasShown)
        Q_EMIT progressChanged();
    m_delayWasShown = delayShown;
}

void Game::handleFlagFall(int n)
{
    recordFlagFall(m_state, n);
    setRunning(0);
    announceRunState();
    setResult(n);
    // The fallen side's overtime as the flag left it, shown while the flag
    // is announced.
    Q_EMIT progressChanged();
    Q_EMIT flagFell(n);
    m_delayWasShown = false;
    if (m_state.control.flagFall == FlagFallAction::StopClocks) {
        stopAfterFlagFall(m_state, n);
        // Neither button acts until a new set-up: neither looks as if it did.
        setMoveButtons(false, false);
        showWholeGame(false);
        return;
    }
    const FlagFallReset reset = resetAfterFlagFall(m_state, n, m_configured);
    m_delayWasShown = false;
    // Either player starts the next game, as after a set-up.
    const bool mouse = inputMode() == InputMode::Mouse;
    setMoveButtons(mouse, mouse);
    Q_EMIT gameSetUp(shownAtSetUp(m_state, m_method, 1, reset.tiempo1),
                     shownAtSetUp(m_state, m_method, 2, reset.tiempo2));
    showMethodStart();
    showWholeGame(false);
    if (reset.fellBack)
        Q_EMIT notice(unreadableTimesMessage(m_state));
}

// Before the first press there is nothing to pause: the buttons stay on,
// so that the game can still be started.
void Game::pause()
{
    stopClocks();
    if (gameStarted(m_state))
        setMoveButtons(false, false);
}

void Game::stopClocks()
{
    catchUp();
    setRunning(0);
    announceRunState();
}

void Game::resume()
{
    const int side = m_state.turno;
    if (runState() != RunState::Paused || (side != 1 && side != 2))
        return;
    setRunning(side);
    // The other player's press would be no move: his button is off.
    setMoveButtons(side == 1, side == 2);
    announceRunState();
}

// The game is as before the last press and stays paused; the move button
// that takes a click on "reanudar" is that of the clock that ran then, both
// when the press taken back started the game. In key mode the buttons are
// left as they are, and a pause by "Pausa" (both buttons off) keeps them off
// until "reanudar".
void Game::undo()
{
    catchUp();
    if (!canUndo())
        return;
    const bool buttonsPaused = !m_buttons[0] && !m_buttons[1];
    const UndoResult result = undoLastPress(m_state);
    if (!result.undone)
        return;
    const int running = result.running;
    if (m_state.modoTeclado == static_cast<std::uint8_t>(InputMode::Mouse) && !(buttonsPaused && running != 0))
        setMoveButtons(running != 2, running != 1);
    m_delayWasShown = false;
    showWholeGame(true);
    if (result.flagFell)
        handleFlagFall(running);
    else if (result.wentLow)
        Q_EMIT wentLow(running);
}

Game::UndoPreview Game::undoPreview() const
{
    if (!canUndo())
        return {};
    ClockState after = m_state;
    undoLastPress(after);
    const int presser = 3 - m_state.turno;
    return {presser, ::hundredthsLeft(after, presser)};
}

bool Game::canAdjust() const
{
    return m_state.game.fallenSide == 0;
}

void Game::adjust(const Adjustment &adjustment)
{
    catchUp();
    if (!canAdjust())
        return;
    applyAdjustment(m_state, adjustment);
    showWholeGame(true);
}

void Game::applyConfiguration(const GameSetup &applied)
{
    const Setup &setup = applied.setup;
    m_state.control = setup.control;
    m_state.warning = setup.warning;
    m_state.aplicado1 = setup.time1;
    m_state.aplicado2 = setup.time2;
    m_state.setTime(1, setup.time1);
    m_state.setTime(2, setup.time2);
    m_state.incremento = static_cast<std::int8_t>(setup.increment);
    m_state.conIncremento = setup.incrementOn ? 1 : 0;
    m_state.method = setup.method;
    refreshMethod();
    startNewGame(m_state);
    m_delayWasShown = false;
    setResult(0);
    Q_EMIT gameSetUp(shownAtSetUp(m_state, m_method, 1, applied.shown1),
                     shownAtSetUp(m_state, m_method, 2, applied.shown2));
    showMethodStart();
    showWholeGame(false);
    const bool mouse = m_state.modoTeclado == static_cast<std::uint8_t>(InputMode::Mouse);
    setMoveButtons(mouse, mouse);
}

void Game::setConfiguredTimes(const ConfiguredTimes &texts)
{
    m_configured = texts;
}

void Game::setIncrementOn(bool on)
{
    m_state.conIncremento = on ? 1 : 0;
    refreshMethod();
    Q_EMIT progressChanged(); // the time control in force changed
}

void Game::setInputMode(InputMode mode)
{
    m_state.modoTeclado = static_cast<std::uint8_t>(mode);
    const bool mouse = mode == InputMode::Mouse;
    setMoveButtons(mouse, mouse);
    Q_EMIT inputChanged();
    Q_EMIT inputModeChanged(mode);
}

void Game::setKey(int n, char16_t key)
{
    (n == 1 ? m_state.teclaJugador1 : m_state.teclaJugador2) = key;
    Q_EMIT inputChanged();
}

void Game::restore(const ClockState &state)
{
    setRunning(0);
    m_state = state;
    refreshMethod();
    m_delayWasShown = false;
    const bool mouse = m_state.modoTeclado == static_cast<std::uint8_t>(InputMode::Mouse);
    const bool open = mouse && m_state.game.fallenSide == 0;
    setMoveButtons(open && m_state.turno == 1, open && m_state.turno == 2);
    setResult(m_state.game.fallenSide);
    showWholeGame(true);
    Q_EMIT inputChanged();
    Q_EMIT inputModeChanged(inputMode());
}

// --- timing methods (timingmethod.h) ------------------------------------------

void Game::showMethodTick(int n, TickResult result)
{
    const Overtime overtime = m_state.method.overtime;
    if (overtime == Overtime::Hourglass)
        Q_EMIT clockChanged(3 - n);
    if (overtime == Overtime::ByoYomi || overtime == Overtime::Canadian)
        Q_EMIT progressChanged();
    if (result == TickResult::CountUpStopped) {
        pause();
        Q_EMIT progressChanged();
        Q_EMIT notice(countUpStoppedMessage(n));
    }
}

// Count-up starts at 0:00, and a clock set to 0:00 with byo-yomi or Canadian
// starts in its first period: the clocks show that rather than the texts.
void Game::showMethodStart()
{
    const TimingMethod &m = m_state.method;
    if (m.overtime == Overtime::CountUp || m_state.game.timing[0].inOvertime || m_state.game.timing[1].inOvertime) {
        Q_EMIT clockChanged(1);
        Q_EMIT clockChanged(2);
    }
}

// --- what the game holds ----------------------------------------------------------

int Game::hundredthsLeft(int n) const
{
    return ::hundredthsLeft(m_state, n);
}

bool Game::isLow(int n) const
{
    return ::isLow(m_state, n);
}

int Game::movesDone(int n) const
{
    return ::movesDone(m_state, n);
}

bool Game::inPeriod(int n) const
{
    return ::inPeriod(m_state, n);
}

int Game::overtimeLeft(int n) const
{
    const PlayerTiming &timing = m_state.game.timing[std::size_t(n - 1)];
    switch (m_state.method.overtime) {
    case Overtime::ByoYomi: return timing.periodsLeft;
    case Overtime::Canadian: return timing.movesLeft;
    default: return 0;
    }
}

Preset Game::presetInForce(const QString &name) const
{
    return ::presetInForce(m_state, name);
}

AdjustmentCheck Game::checkAdjustment(const AdjustmentTexts &texts) const
{
    return ::checkAdjustment(m_state, texts);
}

// --- the players -------------------------------------------------------------------

void Game::setNames(const QString &name1, const QString &name2)
{
    if (m_names[0] == name1 && m_names[1] == name2)
        return;
    m_names = {name1, name2};
    Q_EMIT namesChanged();
}

QString Game::playerName(int n) const
{
    return shownName(m_names[std::size_t(n - 1)], n);
}

QString Game::shownName(const QString &typed, int n)
{
    return ::playerName(typed, n);
}

// --- the input ---------------------------------------------------------------------

bool Game::isPlayersKey(int n, char16_t c) const
{
    return ::isPlayersKey(m_state, n, c);
}
