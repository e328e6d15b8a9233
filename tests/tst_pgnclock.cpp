// SPDX-License-Identifier: GPL-3.0-or-later
// The game's times in a PGN: the time control in PGN's form, the times as
// h:mm:ss, and real games with comments, variations, NAGs and results
// merged with the record of a real game, read back by pgn-extract.
#include "clocktestkit.h"
#include "feedgame.h"
#include "game.h"
#include "pgnclock.h"
#include "setup.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Lets a Setup be a column of a data table, which timeControls_data fills and timeControls
// fetches.
Q_DECLARE_METATYPE(Setup)

namespace {

// h:mm:ss of whole seconds, by the test's own arithmetic.
QString hms(int hundredths)
{
    // Hundredths are cut off, not rounded. The digits are then taken one by one, so no zero
    // padding is needed: 17199 gives 171 s, and so 0:02:51.
    const int s = hundredths / 100;
    return u"%1:%2%3:%4%5"_s.arg(s / 3600).arg(s / 600 % 6).arg(s / 60 % 10).arg(s % 60 / 10).arg(s % 10);
}

// The three games, legal move by move.
const QString kOpera = uR"([Event "Paris"]
[Site "Paris FRA"]
[Date "1858.??.??"]
[Result "1-0"]

1. e4 e5 2. Nf3 d6 3. d4 Bg4 4. dxe5 Bxf3 $2 {Mejor es} (4... dxe5 5. Qxd8+ Kxd8)
5. Qxf3 dxe5 6. Bc4 Nf6 7. Qb3 Qe7 8. Nc3 c6 9. Bg5 b5 $6 10. Nxb5 cxb5 11.
Bxb5+ Nbd7 12. O-O-O Rd8 13. Rxd7 Rxd7 14. Rd1 Qe6 15. Bxd7+ Nxd7 16. Qb8+ $1
Nxb8 17. Rd8# 1-0
)"_s;
// Seven plies in the main line. The variation holds moves and a comment of its own, and none of
// its moves may take a time from the record.
const QString kScholar = uR"([Event "Club"]
[White "Ana"]
[Black "Luis"]
[Result "1-0"]

1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6?? $4 (3... g6 4. Qf3 {y el caballo} Nf6) 4. Qxf7# 1-0
)"_s;
// No tag section and no blank line, CRLF line ends and no space after the move numbers: six plies
// that the merge must read just the same.
const QString kNoTags = u"1.d4 d5 2.c4 e6 {Gambito de dama rehusado}\r\n3.Nc3 Nf6 1/2-1/2\r\n"_s;

// Entry i of both lists belongs to ply i + 1, and the texts are in the form the merged PGN must
// show.
struct Played
{
    std::vector<RecordRow> record;
    QStringList clocks, spent; // the model's %clk and %emt of each move
};

// Plays `plies` moves on a real game of 3 minutes and `increment`; with
// `undoAt`, that move is pressed, taken back and made again.
Played play(int plies, int increment, int undoAt)
{
    Game game;
    feedgame::setUp(game, 180, increment);
    game.pressButton(1); // the starting press: player 2 has White
    Played played;
    // Hundredths left, indexed by player; entry 0 is unused. Player 1 begins one increment ahead
    // because of the starting press. With 5 s, White's first move uses 77 and leaves 18000 + 500 -
    // 77 = 18423, or 0:03:04.
    int left[3] = {0, 18000 + increment * 100, 18000};
    for (int ply = 1; ply <= plies; ++ply) {
        const int side = game.runningSide();
        // From 40 to 339 hundredths, different for each ply of these short games, so a time given
        // to the wrong move tends to show. Even 17 moves at the most use under 58 s of the 180, so
        // no clock runs out.
        const int used = 40 + (ply * 37) % 300;
        // The time is spent on the first try, and the move is made again with 0 more. The
        // arithmetic below skips this ply, so the expected texts are rebuilt from the record after
        // the loop. With undoAt 0 no ply matches, as they count from 1.
        if (ply == undoAt) {
            feedgame::move(game, used);
            game.pause();
            game.undo();
            game.resume();
        }
        feedgame::move(game, ply == undoAt ? 0 : used);
        if (ply != undoAt) {
            left[side] += increment * 100 - used;
            played.clocks.append(hms(left[side]));
            played.spent.append(hms(used));
        }
    }
    played.record = game.record();
    if (undoAt > 0) {
        // The undone move stands as made again: its times as the record has them.
        played.clocks.clear();
        played.spent.clear();
        // One row for each move still standing, so the lists keep one entry per ply although the
        // record also went through an undo.
        for (const RecordRow &row : kit::standingMoves(played.record)) {
            played.clocks.append(hms(row.left));
            played.spent.append(hms(row.used));
        }
    }
    return played;
}

QString pgnExtract()
{
    // Only the two folders given are searched, not PATH. An empty result means the program was not
    // found, and realGames then skips its last part.
    QString program = QStandardPaths::findExecutable(u"pgn-extract"_s, {u"/usr/games"_s, u"/usr/bin"_s});
    return program;
}

} // namespace

// Each slot ending in _data fills the table over which QTest runs the slot of the same name. The
// first two pairs check single texts; the others play a real game with play(), merge its record
// into a PGN and expect either the whole text with its times or a refusal with no text at all.
class TestPgnClock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clockTexts_data()
    {
        QTest::addColumn<int>("hundredths");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0 << u"0:00:00"_s;
        QTest::newRow("hundredths cut off") << 17199 << u"0:02:51"_s;
        QTest::newRow("an hour") << 360000 << u"1:00:00"_s;
        // 15359 s and 99 hundredths: 4 h are 14400 s, and the 959 s left are 15:59.
        QTest::newRow("largest clock") << (255 * 60 + 59) * 100 + 99 << u"4:15:59"_s;
    }
    void clockTexts()
    {
        QFETCH(int, hundredths);
        QTEST(pgnClockText(hundredths), "text");
    }

    void timeControls_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("text");
        Setup blitz;
        blitz.time1 = blitz.time2 = {3, 0};
        blitz.increment = 2;
        blitz.incrementOn = true;
        QTest::newRow("3 min + 2 s") << blitz << u"180+2"_s;
        // The increment of 2 s stays set but is switched off, so it must not appear in the text.
        Setup plain = blitz;
        plain.incrementOn = false;
        QTest::newRow("no increment") << plain << u"180"_s;
        Setup classical;
        classical.time1 = classical.time2 = {90, 0};
        classical.increment = 30;
        classical.incrementOn = true;
        classical.control.stageCount = 2;
        classical.control.stage1Moves = 40;
        classical.control.stage2Minutes = 30;
        // 90 minutes are 5400 s for the first 40 moves, then 30 minutes are 1800 s for the rest;
        // the increment is repeated in each stage.
        QTest::newRow("two stages") << classical << u"40/5400+30:1800+30"_s;
        Setup three = classical;
        three.control.stageCount = 3;
        three.control.stage2Moves = 20;
        three.control.stage3Minutes = 15;
        QTest::newRow("three stages") << three << u"40/5400+30:20/1800+30:900+30"_s;
        Setup hourglass = plain;
        hourglass.method.overtime = Overtime::Hourglass;
        QTest::newRow("hourglass") << hourglass << u"*180"_s;
        Setup countUp = plain;
        countUp.method.overtime = Overtime::CountUp;
        // PGN writes "-" for no time control and, in the byo-yomi row below, "?" for one that is
        // unknown.
        QTest::newRow("count-up") << countUp << u"-"_s;
        Setup byoYomi = plain;
        byoYomi.method = kit::byoYomi(5, 30);
        QTest::newRow("byo-yomi") << byoYomi << u"?"_s;
    }
    void timeControls()
    {
        QFETCH(Setup, setup);
        QTEST(pgnTimeControl(setup), "text");
    }

    void realGames_data()
    {
        QTest::addColumn<QString>("pgn");
        QTest::addColumn<int>("plies");
        QTest::addColumn<int>("increment");
        QTest::addColumn<int>("undoAt");
        QTest::addColumn<QStringList>("kept"); // what must be there as it was
        // The kept texts also fix where the times go: after a move's NAG, before the result, and
        // never between a comment and the variation that follows it.
        QTest::newRow("the opera game: NAGs, a variation, a comment")
            << kOpera << 33 << 2 << 0
            << QStringList{u"$2 {[%clk"_s, u"{Mejor es} (4... dxe5 5. Qxd8+ Kxd8)"_s, u"b5 $6"_s, u"Rd8# {[%clk"_s,
                           u"[Site \"Paris FRA\"]"_s, u"]} 1-0\n"_s};
        QTest::newRow("scholar's mate: a line comment, a nested variation, an undo")
            << kScholar << 7 << 0 << 4
            << QStringList{u"(3... g6 4. Qf3 {y el caballo} Nf6)"_s, u"Nf6?? $4 {[%clk"_s,
                           u"[White \"Ana\"]"_s};
        QTest::newRow("no tags, CRLF, a draw") << kNoTags << 6 << 5 << 0
                                               << QStringList{u"{Gambito de dama rehusado}"_s, u"1/2-1/2\r\n"_s,
                                                              u"[TimeControl \"180+5\"]\r\n"_s};
    }
    void realGames()
    {
        QFETCH(QString, pgn);
        QFETCH(int, plies);
        QFETCH(int, increment);
        QFETCH(int, undoAt);
        QFETCH(QStringList, kept);
        const Played played = play(plies, increment, undoAt);
        QCOMPARE(int(kit::standingMoves(played.record).size()), plies);
        const PgnMerge merge = mergeClockTimes(pgn, played.record, {u"Blancas"_s, u"Negras"_s,
                                                                    u"180+%1"_s.arg(increment)});
        QVERIFY2(merge.merged, qPrintable(merge.message));
        for (const QString &text : kept)
            QVERIFY2(merge.text.contains(text), qPrintable(text + u" missing from\n"_s + merge.text));
        // Only the times were added: taking them out gives back the PGN
        // (with the tags it lacked).
        QString without = merge.text;
        // The pattern takes the space before the brace too, since the merge adds it along with the
        // times.
        without.remove(QRegularExpression(u" \\{\\[%clk [0-9:]+\\] \\[%emt [0-9:]+\\]\\}"_s));
        // Compared from the first blank line on, because the tags above it may have been added to.
        // The CRLF game has no "\n\n", so its whole text must be the end of the result.
        QVERIFY(without.endsWith(pgn.mid(pgn.indexOf(u"\n\n"_s) < 0 ? 0 : pgn.indexOf(u"\n\n"_s))));

        // Read back by an independent reader.
        const QString reader = pgnExtract();
        // qSkip only marks the row as skipped; the return is what leaves the slot. The checks
        // above have run by then.
        if (reader.isEmpty())
            return QTest::qSkip("pgn-extract is not installed (scripts/install-deps.sh installs it)",
                                __FILE__, __LINE__);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"partida.pgn"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(merge.text.toUtf8());
        // Closed before the reader starts, so that everything written is on disk for the other
        // process.
        file.close();
        QProcess process;
        // -V: the main line alone; -s: nothing said but the faults.
        process.start(reader, {u"-s"_s, u"-V"_s, path});
        QVERIFY(process.waitForFinished(30000));
        const QString errors = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(errors.trimmed().isEmpty(), qPrintable(errors));
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        QStringList clocks, spent;
        // Any white space is accepted between the parts, as the reader lays out the lines anew and
        // may break them there.
        const QRegularExpression times(u"\\[%clk\\s+([0-9:]+)\\]\\s+\\[%emt\\s+([0-9:]+)\\]"_s);
        for (auto match = times.globalMatch(out); match.hasNext();) {
            const auto m = match.next();
            clocks.append(m.captured(1));
            spent.append(m.captured(2));
        }
        // With the variations dropped there is one pair of times per ply, so a time missing,
        // doubled or out of order fails here.
        QCOMPARE(clocks, played.clocks);
        QCOMPARE(spent, played.spent);
        QVERIFY(out.contains(u"[TimeControl \"180+%1\"]"_s.arg(increment)));
        QCOMPARE(out.count(u"[Event "_s), 1);
    }

    // A rest-of-line comment is kept and what it holds is no move (the
    // reader above does not take these comments).
    void lineComment()
    {
        const Played played = play(2, 0, 0);
        const QString pgn = u"1. e4 ; 2. Nf3 Nc6 no son jugadas\ne5 *\n"_s;
        const PgnMerge merge = mergeClockTimes(pgn, played.record, {u"A"_s, u"B"_s, u"180"_s});
        QVERIFY2(merge.merged, qPrintable(merge.message));
        // The times must stand before the semicolon: after it they would be part of the comment,
        // which runs to the end of the line. The two moves named in it are not counted, or the
        // record of two plies would not match.
        QVERIFY(merge.text.endsWith(u"1. e4 {[%clk %1] [%emt %2]} ; 2. Nf3 Nc6 no son jugadas\ne5 {[%clk %3] [%emt %4]} *\n"_s
                                        .arg(played.clocks[0], played.spent[0], played.clocks[1], played.spent[1])));
    }

    void countsDiffer_data()
    {
        QTest::addColumn<int>("plies");
        QTest::newRow("fewer moves in the record") << 32;
        QTest::newRow("more moves in the record") << 34;
    }
    void countsDiffer()
    {
        QFETCH(int, plies);
        const Played played = play(plies, 0, 0);
        const PgnMerge merge = mergeClockTimes(kOpera, played.record, {});
        QVERIFY(!merge.merged);
        QVERIFY(merge.text.isEmpty());
        // The main line's 33 plies alone; the three moves in the variation are left out of the
        // count.
        QCOMPARE(merge.pgnMoves, 33);
        QCOMPARE(merge.recordMoves, plies);
        QVERIFY2(merge.message.contains(u"33"_s) && merge.message.contains(QString::number(plies)),
                 qPrintable(merge.message));
    }

    void unreadable_data()
    {
        // Each text breaks the structure in another way. The test asks for a refusal with some
        // message, not for its wording.
        QTest::addColumn<QString>("pgn");
        QTest::newRow("a comment never closed") << u"1. e4 {sin cerrar e5"_s;
        QTest::newRow("a variation never closed") << u"1. e4 (1. d4 e5"_s;
        QTest::newRow("a variation closed twice") << u"1. e4 ) e5"_s;
        QTest::newRow("two games") << (kScholar + u"\n"_s + kScholar);
        QTest::newRow("a tag never closed") << u"[White \"Ana\"\n\n1. e4 e5"_s;
    }
    void unreadable()
    {
        QFETCH(QString, pgn);
        const Played played = play(2, 0, 0);
        const PgnMerge merge = mergeClockTimes(pgn, played.record, {});
        QVERIFY(!merge.merged);
        QVERIFY(merge.text.isEmpty());
        QVERIFY(!merge.message.isEmpty());
    }
};

// No display is needed: a core application is enough, also for running the reader as a process.
QTEST_GUILESS_MAIN(TestPgnClock)
#include "tst_pgnclock.moc"
