// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamerecord.h"

#include <QCoreApplication>

#include <cstdlib>

// Decides the titles only, from the method's overtime first: stages are looked at only when there
// is no overtime. A game with two stages and byo-yomi therefore titles its added column as a
// period, though stage minutes may be summed there too.
RecordLayout recordLayout(const ClockState &state)
{
    RecordLayout layout;
    switch (state.method.overtime) {
    case Overtime::CountUp:
        layout.countsUp = true;
        break;
    case Overtime::ByoYomi:
    case Overtime::Canadian:
        layout.added = RecordLayout::Added::Period;
        break;
    case Overtime::Hourglass:
        layout.added = RecordLayout::Added::Gained;
        break;
    case Overtime::None:
        // With a single stage the layout keeps its default for the added column.
        if (state.control.stageCount > 1)
            layout.added = RecordLayout::Added::StageMinutes;
        break;
    }
    return layout;
}

namespace {
// The texts are marked with QT_TRANSLATE_NOOP where they are written, so the
// catalogue finds them.
QString translated(const char *text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP markers, which only mark a text and
    // translate nothing. On a mismatch the lookup finds no entry and gives back the source text.
    return QCoreApplication::translate("GameRecord", text);
}
} // namespace

QString recordColumnTitle(RecordColumn column, const RecordLayout &layout)
{
    switch (column) {
    case RecordColumn::Number: return translated(QT_TRANSLATE_NOOP("GameRecord", "Jugada"));
    case RecordColumn::Player: return translated(QT_TRANSLATE_NOOP("GameRecord", "Jugador"));
    case RecordColumn::Event: return translated(QT_TRANSLATE_NOOP("GameRecord", "Suceso"));
    case RecordColumn::Before:
        // In a count-up game the row's times are times used, not times left, so this title and the
        // one of the Left column change together.
        return layout.countsUp ? translated(QT_TRANSLATE_NOOP("GameRecord", "Tiempo usado antes")) : translated(QT_TRANSLATE_NOOP("GameRecord", "Tiempo anterior"));
    case RecordColumn::Used: return translated(QT_TRANSLATE_NOOP("GameRecord", "Tiempo de la jugada"));
    case RecordColumn::Credit: return translated(QT_TRANSLATE_NOOP("GameRecord", "Incremento o retardo"));
    case RecordColumn::Added:
        switch (layout.added) {
        case RecordLayout::Added::StageMinutes: return translated(QT_TRANSLATE_NOOP("GameRecord", "Minutos de etapa"));
        case RecordLayout::Added::Period: return translated(QT_TRANSLATE_NOOP("GameRecord", "Periodo"));
        case RecordLayout::Added::Gained: return translated(QT_TRANSLATE_NOOP("GameRecord", "Ganado del rival"));
        // Leaves the inner switch for the general title below it.
        case RecordLayout::Added::Other: break;
        }
        return translated(QT_TRANSLATE_NOOP("GameRecord", "Otros cambios"));
    case RecordColumn::Left: return layout.countsUp ? translated(QT_TRANSLATE_NOOP("GameRecord", "Tiempo usado")) : translated(QT_TRANSLATE_NOOP("GameRecord", "Tiempo restante"));
    case RecordColumn::Correction: return translated(QT_TRANSLATE_NOOP("GameRecord", "Corrección"));
    // Count is the number of columns, not a column; it ends in the empty title.
    case RecordColumn::Count: break;
    }
    return {};
}

QString recordEventText(RecordEvent event)
{
    switch (event) {
    case RecordEvent::Move: return translated(QT_TRANSLATE_NOOP("GameRecord", "Jugada"));
    case RecordEvent::Undo: return translated(QT_TRANSLATE_NOOP("GameRecord", "Jugada deshecha"));
    case RecordEvent::Adjustment: return translated(QT_TRANSLATE_NOOP("GameRecord", "Ajuste de tiempo"));
    case RecordEvent::PeriodUsedUp: return translated(QT_TRANSLATE_NOOP("GameRecord", "Periodo agotado"));
    case RecordEvent::PeriodStarted: return translated(QT_TRANSLATE_NOOP("GameRecord", "Nuevo periodo"));
    case RecordEvent::FlagFall: return translated(QT_TRANSLATE_NOOP("GameRecord", "Bandera"));
    case RecordEvent::End: return translated(QT_TRANSLATE_NOOP("GameRecord", "Fin de la partida"));
    }
    return {};
}

namespace {

// A move, the unfinished one of a flag fall, and an undone move taken back
// show their time and credit.
bool showsMoveTime(const RecordRow &row)
{
    // An undo with number 0 took back the starting press, which completed no move, so it has no
    // time to show.
    return row.event == RecordEvent::Move || row.event == RecordEvent::FlagFall
           || (row.event == RecordEvent::Undo && row.number > 0);
}

} // namespace

// The cells must keep the order of RecordColumn: sheet() writes the titles by column number and
// inserts its seconds at a place counted from Left. A cell added or moved here needs the same
// change there.
QStringList recordCells(const RecordRow &row, const PlayerNames &names)
{
    // A player other than 1 or 2 is shown as a number, which also keeps the index inside the
    // array.
    const QString name = row.player == 1 || row.player == 2 ? names[std::size_t(row.player - 1)]
                                                            : QString::number(row.player);
    const bool timed = showsMoveTime(row);
    const auto time = [](int hundredths) { return clockTimeText(hundredths); };
    // Puts a plus before gains only; zero and negative amounts go to clockTimeText() as they are.
    const auto signedTime = [](int hundredths) {
        return hundredths > 0 ? u'+' + clockTimeText(hundredths) : clockTimeText(hundredths);
    };
    // A zero in added or correction leaves the cell blank, while a zero time or credit of a timed
    // row is still written, so a move without increment differs from a row that has no move time.
    return {row.event == RecordEvent::End ? QString() : QString::number(row.number),
            name,
            recordEventText(row.event),
            time(row.before),
            timed ? time(row.used) : QString(),
            timed ? time(row.credit) : QString(),
            row.added != 0 ? signedTime(row.added) : QString(),
            time(row.left),
            row.correction != 0 ? signedTime(row.correction) : QString()};
}

// Searches from the newest row back, so the last End row with a valid player decides. Its player
// is the winner, and 2 - player is the loser's index: winner 1 gives names[1], winner 2 gives
// names[0]. Both names go into one arg() call, so a "%2" inside the first name is not taken for a
// placeholder.
QString recordResult(const std::vector<RecordRow> &record, const PlayerNames &names)
{
    for (auto row = record.rbegin(); row != record.rend(); ++row) {
        if (row->event == RecordEvent::End && (row->player == 1 || row->player == 2))
            return translated(QT_TRANSLATE_NOOP("GameRecord", "Gana %1 (bandera de %2)"))
                .arg(names[std::size_t(row->player - 1)], names[std::size_t(2 - row->player)]);
    }
    // Also the answer for an empty record.
    return translated(QT_TRANSLATE_NOOP("GameRecord", "En juego"));
}

// Each line is a label and its value. An invalid start leaves its value empty but keeps the line,
// so the sheet has the same lines above its table in every case.
QList<QStringList> recordSheetHeader(const std::vector<RecordRow> &record, const RecordSheet &sheet)
{
    return {{translated(QT_TRANSLATE_NOOP("GameRecord", "Inicio")), sheet.started.isValid() ? sheet.started.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                                                           : QString()},
            {translated(QT_TRANSLATE_NOOP("GameRecord", "Control de tiempo")), sheet.control},
            {translated(QT_TRANSLATE_NOOP("GameRecord", "Jugador 1")), sheet.names[0]},
            {translated(QT_TRANSLATE_NOOP("GameRecord", "Jugador 2")), sheet.names[1]},
            {translated(QT_TRANSLATE_NOOP("GameRecord", "Resultado")), recordResult(record, sheet.names)}};
}

namespace {

// RFC 4180: a field holding any of `special` goes between quotes, its
// quotes doubled.
QString quoted(const QString &field, const QString &special)
{
    // One special character is enough to quote the whole field: a"b becomes "a""b". The
    // replacement works on a copy, since replace() changes the string it is called on.
    for (const QChar c : special) {
        if (field.contains(c))
            return u'"' + QString(field).replace(u'"', QStringLiteral("\"\"")) + u'"';
    }
    return field;
}

QString sheet(const std::vector<RecordRow> &record, const RecordSheet &info, const QLocale &locale,
              const QString &separator, const QString &lineEnd)
{
    // The separator in use counts as special, so a name holding a semicolon is quoted in a file
    // separated by semicolons but not in one separated by tabs.
    const QString special = separator + QStringLiteral("\"\r\n");
    const auto line = [&](const QStringList &cells) {
        QStringList fields;
        for (const QString &cell : cells)
            fields << quoted(cell, special);
        return fields.join(separator) + lineEnd;
    };
    QString text;
    for (const QStringList &header : recordSheetHeader(record, info))
        text += line(header);
    // An empty line parts the header from the table.
    text += lineEnd;
    // The columns up to the time left, the two in seconds, then those that
    // came after them.
    constexpr int kBeforeSeconds = int(RecordColumn::Left) + 1;
    QStringList titles;
    for (int c = 0; c < int(RecordColumn::Count); ++c)
        titles << recordColumnTitle(RecordColumn(c), info.layout);
    // Looked up once, then filled with each title, so a translation may place the unit
    // differently.
    const QString inSeconds = QCoreApplication::translate("GameRecord", "%1 (s)");
    // Both inserts use the same place, so the second pushes the first to the right: Left goes in
    // first and ends up after Used.
    titles.insert(kBeforeSeconds, inSeconds.arg(recordColumnTitle(RecordColumn::Left, info.layout)));
    titles.insert(kBeforeSeconds, inSeconds.arg(recordColumnTitle(RecordColumn::Used, info.layout)));
    text += line(titles);
    const QString mark = locale.decimalPoint();
    for (const RecordRow &row : record) {
        QStringList cells = recordCells(row, info.names);
        // The same two inserts in the same order as for the titles; changing one pair alone would
        // put values under the wrong heading.
        cells.insert(kBeforeSeconds, secondsText(row.left, mark));
        // The test recordCells() uses for the time, so both forms of it are filled or blank
        // together.
        cells.insert(kBeforeSeconds, showsMoveTime(row) ? secondsText(row.used, mark) : QString());
        text += line(cells);
    }
    return text;
}

} // namespace

QString recordCsv(const std::vector<RecordRow> &record, const RecordSheet &info, const QLocale &locale)
{
    // Where the decimal mark is a comma, a comma separator would also occur inside the seconds and
    // force quotes around them; with the semicolon, 12,50 stays a plain field.
    const QString separator = locale.decimalPoint() == QStringLiteral(",") ? QStringLiteral(";") : QStringLiteral(",");
    // The leading U+FEFF is a byte order mark, by which spreadsheet programs recognise the text as
    // UTF-8 once it is saved in that encoding.
    return QChar(0xFEFF) + sheet(record, info, locale, separator, QStringLiteral("\r\n"));
}

QString recordPlainText(const std::vector<RecordRow> &record, const RecordSheet &info, const QLocale &locale)
{
    // Same table and quoting rules as the CSV, without the byte order mark; the seconds still use
    // the locale's decimal mark.
    return sheet(record, info, locale, QStringLiteral("\t"), QStringLiteral("\n"));
}
