// SPDX-License-Identifier: GPL-3.0-or-later
#include "sidestatus.h"

#include "progress.h"
#include "timingmethod.h"

#include "timetext.h"

#include <QCoreApplication>

namespace {

// Turns one side's state into the short translated texts shown beside its clock. overtimeLine
// picks its wording from the method and from inPeriod, taking the counts from that side's
// PlayerTiming. The key, name and result texts depend on their arguments alone, and resultLine
// goes through playerName so that unnamed players still get a label.
QString tr(const char *text, int n = -1)
{
    return QCoreApplication::translate("SideStatus", text, nullptr, n);
}

QString minutesSeconds(int hundredths)
{
    // Whole seconds, rounded down: 28699 hundredths are passed on as 286.
    return minutesSecondsText(hundredths / 100);
}

const PlayerTiming &timing(const ClockState &state, int n)
{
    return state.game.timing[std::size_t(n - 1)];
}

} // namespace

QString overtimeLine(const ClockState &state, int n)
{
    const TimingMethod &method = state.method;
    const PlayerTiming &player = timing(state, n);
    const bool period = inPeriod(state, n);
    switch (method.overtime) {
    case Overtime::ByoYomi: {
        const QString periods = minutesSeconds(periodHundredths(method));
        return period ? tr("Periodo · Byo-yomi %1 × %2").arg(player.periodsLeft).arg(periods)
                      : tr("Tiempo principal · Byo-yomi %1 × %2").arg(player.periodsLeft).arg(periods);
    }
    case Overtime::Canadian:
        return period ? tr("Periodo · Canadiense %1 en %2").arg(player.movesLeft).arg(minutesSeconds(player.periodLeft))
                      : tr("Tiempo principal · Canadiense %1 en %2")
                            .arg(player.movesLeft)
                            .arg(minutesSeconds(periodHundredths(method)));
    case Overtime::None:
    case Overtime::Hourglass:
    case Overtime::CountUp:
        break;
    }
    return {};
}

QString keyCaption(char16_t c)
{
    // Tested first, since the character 0 would otherwise become a one-character string.
    if (c == 0)
        return tr("ninguna");
    if (QChar(c).isSpace())
        return tr("Espacio");
    return QString(QChar(c));
}

QString playerName(const QString &text, int n)
{
    // Trimming before the test makes a name of blanks alone count as empty.
    const QString name = text.trimmed();
    return name.isEmpty() ? tr("Jugador %1").arg(n) : name;
}

QString resultLine(int fallen, const QString &name1, const QString &name2)
{
    // Keeps both indices below within the two names.
    if (fallen != 1 && fallen != 2)
        return {};
    const QString names[] = {playerName(name1, 1), playerName(name2, 2)};
    // For fallen 2 the indices are 1 and 0. Passing both names to one arg call keeps a "%2" inside
    // a name from being replaced.
    return tr("Bandera de %1: gana %2").arg(names[fallen - 1], names[2 - fallen]);
}
