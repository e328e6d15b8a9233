// SPDX-License-Identifier: GPL-3.0-or-later
#include "controlsummary.h"

#include "presets.h"
#include "setup.h"
#include "timetext.h"
#include "timingmethod.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// "5", "1:30": the minutes, with the seconds only when there are some.
QString shortTime(StartingTime time)
{
    if (time.segundos == 0)
        return QString::number(time.minutos);
    return QString::number(time.minutos) + u':' + twoDigitText(time.segundos);
}

// "5:00", "0:30".
QString clockTime(int seconds)
{
    return minutesSecondsText(seconds);
}
QString clockTime(StartingTime time)
{
    // This overload has the signature the times lambda in summaryWithoutStart expects, so
    // clockTime can be handed to it by name.
    return clockTime(time.minutos * 60 + time.segundos);
}

// "30 min", "1:30": main time before an overtime.
QString mainTime(StartingTime time)
{
    return time.segundos == 0 ? QCoreApplication::translate("ControlSummary", "%1 min").arg(time.minutos) : clockTime(time);
}

// "+3 s", "Bronstein 3 s", "retardo 3 s"; empty for none.
QString creditText(const StageTiming &t, int capMinutes)
{
    switch (t.mode) {
    // A negative number brings its own minus sign, so the plus is written just for 0 and above: 3
    // is "+3 s", -2 is "-2 s".
    case DelayMode::Fischer: return QStringLiteral("%1%2 s").arg(t.seconds < 0 ? "" : "+").arg(t.seconds);
    case DelayMode::Bronstein: return QCoreApplication::translate("ControlSummary", "Bronstein %1 s").arg(t.seconds);
    case DelayMode::SimpleDelay: return QCoreApplication::translate("ControlSummary", "retardo %1 s").arg(t.seconds);
    case DelayMode::CappedFischer:
        return QCoreApplication::translate("ControlSummary", "+%1 s, tope %2 min").arg(t.seconds).arg(capMinutes);
    case DelayMode::None: break;
    }
    return {};
}

// A mode with 0 seconds counts the same as no mode at all, while negative seconds do count as
// giving something. plainGame, creditsAfterStages and playAlike share this test, so they agree on
// what "nothing" is.
bool givesNothing(const StageTiming &t)
{
    return t.mode == DelayMode::None || t.seconds == 0;
}

// "5+3", "3+2 Bronstein", "25 + retardo 5 s", "5+0": one time, one stage.
QString plainGame(const QString &time, const StageTiming &t, int capMinutes)
{
    // Whatever the mode, a credit of nothing reads "5+0"; a Bronstein of 0 s is not named.
    if (givesNothing(t))
        return time + QStringLiteral("+0");
    switch (t.mode) {
    case DelayMode::Fischer: return time + QStringLiteral("%1%2").arg(t.seconds < 0 ? "" : "+").arg(t.seconds);
    case DelayMode::Bronstein: return QCoreApplication::translate("ControlSummary", "%1+%2 Bronstein").arg(time).arg(t.seconds);
    case DelayMode::SimpleDelay: return QCoreApplication::translate("ControlSummary", "%1 + retardo %2 s").arg(time).arg(t.seconds);
    case DelayMode::CappedFischer:
        return QCoreApplication::translate("ControlSummary", "%1+%2, tope %3 min").arg(time).arg(t.seconds).arg(capMinutes);
    case DelayMode::None: break;
    }
    return time;
}

// Continues the starting time, which the caller has already written: 40 moves and 30 minutes after
// "90" make "90/40 + 30", and a third stage adds its own "/20 + 15".
QString stagesText(const TimeControl &c)
{
    QString text = QStringLiteral("/%1 + %2").arg(c.stage1Moves).arg(c.stage2Minutes);
    if (c.stageCount >= 3)
        text += QStringLiteral("/%1 + %2").arg(c.stage2Moves).arg(c.stage3Minutes);
    return text;
}

// ", +30 s" when every stage gives the same, else ", etapa 1: +30 s, etapa 2:
// Bronstein 5 s" for the stages that give something.
QString creditsAfterStages(const TimingMethod &m)
{
    // The clamp means stage 1 is looked at even when the count is 0, and nothing past the third
    // stage is.
    const int count = std::clamp(m.stages.stageCount, 1, 3);
    const auto used = m.stageTiming.begin() + count;
    // Just the stages played are compared, so leftover settings of an unused stage cannot break
    // the uniformity. The comparison is literal: None beside Fischer 0 s is not uniform, but the
    // loop further down then skips both and the text is still empty.
    const bool uniform = std::all_of(m.stageTiming.begin(), used, [&](const StageTiming &t) {
        return t.mode == m.stageTiming[0].mode && t.seconds == m.stageTiming[0].seconds;
    });
    // A single stage is uniform by definition, so unequal times with one stage get their credit
    // here: "5:00 contra 4:00, +3 s".
    if (uniform)
        return givesNothing(m.stageTiming[0]) ? QString() : QStringLiteral(", ") + creditText(m.stageTiming[0], m.capMinutes);
    QString text;
    for (int i = 0; i < count; ++i) {
        const StageTiming &t = m.stageTiming[std::size_t(i)];
        // Stages are numbered from 1 for the reader. A stage without credit is passed over but
        // keeps its number, so a credit in stage 2 alone reads ", etapa 2: +30 s".
        if (!givesNothing(t))
            text += QCoreApplication::translate("ControlSummary", ", etapa %1: %2").arg(i + 1).arg(creditText(t, m.capMinutes));
    }
    return text;
}

// Whether two methods play alike: the same stages, the same credit in each
// stage played (a credit of 0 s being none) and the same overtime.
bool playAlike(const TimingMethod &a, const TimingMethod &b)
{
    const TimeControl &x = a.stages;
    const TimeControl &y = b.stages;
    // incrementStart is not compared: controlSummary appends its wording to a ready-made game's
    // name too, so the difference still shows.
    if (x.stageCount != y.stageCount || a.overtime != b.overtime)
        return false;
    // Moves and minutes of later stages matter just when those stages are played; with one stage
    // they may differ freely.
    if (x.stageCount > 1 && (x.stage1Moves != y.stage1Moves || x.stage2Minutes != y.stage2Minutes))
        return false;
    if (x.stageCount > 2 && (x.stage2Moves != y.stage2Moves || x.stage3Minutes != y.stage3Minutes))
        return false;
    for (int i = 0; i < std::clamp(x.stageCount, 1, 3); ++i) {
        const StageTiming &s = a.stageTiming[std::size_t(i)];
        const StageTiming &t = b.stageTiming[std::size_t(i)];
        // Two stages that both give nothing match whatever their modes, and otherwise mode and
        // seconds must be equal: Bronstein 0 s matches None, but Fischer 3 s does not match
        // Bronstein 3 s.
        if (givesNothing(s) != givesNothing(t) || (!givesNothing(s) && (s.mode != t.mode || s.seconds != t.seconds)))
            return false;
    }
    return a.periods == b.periods && a.periodSeconds == b.periodSeconds && a.canadianMoves == b.canadianMoves
        && a.canadianMinutes == b.canadianMinutes && a.capMinutes == b.capMinutes;
}

// The summary followed by when the increment is first given, where stage 1
// gives one: "5+3, incremento antes de cada jugada".
QString withIncrementStart(const QString &summary, const TimingMethod &method)
{
    if (!namesIncrementStart(method))
        return summary;
    switch (method.stages.incrementStart) {
    case IncrementStart::BeforeEachMove:
        return QCoreApplication::translate("ControlSummary", "%1, incremento antes de cada jugada").arg(summary);
    case IncrementStart::AfterEachMove:
        return QCoreApplication::translate("ControlSummary", "%1, incremento después de cada jugada").arg(summary);
    case IncrementStart::AlsoFirstPress:
        return QCoreApplication::translate("ControlSummary", "%1, incremento también en la pulsación inicial")
            .arg(summary);
    }
    // Reached for a value outside the enumerators; the summary then stands without a suffix.
    return summary;
}

// The order of the cases matters. An overtime settles the text first, then a ready-made game's
// name, then the plain form for one stage and equal times; what remains is built from times,
// stages and credits.
QString summaryWithoutStart(StartingTime time1, StartingTime time2, const TimingMethod &method)
{
    const bool same = time1 == time2;
    // Takes the formatter as a parameter because each kind of game writes its times differently:
    // with mainTime, equal times of 30 minutes give "30 min"; with clockTime, 5 and 4 minutes give
    // "5:00 contra 4:00".
    const auto times = [&](QString (*text)(StartingTime)) {
        return same ? text(time1) : QCoreApplication::translate("ControlSummary", "%1 contra %2").arg(text(time1), text(time2));
    };
    switch (method.overtime) {
    case Overtime::CountUp:
        return QCoreApplication::translate("ControlSummary", "Sin límite");
    case Overtime::Hourglass:
        return QCoreApplication::translate("ControlSummary", "Reloj de arena %1").arg(times(clockTime));
    // Each arg call fills the lowest-numbered placeholder left, so the calls must keep the order
    // times, periods, period length.
    case Overtime::ByoYomi:
        return QCoreApplication::translate("ControlSummary", "%1 + byo-yomi %2 × %3")
            .arg(times(mainTime))
            .arg(method.periods)
            .arg(clockTime(method.periodSeconds));
    // The period is held in minutes and clockTime wants seconds: 5 becomes 300, shown as "5:00".
    case Overtime::Canadian:
        return QCoreApplication::translate("ControlSummary", "%1 + canadiense %2 en %3")
            .arg(times(mainTime))
            .arg(method.canadianMoves)
            .arg(clockTime(method.canadianMinutes * 60));
    case Overtime::None:
        break;
    }
    // The ready-made games of unequal times keep their names ("Armagedón 5 contra 4").
    if (!same) {
        // The first match wins, and the sides count: 4 against 5 does not match a game set up as 5
        // against 4 and is written out as times.
        for (const Preset &p : Preset::readyMade()) {
            const Setup &s = p.setup;
            if (s.time1 == time1 && s.time2 == time2 && !(s.time1 == s.time2) && playAlike(methodOf(s), method))
                return p.name;
        }
    }
    if (method.stages.stageCount <= 1 && same)
        return plainGame(shortTime(time1), method.stageTiming[0], method.capMinutes);
    // Equal times stay short so that the stages can follow directly, as in "90/40"; unequal ones
    // are written in full on both sides.
    QString text = same ? shortTime(time1) : times(clockTime);
    if (method.stages.stageCount > 1)
        text += stagesText(method.stages);
    return text + creditsAfterStages(method);
}

} // namespace

// The increment's start is added last, so it follows every form of the summary, names of
// ready-made games included.
QString controlSummary(StartingTime time1, StartingTime time2, const TimingMethod &method)
{
    return withIncrementStart(summaryWithoutStart(time1, time2, method), method);
}

QString controlSummary(StartingTime time1, StartingTime time2, int incrementSeconds, bool incrementOn,
                       const TimeControl &control)
{
    // The stages are then taken from control itself, so the stage counts and incrementStart read
    // later are the caller's own.
    TimingMethod method = timingFromControl(control, incrementOn, incrementSeconds);
    method.stages = control;
    return controlSummary(time1, time2, method);
}

QString controlSummary(const ClockState &state)
{
    // These are the times last applied, not what the clocks show now, so the summary stays the
    // same while they count down.
    return controlSummary(state.aplicado1, state.aplicado2, methodInForce(state));
}

QString statusLine(const QString &summary, const QString &progress, bool paused)
{
    // The pause wording wraps the finished line, giving "En pausa · 5+3 · " and then the progress.
    const QString line = summary + QStringLiteral(" · ") + progress;
    return paused ? QCoreApplication::translate("ControlSummary", "En pausa · %1").arg(line) : line;
}
