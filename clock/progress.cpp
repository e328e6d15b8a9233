// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress.h"

#include "methodrun.h"
#include "move.h"
#include "steps.h"
#include "timecontrol.h"

#include <algorithm>

namespace {

// Keeps what a game needs beside the times on its clocks: moves, ticks used, delay left, low-time
// warnings and the rows of the record, mostly in ClockState::game. A press goes through
// beginPress(), then beginStep() and finishStep() around the change to a player's time, then
// endPress(). A tick goes first to tickTakenByDelay(), and noteCountedTick() then judges the time
// it left. Times are in hundredths of a second; players are 1 and 2, so arrays are indexed by n -
// 1.
constexpr int kMinAutomaticWarning = 10 * 100;
constexpr int kMaxAutomaticWarning = 60 * 100;

int delayHundredths(const ClockState &state)
{
    return state.conIncremento == 1 ? std::max(0, int(state.incremento)) * 100 : 0;
}

void newTime(MoveResult &result, int n)
{
    (n == 1 ? result.newTime1 : result.newTime2) = true;
}

} // namespace

int hundredthsLeft(const ClockState &state, int n)
{
    return n == 1 ? state.minuto1 * 6000 + state.segundo1 * 100 + state.centesima1
                  : state.minuto2 * 6000 + state.segundo2 * 100 + state.centesima2;
}

// Clamps first, then splits: 17100 gives 17100 / 6000 = 2 minutes, 171 % 60 = 51 seconds and 0
// hundredths.
void setHundredthsLeft(ClockState &state, int n, int hundredths)
{
    const int h = std::clamp(hundredths, 0, kMaxHundredths);
    PlayerClock p = state.player(n);
    p.minuto = static_cast<std::uint8_t>(h / 6000);
    p.segundo = static_cast<std::int8_t>(h / 100 % 60);
    p.centesima = static_cast<std::int8_t>(h % 100);
}

// The starting times must already be on the clocks, because the thresholds and the record's first
// "before" values are read from them.
void startNewGame(ClockState &state)
{
    GameProgress &g = state.game;
    g = GameProgress{};
    state.presses.clear();
    // A finished game's record stays readable until beginPress() starts the next game.
    if (!state.recordOfFinishedGame) {
        state.record.clear();
        state.recordStartedMs = 0;
    }
    g.lowThreshold[0] = lowTimeThreshold(state.warning.seconds1, hundredthsLeft(state, 1));
    g.lowThreshold[1] = lowTimeThreshold(state.warning.seconds2, hundredthsLeft(state, 2));
    // Needs the thresholds set just above. A player who starts below the threshold counts as
    // warned already, so the first tick raises no warning.
    g.lowWarned[0] = isLow(state, 1);
    g.lowWarned[1] = isLow(state, 2);
    if (usesTimingMethod(state))
        setUpTiming(state);
    g.recordedLeft = {hundredthsLeft(state, 1), hundredthsLeft(state, 2)}; // as the clocks show them now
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
        // Rounds up, so a running delay never shows 0,0: 1 hundredth gives 1 tenth, and 291 give
        // 30, shown as "3,0".
        const int tenths = (delayLeft(state, n) + 9) / 10;
        text += QStringLiteral(" · Retardo: %1,%2 s").arg(tenths / 10).arg(tenths % 10);
    }
    if (const QString overtime = overtimeStatus(state); !overtime.isEmpty())
        text += QStringLiteral(" · ") + overtime;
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

// Automatic means a tenth of the starting time, kept within 10 to 60 seconds: 5 minutes give 30 s,
// 1 minute gives 10 s and 15 minutes give 60 s. A result of 0 turns the warning off.
int lowTimeThreshold(int seconds, int startingHundredths)
{
    if (seconds == kAutomaticWarning)
        return std::clamp(startingHundredths / 10, kMinAutomaticWarning, kMaxAutomaticWarning);
    return std::max(0, seconds) * 100;
}

namespace {

bool inPeriod(const ClockState &state, int n)
{
    return state.game.timing[std::size_t(n - 1)].inOvertime;
}

} // namespace

bool isLow(const ClockState &state, int n)
{
    const int threshold = state.game.lowThreshold[n - 1];
    if (threshold == 0)
        return false;
    // In overtime the configured threshold only decides whether to warn at all; the limit becomes
    // the counted seconds, with the limit itself included.
    if (inPeriod(state, n))
        return hundredthsLeft(state, n) <= kCountedSeconds * 100;
    return hundredthsLeft(state, n) < threshold;
}

int countdownSecond(const ClockState &state, int n, int before)
{
    if (!inPeriod(state, n) && !state.warning.countMainTime)
        return 0;
    const int left = hundredthsLeft(state, n);
    // Holds only for a tick that took exactly one hundredth and landed on a whole second, so a
    // second is reported once: 501 to 500 gives 5, if that is within kCountedSeconds, and 500 to
    // 499 gives 0.
    if (left != before - 1 || left % 100 != 0 || left <= 0 || left > kCountedSeconds * 100)
        return 0;
    return left / 100;
}

void recordMove(ClockState &state, RecordEvent event, int n, int number, int used, int credit)
{
    RecordRow row;
    row.event = event;
    row.number = number;
    row.player = n;
    row.before = state.game.recordedLeft[std::size_t(n - 1)];
    row.used = used;
    row.credit = credit;
    row.left = hundredthsLeft(state, n);
    const bool countsUp = state.method.overtime == Overtime::CountUp;
    // What the time used and the credit do not explain, such as a new stage's minutes: before
    // 1000, used 300, credit 200 and left 180900 give 180000.
    row.added = row.left - (countsUp ? row.before + used : row.before - used + credit);
    state.record.push_back(row);
    // The next move's row for this player starts from here; recordEvent() leaves this value alone.
    state.game.recordedLeft[std::size_t(n - 1)] = row.left;
}

void recordEvent(ClockState &state, RecordEvent event, int n, int number, int before)
{
    RecordRow row;
    row.event = event;
    row.number = number;
    row.player = n;
    row.before = before;
    row.left = hundredthsLeft(state, n);
    row.added = row.left - before;
    state.record.push_back(row);
}

void recordFlagFall(ClockState &state, int n)
{
    const std::size_t side = std::size_t(n - 1);
    // The unfinished move gets the next number without being counted in moves, and earns no
    // credit.
    recordMove(state, RecordEvent::FlagFall, n, state.game.moves[side] + 1, state.game.moveTicks[side], 0);
    const int winner = 3 - n;
    recordEvent(state, RecordEvent::End, winner, 0, hundredthsLeft(state, winner));
}

bool tickUsedUpPeriod(const ClockState &state, int n)
{
    return state.game.periodUsedUpSide == n;
}

bool tickWentLow(const ClockState &state, int n)
{
    return state.game.wentLowSide == n;
}

// Counts the tick as used even when the delay takes it, which is why finishStep() credits it back
// for a simple delay. True means the delay absorbed the tick.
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

// Reports a drop below the threshold once; rising above it again arms the next warning.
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

PressStart beginPress(ClockState &state)
{
    if (!state.game.started && state.recordOfFinishedGame) {
        state.record.clear();
        state.recordStartedMs = 0;
        state.recordOfFinishedGame = false;
    }
    PressStart press;
    press.starting = !state.game.started;
    // Taken before any step changes the state, so that endPress() stores the position from before
    // the press.
    press.snapshot = {state, state.game};
    return press;
}

void endPress(ClockState &state, const PressStart &press)
{
    state.presses.push_back(press.snapshot);
    // Set only now, so that the steps of the starting press still see a game not started.
    state.game.started = true;
    state.game.ticksSincePress = 0;
}

StepStart beginStep(const ClockState &state, int n, bool starting)
{
    return {n, starting, state.game.started && state.turno == 3 - n, hundredthsLeft(state, n)};
}

bool usesFischerIncrement(const ClockState &state)
{
    return state.control.delayMode == DelayMode::Fischer && !usesTimingMethod(state);
}

void finishStep(ClockState &state, const StepStart &step, MoveResult &result)
{
    if (usesTimingMethod(state)) {
        finishMethodStep(state, step, result);
        return;
    }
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
            // Gives back the time used, up to the delay: with 300, a move of 200 regains 200 and
            // one of 450 regains 300.
            credit = std::min(used, delay);
            setHundredthsLeft(state, n, hundredthsLeft(state, n) + credit);
            newTime(result, n);
        } else if (mode == DelayMode::SimpleDelay) {
            credit = std::min(used, delay);
        } else {
            // Whatever was added since beginStep(). It must be read before the stage's minutes are
            // added below, or they would count as credit.
            credit = hundredthsLeft(state, n) - step.leftBefore;
        }
        const int move = ++g.moves[mover];
        if (const int minutes = minutesAddedAfterMove(state.control, move); minutes > 0) {
            addSeconds(state, n, minutes * 60);
            newTime(result, n);
        }
        recordMove(state, RecordEvent::Move, n, move, used, credit);
    } else {
        // The starting press completes no move; time already given by it becomes part of the first
        // row's "before".
        state.game.recordedLeft[std::size_t(mover)] = hundredthsLeft(state, n);
    }

    // The mover's move is over; the opponent's begins, unless it was already running.
    g.moveTicks[mover] = 0;
    g.delayLeft[mover] = 0;
    // An opponent whose clock was already running keeps the ticks and the delay of the move in
    // progress.
    if (!step.opponentRunning) {
        g.moveTicks[opponent] = 0;
        g.delayLeft[opponent] = mode == DelayMode::SimpleDelay ? delay : 0;
    }
    if (!isLow(state, n))
        g.lowWarned[mover] = false;
}
