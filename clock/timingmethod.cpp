// SPDX-License-Identifier: GPL-3.0-or-later
#include "timingmethod.h"

#include "fieldcheck.h"
#include "timecontrol.h"

#include "timetext.h"

#include <QCoreApplication>

#include <algorithm>
#include <type_traits>

// Runs the time of a two-player game clock under stage modes or an overtime method. startTiming
// builds each player's PlayerTiming; then onMoveStarted arms the delay, onTick spends time and
// onMoveCompleted gives credit and stage minutes. Around these events takeShownTime and
// shownHundredths carry the displayed time in and out of the record. The last functions check and
// apply manual adjustments to the same record. All state lives in the records the caller passes
// in, and the TimingMethod is only read.
static_assert(std::is_trivially_copyable_v<PlayerTiming>, "a snapshot of a player's timing is one assignment");

namespace {

// Stages are numbered from 1 and the array from 0, hence the subtraction.
const StageTiming &stageTiming(const TimingMethod &method, int movesDone)
{
    return method.stageTiming[std::size_t(stageOf(method.stages, movesDone) - 1)];
}

// Touches only the time fields. The periods or moves left keep what startTiming or an adjustment
// gave them, so a player can re-enter overtime without regaining used periods.
void enterOvertime(const TimingMethod &method, PlayerTiming &player)
{
    player.main = 0;
    player.inOvertime = true;
    player.periodLeft = periodHundredths(method);
}

// Main time down by one; the flag on the tick that reaches 0.
TickKind countDown(int &time)
{
    // Catches both the last hundredth and a clock already at 0, so the time never goes negative
    // and a clock at 0 falls on its next tick.
    if (time <= 1) {
        time = 0;
        return TickKind::FlagFell;
    }
    --time;
    return TickKind::Counted;
}

// Spends one hundredth of the running period. With three byo-yomi periods of 30 seconds, the tick
// that finds periodLeft at 1 leaves two periods and a full 3000 at once; with one period left it
// is the flag fall. A Canadian period has no successor here, so its end is the flag fall.
TickOutcome periodTick(const TimingMethod &method, PlayerTiming &p)
{
    if (p.periodLeft > 1) {
        --p.periodLeft;
        return {TickKind::Counted, false};
    }
    p.periodLeft = 0;
    if (method.overtime == Overtime::ByoYomi && p.periodsLeft > 1) {
        --p.periodsLeft;
        p.periodLeft = periodHundredths(method);
        return {TickKind::Counted, true};
    }
    p.periodsLeft = 0;
    return {TickKind::FlagFell, false};
}

bool isFischer(const StageTiming &t)
{
    return t.mode == DelayMode::Fischer || t.mode == DelayMode::CappedFischer;
}

// `hundredths` with the stage's Fischer increment added (capped or not).
int withIncrement(const TimingMethod &method, const StageTiming &t, int hundredths)
{
    return t.mode == DelayMode::CappedFischer ? cappedIncrement(hundredths, t.seconds, method.capMinutes)
                                              : plusSeconds(hundredths, t.seconds);
}

// Drops the hundredths, so 2999 reads "0:29".
QString minutesSeconds(int hundredths)
{
    return minutesSecondsText(hundredths / 100);
}

} // namespace

int plusSeconds(int hundredths, int seconds)
{
    // Only whole seconds are clamped, and the hundredths are put back afterwards: 1234 plus 5
    // seconds is 17 seconds and 34 hundredths, 1734. A negative increment stops at 0 seconds, so
    // 250 minus 5 seconds leaves 50.
    const int total = std::clamp(hundredths / 100 + seconds, 0, kMaxMinutes * 60 + kMaxSeconds);
    return total * 100 + hundredths % 100;
}

int cappedIncrement(int hundredths, int seconds, int capMinutes)
{
    const int cap = capMinutes * 6000;
    // Without this early return the minimum below would pull a time above the cap down to it. With
    // a cap of 3 minutes (18000), 17800 plus 5 seconds would be 18300 and is cut to 18000.
    if (hundredths >= cap)
        return hundredths;
    return std::min(plusSeconds(hundredths, seconds), cap);
}

bool operator==(const PlayerTiming &a, const PlayerTiming &b)
{
    return a.main == b.main && a.inOvertime == b.inOvertime && a.periodsLeft == b.periodsLeft
        && a.periodLeft == b.periodLeft && a.movesLeft == b.movesLeft && a.delayLeft == b.delayLeft;
}

TimingMethod timingFromControl(const TimeControl &control, bool withIncrement, int seconds)
{
    TimingMethod method;
    method.stages = control;
    StageTiming timing;
    // Plain Fischer alone keeps a negative number, which then takes time away after each move; the
    // capped form is raised to 0 like the delays.
    if (withIncrement) // a delay or a credit is never negative
        timing = {control.delayMode, control.delayMode == DelayMode::Fischer ? seconds : std::max(0, seconds)};
    // The three stages share one timing, so a change of stage adds minutes but leaves the credit
    // per move the same.
    method.stageTiming = {timing, timing, timing};
    return method;
}

bool startsWithIncrement(const TimingMethod &method)
{
    return method.stages.incrementStart == IncrementStart::BeforeEachMove && namesIncrementStart(method);
}

bool namesIncrementStart(const TimingMethod &method)
{
    const StageTiming &first = stageTiming(method, 0);
    return method.overtime == Overtime::None && isFischer(first) && first.seconds != 0;
}

bool setsItsOwnTiming(const TimingMethod &method)
{
    // One stage with a mode is enough. A method from timingFromControl also answers true when it
    // was given an increment with a mode other than None.
    return method.overtime != Overtime::None
        || std::any_of(method.stageTiming.begin(), method.stageTiming.end(),
                       [](const StageTiming &t) { return t.mode != DelayMode::None; });
}

// A 30-second byo-yomi period gives 3000 and a 10-minute Canadian one 60000.
int periodHundredths(const TimingMethod &method)
{
    switch (method.overtime) {
    case Overtime::ByoYomi: return method.periodSeconds * 100;
    case Overtime::Canadian: return method.canadianMinutes * 6000;
    default: return 0;
    }
}

PlayerTiming startTiming(const TimingMethod &method, int startingHundredths)
{
    PlayerTiming p;
    // Clamped before the increment is added, so withIncrement starts from a time within the
    // clock's range.
    p.main = method.overtime == Overtime::CountUp ? 0 : std::clamp(startingHundredths, 0, kMaxHundredths);
    if (startsWithIncrement(method))
        p.main = withIncrement(method, stageTiming(method, 0), p.main);
    if (method.overtime == Overtime::ByoYomi)
        p.periodsLeft = method.periods;
    if (method.overtime == Overtime::Canadian)
        p.movesLeft = method.canadianMoves;
    // Without this a player set up at 0 would still count as being in main time, and the display
    // would read 0 instead of the full first period.
    if (hasPeriods(method) && p.main == 0)
        enterOvertime(method, p);
    return p;
}

int shownHundredths(const PlayerTiming &player)
{
    return player.inOvertime ? player.periodLeft : player.main;
}

// Writes the same field that shownHundredths reads, chosen by inOvertime. It neither clamps the
// value nor changes the phase, so inOvertime must already be right.
void takeShownTime(PlayerTiming &player, int hundredths)
{
    (player.inOvertime ? player.periodLeft : player.main) = hundredths;
}

void onMoveStarted(const TimingMethod &method, PlayerTiming &player, int movesDone)
{
    const StageTiming &t = stageTiming(method, movesDone);
    // Assigned in every case, so a delay left from an earlier move cannot carry over. Five seconds
    // give 500 delay ticks.
    player.delayLeft = method.overtime == Overtime::None && t.mode == DelayMode::SimpleDelay ? t.seconds * 100 : 0;
}

TickOutcome onTick(const TimingMethod &method, PlayerTiming &running, PlayerTiming &waiting)
{
    // Comes before the method's own handling, so during a delay an hourglass opponent gains
    // nothing either.
    if (running.delayLeft > 0) {
        --running.delayLeft;
        return {TickKind::Delayed, false};
    }
    switch (method.overtime) {
    case Overtime::None:
        return {countDown(running.main), false};
    case Overtime::Hourglass:
        // The opponent is credited before countDown runs. In the other order a clock going from 1
        // to 0 would fail this test and its last hundredth would be lost.
        if (running.main > 0)
            waiting.main = std::min(waiting.main + 1, kMaxHundredths);
        return {countDown(running.main), false};
    case Overtime::CountUp:
        if (running.main < kMaxHundredths)
            ++running.main;
        return {running.main >= kMaxHundredths ? TickKind::CountUpStopped : TickKind::Counted, false};
    case Overtime::ByoYomi:
    case Overtime::Canadian:
        if (!running.inOvertime) {
            if (running.main > 1) {
                --running.main;
                return {};
            }
            // Must be read before enterOvertime clears main. A clock at 1 spends this tick on its
            // last hundredth, so the new period stays full; a clock already at 0 has spent
            // nothing, and the tick goes to the period.
            const bool tickTaken = running.main == 1;
            enterOvertime(method, running);
            if (tickTaken)
                return {};
        }
        return periodTick(method, running);
    }
    return {};
}

MoveOutcome onMoveCompleted(const TimingMethod &method, PlayerTiming &mover, int usedTicks, int moveNumber)
{
    MoveOutcome outcome;
    // Drops any delay not used up, for every method, since the early returns below skip the stage
    // code.
    mover.delayLeft = 0;
    switch (method.overtime) {
    case Overtime::ByoYomi:
        if (mover.inOvertime && moveNumber > 0) {
            // The credit is taken before the period is refilled: 1800 left of 3000 gives 1200.
            outcome.credit = periodHundredths(method) - mover.periodLeft;
            mover.periodLeft = periodHundredths(method);
        }
        return outcome;
    case Overtime::Canadian:
        // The order of the tests matters: movesLeft goes down only in overtime and not for the
        // starting press. The move that brings it to 0 refills both the time and the move count.
        if (mover.inOvertime && moveNumber > 0 && --mover.movesLeft <= 0) {
            outcome.credit = periodHundredths(method) - mover.periodLeft;
            mover.periodLeft = periodHundredths(method);
            mover.movesLeft = method.canadianMoves;
        }
        return outcome;
    case Overtime::Hourglass:
    case Overtime::CountUp:
        return outcome;
    case Overtime::None:
        break;
    }

    // Move m is credited by the stage it was played in, that of m - 1 completed moves. With 40
    // moves in stage 1, move 40 still earns stage 1's credit although it leads into stage 2.
    const StageTiming &t = stageTiming(method, std::max(0, moveNumber - 1));
    const int before = mover.main;
    if (isFischer(t) && (moveNumber > 0 || method.stages.incrementStart == IncrementStart::AlsoFirstPress)) {
        mover.main = withIncrement(method, t, mover.main);
        // The difference is recorded, not t.seconds, because a limit can shorten the increment:
        // 17800 with a cap of 18000 and 5 seconds credits 200.
        outcome.credit = mover.main - before;
        outcome.fischer = true;
        outcome.fischerSeconds = t.seconds;
    } else if (moveNumber > 0 && t.mode == DelayMode::Bronstein) {
        // Gives back no more than was used. With 5 seconds, a move of 320 ticks returns 320 and
        // one of 900 returns 500.
        mover.main = std::min(mover.main + std::min(usedTicks, t.seconds * 100), kMaxHundredths);
        outcome.credit = mover.main - before;
    } else if (moveNumber > 0 && t.mode == DelayMode::SimpleDelay) {
        // Only reported: onTick kept these ticks off the main time, so adding them here would
        // count them twice.
        outcome.credit = std::min(usedTicks, t.seconds * 100);
    }
    // Runs after the credit, so the stage minutes stay out of it and cannot lift a time over the
    // Fischer cap before its increment is added.
    if (moveNumber > 0 && stageOf(method.stages, moveNumber) != stageOf(method.stages, moveNumber - 1)) {
        outcome.newStage = stageOf(method.stages, moveNumber);
        outcome.stageAdded = onStageReached(method, mover, outcome.newStage);
    }
    return outcome;
}

int onStageReached(const TimingMethod &method, PlayerTiming &player, int stage)
{
    const int minutes = stage == 2 ? method.stages.stage2Minutes : stage == 3 ? method.stages.stage3Minutes : 0;
    // The return value is what was really gained. At 250:00 a stage of 30 minutes stops at 255:59
    // and returns 35900.
    const int before = player.main;
    player.main = plusSeconds(player.main, minutes * 60);
    return player.main - before;
}

QString overtimeText(const TimingMethod &method, const PlayerTiming &player)
{
    switch (method.overtime) {
    case Overtime::None:
        return {};
    case Overtime::ByoYomi:
        return QCoreApplication::translate("TimingMethod", "Byo-yomi: %1 × %2")
            .arg(player.periodsLeft)
            .arg(minutesSeconds(periodHundredths(method)));
    case Overtime::Canadian: {
        // In main time periodLeft does not describe a running period, so the full length is shown.
        const int time = player.inOvertime ? player.periodLeft : periodHundredths(method);
        return QCoreApplication::translate("TimingMethod", "Canadiense: %n jugadas en %1", nullptr, player.movesLeft)
            .arg(minutesSeconds(time));
    }
    case Overtime::Hourglass:
        return QCoreApplication::translate("TimingMethod", "Reloj de arena");
    case Overtime::CountUp:
        return QCoreApplication::translate("TimingMethod", "Cuenta hacia arriba");
    }
    return {};
}

QString countUpStoppedMessage(int n)
{
    return QCoreApplication::translate("TimingMethod", "El reloj del jugador %1 ha llegado a 255:59 y se detiene.").arg(n);
}

// ---------------------------------------------------------------------------

namespace {

// The range of the adjustable overtime value, and the refusal of each
// player's (with %1 the highest value).
struct OvertimeField
{
    // The upper limit is the method's own number of periods or moves, not the configuration's
    // maximum.
    int high = 0;
    const char *refusal[2] = {nullptr, nullptr};
};

OvertimeField overtimeField(const TimingMethod &method)
{
    if (method.overtime == Overtime::ByoYomi)
        return {method.periods,
                {QT_TRANSLATE_NOOP("Refusals", "Los periodos del jugador 1 deben estar entre 1 y %1."),
                 QT_TRANSLATE_NOOP("Refusals", "Los periodos del jugador 2 deben estar entre 1 y %1.")}};
    if (method.overtime == Overtime::Canadian)
        return {method.canadianMoves,
                {QT_TRANSLATE_NOOP("Refusals", "Las jugadas del periodo del jugador 1 deben estar entre 1 y %1."),
                 QT_TRANSLATE_NOOP("Refusals", "Las jugadas del periodo del jugador 2 deben estar entre 1 y %1.")}};
    return {};
}

} // namespace

OvertimeAdjustmentCheck checkOvertimeAdjustment(const TimingMethod &method, const OvertimeAdjustmentTexts &texts)
{
    OvertimeAdjustmentCheck check;
    const OvertimeField field = overtimeField(method);
    // A missing refusal text marks a method with nothing to adjust. The texts are then not read,
    // and both values stay 0.
    if (!field.refusal[0]) {
        check.accepted = true;
        return check;
    }
    const QString *text[2] = {&texts.left1, &texts.left2};
    int *value[2] = {&check.left1, &check.left2};
    // Player 1 is checked first and the first refusal ends the loop. If player 2 is refused, left1
    // is already filled, so the values count only when accepted is true.
    for (int i = 0; i < 2; ++i) {
        const std::optional<int> v = integerIn(*text[i], 1, field.high);
        if (!v) {
            check.refusedPlayer = i + 1;
            check.message = QCoreApplication::translate("Refusals", field.refusal[i]).arg(field.high);
            return check;
        }
        *value[i] = *v;
    }
    check.accepted = true;
    return check;
}

// Limits the value again, so 8 of 5 periods becomes 5. std::clamp needs a lower bound no higher
// than the upper one, so the method must have at least one period or move.
void applyOvertimeAdjustment(const TimingMethod &method, PlayerTiming &player, int left)
{
    if (method.overtime == Overtime::ByoYomi)
        player.periodsLeft = std::clamp(left, 1, method.periods);
    else if (method.overtime == Overtime::Canadian)
        player.movesLeft = std::clamp(left, 1, method.canadianMoves);
}

QString checkShownTime(const TimingMethod &method, const PlayerTiming &player, int n, int hundredths, bool inPeriod)
{
    const int period = periodHundredths(method);
    // The limits are in hundredths: a 30-second period accepts 1 to 3000. Main time passes
    // untested here.
    if (!hasPeriods(method) || !inPeriod || (hundredths >= 1 && hundredths <= period))
        return {};
    // The time the clock shows, left as it is, hundredths and all.
    if (player.inOvertime && hundredths / 100 == player.periodLeft / 100)
        return {};
    return QCoreApplication::translate("Refusals", "El tiempo del periodo del jugador %1 debe estar entre 0:01 y %2.")
        .arg(n)
        .arg(minutesSeconds(period));
}

QString checkShownTime(const TimingMethod &method, const PlayerTiming &player, int n, int hundredths)
{
    return checkShownTime(method, player, n, hundredths, player.inOvertime);
}

void applyShownTime(const TimingMethod &method, PlayerTiming &player, int hundredths, bool inPeriod)
{
    if (hasPeriods(method) && inPeriod) {
        player.main = 0;
        player.inOvertime = true;
        // At least one hundredth is kept, so the adjusted period is still running and its end is
        // left to onTick.
        player.periodLeft = std::clamp(hundredths, 1, periodHundredths(method));
        return;
    }
    // Leaving a period clears its time, or a stale value would remain and make otherwise equal
    // records compare as different.
    player.inOvertime = false;
    player.periodLeft = 0;
    player.main = std::clamp(hundredths, 0, kMaxHundredths);
    // A main time of 0 goes straight back into overtime with a full period, as in startTiming.
    if (hasPeriods(method) && player.main == 0)
        enterOvertime(method, player);
}

void applyShownTime(const TimingMethod &method, PlayerTiming &player, int hundredths)
{
    applyShownTime(method, player, hundredths, player.inOvertime);
}

// Tells the callers when periodHundredths is a real length; for the other methods it is 0 and
// cannot serve as a limit.
bool hasPeriods(const TimingMethod &method)
{
    return method.overtime == Overtime::ByoYomi || method.overtime == Overtime::Canadian;
}
