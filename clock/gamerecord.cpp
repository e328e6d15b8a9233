// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamerecord.h"

#include <cstdlib>

QString secondsText(int hundredths, const QString &decimalMark)
{
    const int magnitude = std::abs(hundredths);
    return (hundredths < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + decimalMark
           + QString::number(magnitude % 100).rightJustified(2, u'0');
}

QString clockTimeText(int hundredths)
{
    const int magnitude = std::abs(hundredths);
    const int seconds = magnitude / 100;
    return (hundredths < 0 ? QStringLiteral("-") : QString()) + QString::number(seconds / 60) + u':'
           + QString::number(seconds % 60).rightJustified(2, u'0') + u','
           + QString::number(magnitude % 100).rightJustified(2, u'0');
}

QStringList recordHeader()
{
    return {QStringLiteral("Jugada"), QStringLiteral("Jugador"), QStringLiteral("Tiempo de la jugada (s)"),
            QStringLiteral("Tiempo restante (s)"), QStringLiteral("Incremento o retardo (s)")};
}

QStringList recordCells(const MoveRecord &row, const PlayerNames &names, const QLocale &locale)
{
    const QString mark = locale.decimalPoint();
    const QString name = row.player == 1 || row.player == 2 ? names[std::size_t(row.player - 1)]
                                                            : QString::number(row.player);
    return {QString::number(row.number), name, secondsText(row.used, mark), secondsText(row.left, mark),
            secondsText(row.credit, mark)};
}

namespace {

// RFC 4180: a field holding any of `special` goes between quotes, its
// quotes doubled.
QString quoted(const QString &field, const QString &special)
{
    for (const QChar c : special) {
        if (field.contains(c))
            return u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
    }
    return field;
}

// Texts (the header, a name) are quoted when they hold any of `special`;
// the numbers, whose decimal comma is no separator, only when they hold the
// separator, which they never do.
QString table(const std::vector<MoveRecord> &record, const PlayerNames &names, const QLocale &locale,
              const QString &separator, const QString &special, const QString &lineEnd)
{
    const auto line = [&](const QStringList &cells, bool allText) {
        QStringList fields;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            const bool text = allText || c == 1;
            fields << quoted(cells[c], text ? special : separator + QStringLiteral("\"\r\n"));
        }
        return fields.join(separator) + lineEnd;
    };
    QString text = line(recordHeader(), true);
    for (const MoveRecord &row : record)
        text += line(recordCells(row, names, locale), false);
    return text;
}

} // namespace

QString recordCsv(const std::vector<MoveRecord> &record, const PlayerNames &names, const QLocale &locale)
{
    const QString separator = locale.decimalPoint() == QStringLiteral(",") ? QStringLiteral(";") : QStringLiteral(",");
    return table(record, names, locale, separator, QStringLiteral(",;\"\r\n"), QStringLiteral("\r\n"));
}

QString recordPlainText(const std::vector<MoveRecord> &record, const PlayerNames &names, const QLocale &locale)
{
    return table(record, names, locale, QStringLiteral("\t"), QStringLiteral("\t\"\r\n"), QStringLiteral("\n"));
}
