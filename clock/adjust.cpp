// SPDX-License-Identifier: GPL-3.0-or-later
#include "adjust.h"

#include "fieldcheck.h"
#include "progress.h"
#include "setup.h"
#include "timingmethod.h"

#include <QCoreApplication>

#include <utility>

namespace {

using Rule = FieldRule<AdjustmentTexts, AdjustmentField>;

// The row order is part of the contract: checkAdjustment picks the parsed values by position, rows
// 0 to 2 for player 1 and 3 to 5 for player 2, each as minutes, seconds, moves. A row inserted or
// moved here needs the indices there changed too. The order also decides which field is reported
// when several are wrong.
const Rule kRules[] = {
    {AdjustmentField::Minutos1, &AdjustmentTexts::minutos1, 0, kMaxMinutes,
     QT_TRANSLATE_NOOP("Refusals", "Los minutos del jugador 1 deben estar entre 0 y %1.")},
    {AdjustmentField::Segundos1, &AdjustmentTexts::segundos1, 0, kMaxSeconds,
     QT_TRANSLATE_NOOP("Refusals", "Los segundos del jugador 1 deben estar entre 0 y %1.")},
    {AdjustmentField::Jugadas1, &AdjustmentTexts::jugadas1, 0, kMaxMovesAdjusted,
     QT_TRANSLATE_NOOP("Refusals", "Las jugadas del jugador 1 deben estar entre 0 y %1.")},
    {AdjustmentField::Minutos2, &AdjustmentTexts::minutos2, 0, kMaxMinutes,
     QT_TRANSLATE_NOOP("Refusals", "Los minutos del jugador 2 deben estar entre 0 y %1.")},
    {AdjustmentField::Segundos2, &AdjustmentTexts::segundos2, 0, kMaxSeconds,
     QT_TRANSLATE_NOOP("Refusals", "Los segundos del jugador 2 deben estar entre 0 y %1.")},
    {AdjustmentField::Jugadas2, &AdjustmentTexts::jugadas2, 0, kMaxMovesAdjusted,
     QT_TRANSLATE_NOOP("Refusals", "Las jugadas del jugador 2 deben estar entre 0 y %1.")},
};

} // namespace

// Reads the fields in table order and stops at the first one refused, with the field and message
// that readField put in the result. The value is filled only once all six have passed, so a
// refused check carries no half-read times.
AdjustmentCheck checkAdjustment(const AdjustmentTexts &texts)
{
    AdjustmentCheck check;
    int values[std::size(kRules)] = {};
    for (std::size_t i = 0; i < std::size(kRules); ++i) {
        const std::optional<int> value = readField(texts, kRules[i], check.refused, check.message);
        if (!value)
            return check;
        values[i] = *value;
    }
    check.accepted = true;
    // The casts lose nothing only while kMaxMinutes fits in 0 to 255 and kMaxSeconds stays at or
    // below 127.
    check.value.time1 = {static_cast<std::uint8_t>(values[0]), static_cast<std::int8_t>(values[1])};
    check.value.moves1 = values[2];
    check.value.time2 = {static_cast<std::uint8_t>(values[3]), static_cast<std::int8_t>(values[4])};
    check.value.moves2 = values[5];
    return check;
}

// Adds the checks that depend on the timing method in force. Without periods, the period choices
// and the left texts are ignored. The state is only read.
AdjustmentCheck checkAdjustment(const ClockState &state, const AdjustmentTexts &texts)
{
    AdjustmentCheck check = checkAdjustment(texts);
    if (!check.accepted)
        return check;
    const TimingMethod method = methodInForce(state);
    if (!hasPeriods(method))
        return check;
    Adjustment &value = check.value;
    value.inPeriod1 = texts.inPeriod1;
    value.inPeriod2 = texts.inPeriod2;
    // By now the value is already filled, so a refusal has to clear accepted again; callers must
    // test that flag before using the value.
    const auto refuse = [&check](AdjustmentField field, const QString &message) {
        check.accepted = false;
        check.refused = field;
        check.message = message;
        return check;
    };
    for (const int n : {1, 2}) {
        const PlayerTiming &timing = state.game.timing[std::size_t(n - 1)];
        const StartingTime time = n == 1 ? value.time1 : value.time2;
        const std::optional<bool> wanted = n == 1 ? value.inPeriod1 : value.inPeriod2;
        // The time is compared in hundredths: 5 min 30 s gives 5 * 6000 + 30 * 100 = 33000. With
        // no period chosen, the player's present one is assumed.
        const QString message = checkShownTime(method, timing, n, time.minutos * 6000 + time.segundos * 100,
                                               wanted.value_or(timing.inOvertime));
        if (!message.isEmpty())
            return refuse(n == 1 ? AdjustmentField::Minutos1 : AdjustmentField::Minutos2, message);
    }
    const OvertimeAdjustmentCheck left = checkOvertimeAdjustment(method, {texts.left1, texts.left2});
    if (!left.accepted)
        return refuse(left.refusedPlayer == 1 ? AdjustmentField::Left1 : AdjustmentField::Left2, left.message);
    value.overtimeLeft1 = left.left1;
    value.overtimeLeft2 = left.left2;
    return check;
}

void applyAdjustment(ClockState &state, const Adjustment &adjustment)
{
    // Taken before anything changes, because the last loop compares against these values and
    // records them.
    const int before[2] = {hundredthsLeft(state, 1), hundredthsLeft(state, 2)};
    for (const int n : {1, 2}) {
        const StartingTime time = n == 1 ? adjustment.time1 : adjustment.time2;
        const PlayerClockValues p = std::as_const(state).player(n);
        // A clock set to the minutes and seconds it shows keeps its hundredths.
        if (p.minuto != time.minutos || p.segundo != time.segundos)
            state.setTime(n, time);
    }
    GameProgress &g = state.game;
    g.moves = {adjustment.moves1, adjustment.moves2};
    g.lowWarned = {isLow(state, 1), isLow(state, 2)};
    g.wentLowSide = 0;
    // The timing follows the clocks: the minutes and seconds are what the
    // clock shows; then the periods or moves left, when given.
    const TimingMethod method = methodInForce(state);
    const int overtimeLeft[2] = {adjustment.overtimeLeft1, adjustment.overtimeLeft2};
    const std::optional<bool> inPeriod[2] = {adjustment.inPeriod1, adjustment.inPeriod2};
    for (const int n : {1, 2}) {
        PlayerTiming &p = g.timing[std::size_t(n - 1)];
        // The shown time must go in first, since the periods or moves left are applied on top of
        // it, and only then is the clock written back from the resulting timing.
        applyShownTime(method, p, hundredthsLeft(state, n), inPeriod[n - 1].value_or(p.inOvertime));
        if (overtimeLeft[n - 1] > 0)
            applyOvertimeAdjustment(method, p, overtimeLeft[n - 1]);
        setHundredthsLeft(state, n, shownHundredths(p));
        // Worked out again because the line above may have changed the time that the earlier flags
        // were based on.
        g.lowWarned[std::size_t(n - 1)] = isLow(state, n);
    }
    state.presses.clear();
    // The record tells each correction; the player's next move counts from
    // the corrected time, as if their move had begun on it.
    for (const int n : {1, 2}) {
        const std::size_t i = std::size_t(n - 1);
        const int now = hundredthsLeft(state, n);
        if (now == before[i])
            continue;
        // The moves were already replaced above, so an adjusted count of 12 files the correction
        // under move 13, the one in progress.
        if (g.started)
            recordEvent(state, RecordEvent::Adjustment, n, g.moves[i] + 1, before[i]);
        // Keeps the ticks already spent on this move: with 30000 now and 250 spent, the base is
        // 30250 counting down, or 29750 counting up.
        g.recordedLeft[i] = now + (state.method.overtime == Overtime::CountUp ? -g.moveTicks[i] : g.moveTicks[i]);
    }
}
