// SPDX-License-Identifier: GPL-3.0-or-later
#include "game.h"

#include "move.h"
#include "timecontrol.h"

#include <algorithm>

namespace {

constexpr int kMinAutomaticWarning = 10 * 100;
constexpr int kMaxAutomaticWarning = 60 * 100;

int delayHundredths(const ClockState &state)
{
    return state.conIncremento == 1 ? std::max(0, int(state.incremento)) * 100 : 0;
}

// Adds whole minutes to player n's clock like the increment: up to 255:59,
// the hundredths left alone.
void addMinutes(ClockState &state, int n, int minutes)
{
    PlayerClock p = state.player(n);
    const int total = std::min(p.minuto * 60 + p.segundo + minutes * 60, kMaxMinutes * 60 + kMaxSeconds);
    p.minuto = static_cast<std::uint8_t>(total / 60);
    p.segundo = static_cast<std::int8_t>(total % 60);
}

void refreshSide(MoveResult &result, int n, bool hundredthsToo)
{
    (n == 1 ? result.refreshTiempo1 : result.refreshTiempo2) = true;
    if (hundredthsToo)
        (n == 1 ? result.refreshCentesimas1 : result.refreshCentesimas2) = true;
}

} // namespace

int hundredthsLeft(const ClockState &state, int n)
{
    return n == 1 ? state.minuto1 * 6000 + state.segundo1 * 100 + state.centesima1
                  : state.minuto2 * 6000 + state.segundo2 * 100 + state.centesima2;
}

void setHundredthsLeft(ClockState &state, int n, int hundredths)
{
    const int h = std::clamp(hundredths, 0, kMaxHundredths);
    PlayerClock p = state.player(n);
    p.minuto = static_cast<std::uint8_t>(h / 6000);
    p.segundo = static_cast<std::int8_t>(h / 100 % 60);
    p.centesima = static_cast<std::int8_t>(h % 100);
}

void startNewGame(ClockState &state)
{
    GameProgress &g = state.game;
    g = GameProgress{};
    state.presses.clear();
    state.record.clear();
    g.lowThreshold[0] = lowTimeThreshold(state.warning.seconds1, hundredthsLeft(state, 1));
    g.lowThreshold[1] = lowTimeThreshold(state.warning.seconds2, hundredthsLeft(state, 2));
    g.lowWarned[0] = isLow(state, 1);
    g.lowWarned[1] = isLow(state, 2);
}

bool gameStarted(const ClockState &state)
{
    return state.game.started;
}

int movesDone(const ClockState &state, int n)
{
    return state.game.moves[n - 1];
}

int currentStage(const ClockState &state, int n)
{
    return stageOf(state.control, movesDone(state, n));
}

QString movesText(const ClockState &state)
{
    QString text = QStringLiteral("Jugadas: %1 · %2").arg(movesDone(state, 1)).arg(movesDone(state, 2));
    if (state.control.stageCount > 1)
        text += QStringLiteral(" · Etapa: %1 · %2").arg(currentStage(state, 1)).arg(currentStage(state, 2));
    return text;
}

QString statusText(const ClockState &state)
{
    QString text = movesText(state);
    const int n = state.turno;
    if ((n == 1 || n == 2) && delayRunning(state, n)) {
        const int tenths = (delayLeft(state, n) + 9) / 10;
        text += QStringLiteral(" · Retardo: %1,%2 s").arg(tenths / 10).arg(tenths % 10);
    }
    return text;
}

bool delayRunning(const ClockState &state, int n)
{
    return delayLeft(state, n) > 0;
}

int delayLeft(const ClockState &state, int n)
{
    return state.game.delayLeft[n - 1];
}

int lowTimeThreshold(int seconds, int startingHundredths)
{
    if (seconds == kAutomaticWarning)
        return std::clamp(startingHundredths / 10, kMinAutomaticWarning, kMaxAutomaticWarning);
    return std::max(0, seconds) * 100;
}

bool isLow(const ClockState &state, int n)
{
    return hundredthsLeft(state, n) < state.game.lowThreshold[n - 1];
}

bool tickWentLow(const ClockState &state, int n)
{
    return state.game.wentLowSide == n;
}

bool tickTakenByDelay(ClockState &state, int n)
{
    GameProgress &g = state.game;
    g.wentLowSide = 0;
    ++g.moveTicks[n - 1];
    ++g.ticksSincePress;
    if (g.delayLeft[n - 1] > 0) {
        --g.delayLeft[n - 1];
        return true;
    }
    return false;
}

void noteCountedTick(ClockState &state, int n)
{
    GameProgress &g = state.game;
    if (!isLow(state, n)) {
        g.lowWarned[n - 1] = false;
    } else if (!g.lowWarned[n - 1]) {
        g.lowWarned[n - 1] = true;
        g.wentLowSide = n;
    }
}

PressStart beginPress(const ClockState &state)
{
    PressStart press;
    press.starting = !state.game.started;
    PressSnapshot &s = press.snapshot;
    s.turno = state.turno;
    s.minuto1 = state.minuto1;
    s.minuto2 = state.minuto2;
    s.segundo1 = state.segundo1;
    s.segundo2 = state.segundo2;
    s.centesima1 = state.centesima1;
    s.centesima2 = state.centesima2;
    s.suma1 = state.suma1;
    s.suma2 = state.suma2;
    s.game = state.game;
    s.recordRows = state.record.size();
    return press;
}

void endPress(ClockState &state, const PressStart &press)
{
    state.presses.push_back(press.snapshot);
    state.game.started = true;
    state.game.ticksSincePress = 0;
}

StepStart beginStep(const ClockState &state, int n, bool starting)
{
    return {n, starting, state.game.started && state.turno == 3 - n, hundredthsLeft(state, n)};
}

bool usesFischerIncrement(const ClockState &state)
{
    return state.control.delayMode == DelayMode::Fischer;
}

void finishStep(ClockState &state, const StepStart &step, MoveResult &result)
{
    GameProgress &g = state.game;
    const int n = step.n;
    const int mover = n - 1;
    const int opponent = 2 - n;
    const int delay = delayHundredths(state);
    const DelayMode mode = state.control.delayMode;

    if (!step.starting) {
        const int used = g.moveTicks[mover];
        int credit = 0;
        if (mode == DelayMode::Bronstein && delay > 0) {
            credit = std::min(used, delay);
            setHundredthsLeft(state, n, hundredthsLeft(state, n) + credit);
            refreshSide(result, n, true);
        } else if (mode == DelayMode::SimpleDelay) {
            credit = std::min(used, delay);
        } else {
            credit = hundredthsLeft(state, n) - step.leftBefore;
        }
        const int move = ++g.moves[mover];
        if (const int minutes = minutesAddedAfterMove(state.control, move); minutes > 0) {
            addMinutes(state, n, minutes);
            refreshSide(result, n, false);
        }
        state.record.push_back({move, n, used, hundredthsLeft(state, n), credit});
    }

    // The mover's move is over; the opponent's begins, unless it was already running.
    g.moveTicks[mover] = 0;
    g.delayLeft[mover] = 0;
    if (!step.opponentRunning) {
        g.moveTicks[opponent] = 0;
        g.delayLeft[opponent] = mode == DelayMode::SimpleDelay ? delay : 0;
    }
    if (!isLow(state, n))
        g.lowWarned[mover] = false;
}
