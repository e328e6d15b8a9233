// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress.h"

#include "setup.h"
#include "timecontrol.h"
#include "timingmethod.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Sets a game up from the loaded clocks, answers the queries behind its status texts and warnings,
// and writes the rows of its record. Times are in hundredths of a second, and player n's data sits
// at index n - 1. startNewGame has to run first, since it fills the thresholds, timings and
// recordedLeft that the rest reads. recordedLeft links the record: a move's row starts from it and
// leaves its own end there.
constexpr int kMinAutomaticWarning = 10 * 100;
constexpr int kMaxAutomaticWarning = 60 * 100;

} // namespace

void ClockState::initialise()
{
    // startNewGame derives thresholds and timings from the clocks, so they are loaded first.
    setTime(1, StartingTime{});
    setTime(2, StartingTime{});
    aplicado1 = aplicado2 = StartingTime{};
    turno = 0;
    startNewGame(*this);
}

void startNewGame(ClockState &state)
{
    GameProgress &g = state.game;
    g = GameProgress{};
    state.presses.clear();
    if (!state.recordOfFinishedGame) {
        state.record.clear();
        state.recordStartedMs = 0;
    }
    // Worked out before the loop below writes the clocks again, which could shift a threshold
    // taken as a tenth of the time.
    g.lowThreshold[0] = lowTimeThreshold(state.warning.seconds1, hundredthsLeft(state, 1));
    g.lowThreshold[1] = lowTimeThreshold(state.warning.seconds2, hundredthsLeft(state, 2));
    const TimingMethod method = methodInForce(state);
    for (int n : {1, 2}) {
        const std::size_t i = std::size_t(n - 1);
        g.timing[i] = startTiming(method, hundredthsLeft(state, n));
        setHundredthsLeft(state, n, shownHundredths(g.timing[i]));
        // A clock that counts up gains time; a threshold of 0 keeps isLow false for it.
        if (method.overtime == Overtime::CountUp)
            g.lowThreshold[i] = 0;
        // A clock that starts low counts as already warned, so its first tick reports no crossing.
        g.lowWarned[i] = isLow(state, n);
    }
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
    QString text = QCoreApplication::translate("Game", "Jugadas: %1 · %2").arg(movesDone(state, 1)).arg(movesDone(state, 2));
    if (state.control.stageCount > 1)
        text += QCoreApplication::translate("Game", " · Etapa: %1 · %2").arg(currentStage(state, 1)).arg(currentStage(state, 2));
    return text;
}

QString statusText(const ClockState &state)
{
    QString text = movesText(state);
    const int n = state.turno;
    // With turno 0 the index n - 1 would be out of range, hence the check before delayRunning.
    if ((n == 1 || n == 2) && delayRunning(state, n)) {
        // Adding 9 rounds up: 231 hundredths give 24 tenths, shown as 2,4, and a single hundredth
        // still shows 0,1.
        const int tenths = (delayLeft(state, n) + 9) / 10;
        text += QCoreApplication::translate("Game", " · Retardo: %1,%2 s").arg(tenths / 10).arg(tenths % 10);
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
    return state.game.timing[std::size_t(n - 1)].delayLeft;
}

QString overtimeStatus(const ClockState &state)
{
    const int n = state.turno == 2 ? 2 : 1;
    return overtimeText(state.method, state.game.timing[std::size_t(n - 1)]);
}

int lowTimeThreshold(int seconds, int startingHundredths)
{
    // Five minutes are 30000 hundredths, giving 3000 (30 s); one minute gives 600, raised to 1000,
    // and two hours give 7200, cut to 6000.
    if (seconds == kAutomaticWarning)
        return std::clamp(startingHundredths / 10, kMinAutomaticWarning, kMaxAutomaticWarning);
    return std::max(0, seconds) * 100;
}

bool inPeriod(const ClockState &state, int n)
{
    return hasPeriods(state.method) && state.game.timing[std::size_t(n - 1)].inOvertime;
}

bool isLow(const ClockState &state, int n)
{
    const int threshold = state.game.lowThreshold[n - 1];
    // Tested before the period, so a player without a warning is not low there either.
    if (threshold == 0)
        return false;
    if (inPeriod(state, n))
        return hundredthsLeft(state, n) <= kCountedSeconds * 100;
    return hundredthsLeft(state, n) < threshold;
}

int countdownSecond(const ClockState &state, int n, int before)
{
    if (!inPeriod(state, n) && !state.warning.countMainTime)
        return 0;
    const int left = hundredthsLeft(state, n);
    // The step must be exactly one hundredth down: 901 to 900 returns 9, while a fresh period
    // jumping up to 1000 fails the first test.
    if (left != before - 1 || left % 100 != 0 || left <= 0 || left > kCountedSeconds * 100)
        return 0;
    return left / 100;
}

namespace {

// What makes the row add up besides its used time and credit.
int restOf(const ClockState &state, const RecordRow &row)
{
    const bool countsUp = state.method.overtime == Overtime::CountUp;
    // With before 30000, used 500, credit 300 and left 89800, the rest is 60000. When counting up,
    // used time raises the clock instead.
    return row.left - (countsUp ? row.before + row.used : row.before - row.used + row.credit);
}

} // namespace

void recordMove(ClockState &state, RecordEvent event, int n, int number, int used, int credit)
{
    recordMove(state, event, n, number, used, credit, hundredthsLeft(state, n));
}

void recordMove(ClockState &state, RecordEvent event, int n, int number, int used, int credit, int left)
{
    RecordRow row;
    row.event = event;
    row.number = number;
    row.player = n;
    row.before = state.game.recordedLeft[std::size_t(n - 1)];
    row.used = used;
    row.credit = credit;
    row.left = left;
    row.added = restOf(state, row);
    state.record.push_back(row);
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
    const int change = row.left - before;
    if (event == RecordEvent::Adjustment) {
        row.correction = change;
    } else {
        row.added = change;
        // If 2000 ran out and the period gave 3000, recordedLeft becomes 5000; a move of 2500
        // ticks then ends at 2500 with nothing added.
        if (event == RecordEvent::PeriodUsedUp || event == RecordEvent::PeriodStarted)
            state.game.recordedLeft[std::size_t(n - 1)] += change;
    }
    state.record.push_back(row);
}

void recordUndo(ClockState &state, int n, int number, int before)
{
    RecordRow row;
    row.event = RecordEvent::Undo;
    row.number = number;
    row.player = n;
    row.before = before;
    // undoLastPress has restored state.game by now, so this is the time the undone move started
    // from.
    row.left = state.game.recordedLeft[std::size_t(n - 1)];
    // The undone move's row: the player's latest with that number.
    for (auto undone = state.record.rbegin(); number > 0 && undone != state.record.rend(); ++undone) {
        // A move undone and played again leaves several rows with one number; searching from the
        // newest takes back the latest attempt.
        if (undone->event == RecordEvent::Move && undone->player == n && undone->number == number) {
            row.used = -undone->used;
            row.credit = -undone->credit;
            break;
        }
    }
    row.added = restOf(state, row);
    state.record.push_back(row);
}

void recordFlagFall(ClockState &state, int n)
{
    const std::size_t side = std::size_t(n - 1);
    recordMove(state, RecordEvent::FlagFall, n, state.game.moves[side] + 1, state.game.moveTicks[side], 0);
    const int winner = 3 - n;
    // Passing the winner's current time as before makes the change 0.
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
