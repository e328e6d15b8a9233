// SPDX-License-Identifier: GPL-3.0-or-later
#include "adjust.h"

#include "fieldcheck.h"
#include "progress.h"
#include "setup.h"
#include "timingmethod.h"

#include <utility>

namespace {

struct FieldRule
{
    AdjustmentField field;
    const QString AdjustmentTexts::*text;
    int high;
    const char16_t *what;
    int player;
};

const FieldRule kRules[] = {
    {AdjustmentField::Minutos1, &AdjustmentTexts::minutos1, kMaxMinutes, u"Los minutos", 1},
    {AdjustmentField::Segundos1, &AdjustmentTexts::segundos1, kMaxSeconds, u"Los segundos", 1},
    {AdjustmentField::Jugadas1, &AdjustmentTexts::jugadas1, kMaxMovesAdjusted, u"Las jugadas", 1},
    {AdjustmentField::Minutos2, &AdjustmentTexts::minutos2, kMaxMinutes, u"Los minutos", 2},
    {AdjustmentField::Segundos2, &AdjustmentTexts::segundos2, kMaxSeconds, u"Los segundos", 2},
    {AdjustmentField::Jugadas2, &AdjustmentTexts::jugadas2, kMaxMovesAdjusted, u"Las jugadas", 2},
};

} // namespace

AdjustmentCheck checkAdjustment(const AdjustmentTexts &texts)
{
    AdjustmentCheck check;
    int values[std::size(kRules)] = {};
    for (std::size_t i = 0; i < std::size(kRules); ++i) {
        const FieldRule &rule = kRules[i];
        const std::optional<int> value = integerIn(texts.*rule.text, 0, rule.high);
        if (!value) {
            check.refused = rule.field;
            check.message = playerRangeMessage(QString::fromUtf16(rule.what), rule.player, rule.high);
            return check;
        }
        values[i] = *value;
    }
    check.accepted = true;
    check.value.time1 = {static_cast<std::uint8_t>(values[0]), static_cast<std::int8_t>(values[1])};
    check.value.moves1 = values[2];
    check.value.time2 = {static_cast<std::uint8_t>(values[3]), static_cast<std::int8_t>(values[4])};
    check.value.moves2 = values[5];
    return check;
}

void applyAdjustment(ClockState &state, const Adjustment &adjustment)
{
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
    for (const int n : {1, 2}) {
        PlayerTiming &p = g.timing[std::size_t(n - 1)];
        applyShownTime(method, p, hundredthsLeft(state, n));
        if (overtimeLeft[n - 1] > 0)
            applyOvertimeAdjustment(method, p, overtimeLeft[n - 1]);
        setHundredthsLeft(state, n, shownHundredths(p));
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
        if (g.started)
            recordEvent(state, RecordEvent::Adjustment, n, g.moves[i] + 1, before[i]);
        g.recordedLeft[i] = now + (state.method.overtime == Overtime::CountUp ? -g.moveTicks[i] : g.moveTicks[i]);
    }
}
