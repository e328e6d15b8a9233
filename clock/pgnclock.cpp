// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgnclock.h"

#include "setup.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// Writes a game's clock data in PGN notation and merges recorded move times into an existing PGN.
// mergeClockTimes reduces the record to the moves that still stand, has readPgn find where each
// main-line move ends, and, when both counts agree, copies the text piece by piece with a comment
// after each move. readPgn checks structure, not chess: it knows tags, comments, variations, NAGs
// and results, but not whether a move is legal. Positions are offsets into the unchanged input, so
// the PGN must not be edited between reading and merging. Errors come back as text for the user.
QString translate(const char *text)
{
    return QCoreApplication::translate("PgnClock", text);
}

QString stageIncrement(const StageTiming &timing)
{
    if (timing.mode == DelayMode::None || timing.seconds <= 0)
        return {};
    return u'+' + QString::number(timing.seconds);
}

bool isBlank(QChar c)
{
    return c.isSpace();
}

// Where a token of the movetext ends: at a blank or a character that starts
// something else.
bool endsToken(QChar c)
{
    // These characters open or close something even without a blank before them, so "e4{good}"
    // gives the token "e4" and then a comment.
    return isBlank(c) || c == u'{' || c == u'}' || c == u'(' || c == u')' || c == u';' || c == u'[' || c == u']'
        || c == u'$';
}

bool isResult(QStringView token)
{
    return token == u"1-0" || token == u"0-1" || token == u"1/2-1/2" || token == u"*";
}

QString quoted(QString value)
{
    // Backslashes first, or those added before the quotes would be doubled in turn.
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'"', QStringLiteral("\\\""));
    return u'"' + value + u'"';
}

// What a reading of the PGN found: the tags present, where the last ends,
// and where each main-line move's times go.
struct PgnReading
{
    QString error;
    QStringList tags;
    qsizetype lastTagEnd = -1;
    std::vector<qsizetype> moveEnds;
};

PgnReading readPgn(const QString &text)
{
    PgnReading reading;
    const qsizetype n = text.size();
    qsizetype i = 0;
    bool inTags = true;
    bool ended = false; // the game's result was read
    int depth = 0;
    const auto fail = [&reading](const QString &error) {
        reading.error = error;
        return reading;
    };
    while (i < n) {
        const QChar c = text.at(i);
        if (isBlank(c)) {
            ++i;
            continue;
        }
        // A percent sign hides the rest of its line only in the first column; elsewhere it is an
        // ordinary character of a token.
        const bool lineStart = i == 0 || text.at(i - 1) == u'\n';
        if (c == u'%' && lineStart) { // an escaped line
            while (i < n && text.at(i) != u'\n')
                ++i;
            continue;
        }
        // After the result only blanks and escaped lines may follow. Anything else, even a
        // comment, is refused, as it can't be told here from the start of a second game.
        if (ended)
            return fail(translate("El archivo tiene más de una partida; abra uno con una sola."));
        if (c == u'[') {
            if (!inTags)
                return fail(translate("Hay una etiqueta entre las jugadas."));
            qsizetype j = i + 1;
            while (j < n && (text.at(j).isLetterOrNumber() || text.at(j) == u'_'))
                ++j;
            const QString name = text.mid(i + 1, j - i - 1);
            bool inQuote = false;
            // A closing bracket inside quotes belongs to the value, as in [Event "Cup [A]"], and a
            // backslash there skips the next character so that an escaped quote doesn't end the
            // value.
            while (j < n && (inQuote || text.at(j) != u']')) {
                if (text.at(j) == u'\\' && inQuote)
                    ++j;
                else if (text.at(j) == u'"')
                    inQuote = !inQuote;
                ++j;
            }
            // j can pass the end by one when the text stops after a backslash, hence >= and not
            // ==.
            if (j >= n || name.isEmpty())
                return fail(translate("Una etiqueta no se cierra."));
            reading.tags.append(name);
            reading.lastTagEnd = j + 1;
            i = j + 1;
            continue;
        }
        // From the first thing that is not a tag the movetext has begun, and a later tag is an
        // error.
        inTags = false;
        if (c == u'{') {
            // Comments don't nest: the first closing brace ends one, whatever it holds.
            const qsizetype close = text.indexOf(u'}', i + 1);
            if (close < 0)
                return fail(translate("Un comentario no se cierra."));
            i = close + 1;
        } else if (c == u';') {
            while (i < n && text.at(i) != u'\n')
                ++i;
        } else if (c == u'(') {
            ++depth;
            ++i;
        } else if (c == u')') {
            // Checked at once, so that ")(" is refused although its brackets balance in the end.
            if (--depth < 0)
                return fail(translate("Se cierra una variante que no se abrió."));
            ++i;
        } else if (c == u'$') {
            ++i;
            while (i < n && text.at(i).isDigit())
                ++i;
        } else if (c == u'}' || c == u']') {
            return fail(translate("Hay un «%1» de más.").arg(c));
        } else {
            // The characters that end a token have all been dealt with above, so the token has at
            // least one character and the loop moves on.
            qsizetype j = i;
            while (j < n && !endsToken(text.at(j)))
                ++j;
            QStringView token = QStringView(text).mid(i, j - i);
            // A result inside a variation ends only that line of play, not the game, so it counts
            // at depth 0 alone.
            if (depth == 0 && isResult(token)) {
                ended = true;
                i = j;
                continue;
            }
            // A move number, "12." or "12...", perhaps with its move after it.
            qsizetype k = 0;
            while (k < token.size() && token.at(k).isDigit())
                ++k;
            // "12.e4" becomes "e4" and "12..." becomes empty. "0-0" has no dot after its digit, so
            // it stays whole and counts as a move.
            if (k > 0 && k < token.size() && token.at(k) == u'.') {
                while (k < token.size() && token.at(k) == u'.')
                    ++k;
                token = token.mid(k);
            } else if (k == token.size()) {
                token = {}; // a bare number, "12" before its dots
            }
            // Moves inside variations are read but not counted, as the record holds only what was
            // played on the clock.
            if (!token.isEmpty() && depth == 0) {
                // The times go after the move and the NAGs that follow it.
                qsizetype end = j;
                qsizetype m = j;
                while (m < n) {
                    while (m < n && isBlank(text.at(m)))
                        ++m;
                    if (m >= n || text.at(m) != u'$')
                        break;
                    ++m;
                    while (m < n && text.at(m).isDigit())
                        ++m;
                    // The end moves only past a complete NAG: for "e4 $1 $3 e5" it lies after
                    // "$3", and the blanks before "e5" stay outside. The main loop goes on from
                    // the move itself and steps over the NAGs again.
                    end = m;
                }
                reading.moveEnds.push_back(end);
            }
            i = j;
        }
    }
    if (depth != 0)
        return fail(translate("Una variante no se cierra."));
    return reading;
}

} // namespace

QString pgnTimeControl(const Setup &setup)
{
    const TimingMethod method = methodOf(setup);
    // Taken from player 1's time alone, so with unequal times the tag gives player 1's.
    const int base = setup.time1.minutos * 60 + setup.time1.segundos;
    switch (method.overtime) {
    case Overtime::CountUp:
        return QStringLiteral("-");
    case Overtime::ByoYomi:
    case Overtime::Canadian:
        // Periods have no form among those written here, so the control is given as unknown rather
        // than as main time only.
        return QStringLiteral("?");
    case Overtime::Hourglass:
        return u'*' + QString::number(base);
    case Overtime::None:
        break;
    }
    const TimeControl &stages = method.stages;
    QString first = QString::number(base) + stageIncrement(method.stageTiming[0]);
    if (stages.stageCount <= 1)
        return first;
    const QString second = QString::number(stages.stage2Minutes * 60) + stageIncrement(method.stageTiming[1]);
    // Each stage but the last has its number of moves in front. 40 moves in 90 minutes and then 30
    // minutes, without increments, give "40/5400:1800".
    const QString opening = QString::number(stages.stage1Moves) + u'/' + first + u':';
    if (stages.stageCount == 2)
        return opening + second;
    return opening + QString::number(stages.stage2Moves) + u'/' + second + u':'
        + QString::number(stages.stage3Minutes * 60) + stageIncrement(method.stageTiming[2]);
}

QString pgnClockText(int hundredths)
{
    // Whole seconds, rounded down, and never below zero: 17199 hundredths are 171 seconds and give
    // "0:02:51".
    const int seconds = qMax(0, hundredths) / 100;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

std::vector<RecordRow> standingMoves(const std::vector<RecordRow> &record)
{
    std::vector<RecordRow> moves;
    for (const RecordRow &row : record) {
        if (row.event == RecordEvent::Move) {
            moves.push_back(row);
        } else if (row.event == RecordEvent::Undo && row.number > 0) {
            // The undone move is the player's latest with that number.
            for (auto m = moves.rbegin(); m != moves.rend(); ++m) {
                if (m->player == row.player && m->number == row.number) {
                    // A reverse iterator's base() points one element further on, so next(m).base()
                    // is the element m itself. The erase invalidates the iterators, which is why
                    // the loop stops here.
                    moves.erase(std::next(m).base());
                    break;
                }
            }
        }
    }
    return moves;
}

int firstMover(const std::vector<RecordRow> &record)
{
    const std::vector<RecordRow> moves = standingMoves(record);
    return moves.empty() ? 0 : moves.front().player;
}

PgnMerge mergeClockTimes(const QString &pgn, const std::vector<RecordRow> &record, const PgnTags &tags)
{
    PgnMerge merge;
    const std::vector<RecordRow> moves = standingMoves(record);
    // Both counts are filled in before any refusal, so the caller has them either way; after a
    // reading error pgnMoves covers only the part read.
    merge.recordMoves = int(moves.size());
    const PgnReading reading = readPgn(pgn);
    merge.pgnMoves = int(reading.moveEnds.size());
    if (!reading.error.isEmpty()) {
        merge.message = translate("No se puede leer el PGN: %1 No se ha escrito nada.").arg(reading.error);
        return merge;
    }
    // Moves are paired by order alone, so a different count would put times on the wrong moves.
    // The equality also keeps the index into moveEnds within range below.
    if (merge.pgnMoves != merge.recordMoves) {
        merge.message = translate("Jugadas del PGN: %1. Jugadas del registro de la partida: %2. Tienen que ser "
                                  "las mismas; no se ha escrito nada.")
                            .arg(merge.pgnMoves)
                            .arg(merge.recordMoves);
        return merge;
    }
    // The added tags use the line ending already found in the PGN, so the two kinds aren't mixed.
    const QString newline = pgn.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QString added;
    const auto addTag = [&](const QString &name, const QString &value) {
        // A tag already present is kept with its value, even where the game says otherwise.
        if (!reading.tags.contains(name))
            added += newline + u'[' + name + u' ' + quoted(value) + u']';
    };
    addTag(QStringLiteral("White"), tags.white);
    addTag(QStringLiteral("Black"), tags.black);
    addTag(QStringLiteral("TimeControl"), tags.timeControl);

    QString &out = merge.text;
    qsizetype from = 0;
    if (reading.lastTagEnd >= 0) {
        out += pgn.left(reading.lastTagEnd);
        out += added;
        from = reading.lastTagEnd;
    } else if (!added.isEmpty()) {
        // Without tags the new ones open the text: the line break before the first is dropped, and
        // two follow the last to leave the blank line before the moves.
        out += added.mid(newline.size()) + newline + newline;
    }
    for (std::size_t m = 0; m < moves.size(); ++m) {
        const qsizetype at = reading.moveEnds[m];
        // Copies from the last insertion up to this move's end, so the comments, variations and
        // spacing of the original pass through as they were.
        out += QStringView(pgn).mid(from, at - from);
        out += QStringLiteral(" {[%clk %1] [%emt %2]}").arg(pgnClockText(moves[m].left), pgnClockText(moves[m].used));
        from = at;
    }
    // What follows the last move, such as the result, or the whole movetext when there are no
    // moves.
    out += QStringView(pgn).mid(from);
    merge.merged = true;
    return merge;
}
