// SPDX-License-Identifier: GPL-3.0-or-later
#include "controlsummary.h"

namespace {

QString timeText(StartingTime time)
{
    // Whole minutes stand alone: 5:00 gives "5", while 3:05 gives "3:05" with the seconds padded
    // to two digits.
    if (time.segundos == 0)
        return QString::number(time.minutos);
    return QStringLiteral("%1:%2").arg(time.minutos).arg(int(time.segundos), 2, 10, QLatin1Char('0'));
}

// ", +3 s", ", Bronstein 3 s", ", retardo 3 s".
QString creditAfterStages(DelayMode mode, int seconds)
{
    switch (mode) {
    // Only the plus is added by hand; a negative number brings its own sign.
    case DelayMode::Fischer: return QStringLiteral(", %1%2 s").arg(seconds < 0 ? "" : "+").arg(seconds);
    case DelayMode::Bronstein: return QStringLiteral(", Bronstein %1 s").arg(seconds);
    case DelayMode::SimpleDelay: return QStringLiteral(", retardo %1 s").arg(seconds);
    case DelayMode::None: break;
    }
    return {};
}

QString stagesText(const TimeControl &c)
{
    // Continues the starting time: 90 minutes, 40 moves and 30 more minutes read "90/40 + 30", and
    // a third stage is appended in the same form.
    QString text = QStringLiteral("/%1 + %2").arg(c.stage1Moves).arg(c.stage2Minutes);
    if (c.stageCount >= 3)
        text += QStringLiteral("/%1 + %2").arg(c.stage2Moves).arg(c.stage3Minutes);
    return text;
}

} // namespace

QString controlSummary(StartingTime time1, StartingTime time2, int incrementSeconds, bool incrementOn,
                       const TimeControl &control)
{
    const bool same = time1.minutos == time2.minutos && time1.segundos == time2.segundos;
    QString times = same ? timeText(time1)
                               : QStringLiteral("Armagedón %1 contra %2").arg(timeText(time1), timeText(time2));
    // A stored increment counts as 0 while it is switched off.
    const int seconds = incrementOn ? incrementSeconds : 0;
    // Stages or unequal times take the credit after a comma, as in "90/40 + 30, +30 s"; the bare
    // "+30" of the short form would run into the minutes. Without a credit nothing is added here,
    // whereas the short form below says "5+0".
    if (control.stageCount > 1 || !same) {
        QString text = times;
        if (control.stageCount > 1)
            text += stagesText(control);
        if (seconds != 0)
            text += creditAfterStages(control.delayMode, seconds);
        return text;
    }
    if (seconds == 0)
        return times + QStringLiteral("+0");
    switch (control.delayMode) {
    case DelayMode::Fischer: return times + QStringLiteral("%1%2").arg(seconds < 0 ? "" : "+").arg(seconds);
    case DelayMode::Bronstein: return times + QStringLiteral("+%1 Bronstein").arg(seconds);
    case DelayMode::SimpleDelay: return times + QStringLiteral(" + retardo %1 s").arg(seconds);
    case DelayMode::None: break;
    }
    // Reached with seconds set but no delay mode: the time stands alone, without "+0".
    return times;
}

QString controlSummary(const ClockState &state)
{
    // Uses the configured starting times, not the running counters, so the summary does not change
    // as the clocks run down.
    return controlSummary(state.aplicado1, state.aplicado2, state.incremento, state.conIncremento == 1,
                          state.control);
}

QString statusLine(const QString &summary, const QString &progress, bool paused)
{
    const QString line = summary + QStringLiteral(" · ") + progress;
    return paused ? QStringLiteral("En pausa · ") + line : line;
}
