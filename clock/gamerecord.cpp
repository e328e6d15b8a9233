// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamerecord.h"

#include <cstdlib>

QString secondsText(int hundredths)
{
    const int magnitude = std::abs(hundredths);
    return (hundredths < 0 ? QStringLiteral("-") : QString())
           + QString::number(magnitude / 100) + u'.' + QString::number(magnitude % 100).rightJustified(2, u'0');
}

QStringList recordHeader()
{
    return {QStringLiteral("Jugada"), QStringLiteral("Jugador"), QStringLiteral("Tiempo de la jugada (s)"),
            QStringLiteral("Tiempo restante (s)"), QStringLiteral("Incremento o retardo (s)")};
}

QStringList recordCells(const MoveRecord &row)
{
    return {QString::number(row.number), QString::number(row.player), secondsText(row.used), secondsText(row.left),
            secondsText(row.credit)};
}

namespace {

QString table(const std::vector<MoveRecord> &record, QChar separator, const QString &lineEnd)
{
    QString text = recordHeader().join(separator) + lineEnd;
    for (const MoveRecord &row : record)
        text += recordCells(row).join(separator) + lineEnd;
    return text;
}

} // namespace

QString recordCsv(const std::vector<MoveRecord> &record)
{
    return table(record, u',', QStringLiteral("\r\n"));
}

QString recordPlainText(const std::vector<MoveRecord> &record)
{
    return table(record, u'\t', QStringLiteral("\n"));
}
