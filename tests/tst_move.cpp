// SPDX-License-Identifier: GPL-3.0-or-later
#include "move.h"
#include "timetext.h"

#include <QTest>

#include <cstdlib>

using namespace Qt::StringLiterals;

// Checks how a completed move changes the clock state: the increment on its own, then a press of a
// move button, a typed key and one player's own key. The tests share one ClockState, which init()
// builds anew before each test and data row, so a row starts from 60:00 on both clocks unless it
// sets a time. A *_data() slot fills the table for the slot of the same name, which puts the row
// into the state, makes the press and checks both the MoveResult and the state left behind. Side
// numbers are 1 and 2, so 3 - n names the opponent.
class TestMove : public QObject
{
    Q_OBJECT

private:
    ClockState state;

    // turno 1 or 2: a game in progress with that clock running; 0: no game
    // started since start-up; -1 or -2: a new game set up after one whose
    // last running clock was 1 or 2 (its flag still red).
    void startOn(int turno)
    {
        // turno keeps its side even when the game is not started: -2 gives turno 2 with started
        // false, the leftover of a finished game, while 2 gives the same turno with started true.
        state.turno = std::uint8_t(std::abs(turno));
        state.game.started = turno > 0;
    }

private Q_SLOTS:
    void init()
    {
        // A fresh object first, so that nothing a previous row wrote, such as keys, increment or
        // kept presses, reaches the next one.
        state = ClockState{};
        state.initialise();
    }

    // The rows cover both ends of the range, 00:00 and 255:59, and the carry and borrow between
    // seconds and minutes.
    void increment_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("increment");
        QTest::addColumn<QString>("after");
        QTest::newRow("within the minute") << 5 << 0 << 3 << "05:03";
        QTest::newRow("across a minute") << 4 << 55 << 10 << "05:05";
        // 50 + 10 is exactly 60 and must carry: the clock reads 05:00, not 04:60.
        QTest::newRow("to exactly 60") << 4 << 50 << 10 << "05:00";
        // 59 + 49 = 108 s, which is 01:48. The sum before the carry still fits the signed 8 bits
        // that hold the seconds.
        QTest::newRow("largest accepted") << 0 << 59 << 49 << "01:48";
        QTest::newRow("zero") << 7 << 7 << 0 << "07:07";
        // 255:30 plus 40 s would be 256:10, but the minutes are an unsigned 8-bit number that ends
        // at 255, so the clock stops at 255:59 instead of wrapping to zero.
        QTest::newRow("stops at 255:59") << 255 << 30 << 40 << "255:59";
        QTest::newRow("from 255:59") << 255 << 59 << 1 << "255:59";
        // The last carry that fits: reaching minute 255 must not trigger the stop at 255:59.
        QTest::newRow("carry into 255") << 254 << 59 << 1 << "255:00";
        // 1:03 is 63 s, and 63 - 5 = 58: the seconds go below zero and take 60 from the minute.
        QTest::newRow("negative borrows a minute") << 1 << 3 << -5 << "00:58";
        // 3 - 5 is below zero with no minute to borrow from, so the time ends at 00:00.
        QTest::newRow("negative stops at zero") << 0 << 3 << -5 << "00:00";
    }
    void increment()
    {
        QFETCH(int, minutes);
        QFETCH(int, seconds);
        QFETCH(int, increment);
        // The columns are int because QFETCH needs the column's exact type; the braces refuse a
        // narrowing conversion, hence the casts.
        state.setTime(2, StartingTime{std::uint8_t(minutes), std::int8_t(seconds)});
        // A value other than zero, so that clearing the hundredths would show.
        state.centesima2 = 42;
        state.incremento = std::int8_t(increment);
        addIncrement(state, 2);
        QTEST(clockText(state, 2), "after");
        QCOMPARE(state.centesima2, 42); // the hundredths are not touched
        // Only side 2 was given the increment; side 1 keeps the time from init().
        QCOMPARE(clockText(state, 1), u"60:00"_s);
    }

    void buttons_data()
    {
        QTest::addColumn<int>("mover");
        QTest::addColumn<int>("turnoBefore");
        QTest::addColumn<bool>("withIncrement");
        QTest::newRow("player 1 first") << 1 << 0 << false;
        QTest::newRow("player 2 first") << 2 << 0 << false;
        QTest::newRow("player 1 with increment") << 1 << 1 << true;
        QTest::newRow("player 2 with increment") << 2 << 2 << true;
        // after a pause and resume both buttons are enabled: the player whose
        // clock is not running may still press, and gets the increment
        QTest::newRow("player 2 while 2 waits") << 2 << 1 << true;
    }
    void buttons()
    {
        QFETCH(int, mover);
        QFETCH(int, turnoBefore);
        QFETCH(bool, withIncrement);
        // Set directly and not through startOn(), so game.started stays as initialise() left it.
        state.turno = std::uint8_t(turnoBefore);
        state.conIncremento = withIncrement;
        state.incremento = 3;

        const MoveResult result = completeMoveByButton(state, mover);
        QVERIFY(result.moved);
        // 3 - mover is the opponent: 3 - 1 = 2 and 3 - 2 = 1.
        QCOMPARE(int(state.turno), 3 - mover);
        QCOMPARE(runningSide(state), 3 - mover);
        // A button press reports a new time for the mover only when the increment changed it, and
        // the next check wants no new time for the opponent in either case.
        QCOMPARE(mover == 1 ? result.newTime1 : result.newTime2, withIncrement);
        QVERIFY(!(mover == 1 ? result.newTime2 : result.newTime1));
        QCOMPARE(clockText(state, mover), withIncrement ? u"60:03"_s : u"60:00"_s);
        QCOMPARE(clockText(state, 3 - mover), u"60:00"_s);
    }

    // Unlike a button, player 1's key asks for a refresh of time 1 even though no row switches the
    // increment on; player 2's key does not ask for one of time 2 here. A press out of turn
    // changes neither turno nor the refresh flags.
    void keys_data()
    {
        QTest::addColumn<int>("turnoBefore"); // 0: before the first press of a game
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<int>("turnoAfter");
        QTest::addColumn<bool>("refresh1");
        QTest::addColumn<bool>("refresh2");
        QTest::newRow("player 1 first") << 0 << QChar(u'a') << true << 2 << true << false;
        QTest::newRow("player 2 first") << 0 << QChar(u'l') << true << 1 << false << false;
        QTest::newRow("player 1 on turn") << 1 << QChar(u'a') << true << 2 << true << false;
        QTest::newRow("player 2 on turn") << 2 << QChar(u'l') << true << 1 << false << false;
        QTest::newRow("player 1 out of turn") << 2 << QChar(u'a') << false << 2 << false << false;
        QTest::newRow("player 2 out of turn") << 1 << QChar(u'l') << false << 1 << false << false;
        QTest::newRow("other key") << 1 << QChar(u'x') << false << 1 << false << false;
        // The assigned key is lower case and the typed one upper case; they count as the same key,
        // and the turn rule still applies to it.
        QTest::newRow("player 1 with Caps Lock or Shift") << 1 << QChar(u'A') << true << 2 << true << false;
        QTest::newRow("player 2 with Caps Lock or Shift") << 2 << QChar(u'L') << true << 1 << false << false;
        QTest::newRow("upper case out of turn") << 2 << QChar(u'A') << false << 2 << false << false;
        // A new set-up leaves the last game's turno: either player starts.
        QTest::newRow("new game, player 2 starts, player 1's flag red") << -1 << QChar(u'l') << true << 1 << false << false;
        // With the same turno 2 in a started game, player 1's key is refused, as in "player 1 out
        // of turn". Here started is false, so the old turno must not block it.
        QTest::newRow("new game, player 1 starts, player 2's flag red") << -2 << QChar(u'a') << true << 2 << true << false;
    }
    void keys()
    {
        QFETCH(int, turnoBefore);
        QFETCH(QChar, typed);
        state.teclaJugador1 = u'a';
        state.teclaJugador2 = u'l';
        startOn(turnoBefore);

        const MoveResult result = completeMoveByKey(state, typed.unicode());
        QTEST(result.moved, "moved");
        QTEST(int(state.turno), "turnoAfter");
        QTEST(result.newTime1, "refresh1");
        QTEST(result.newTime2, "refresh2");
    }

    // One player's key alone (an external button): the same table as the
    // keys, the key naming its player whatever characters are assigned.
    void playerKey_data()
    {
        QTest::addColumn<int>("turnoBefore");
        QTest::addColumn<int>("player");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<int>("turnoAfter");
        QTest::addColumn<bool>("refresh1");
        QTest::addColumn<bool>("refresh2");
        QTest::newRow("player 1 first") << 0 << 1 << true << 2 << true << false;
        QTest::newRow("player 2 first") << 0 << 2 << true << 1 << false << false;
        QTest::newRow("player 1 on turn") << 1 << 1 << true << 2 << true << false;
        QTest::newRow("player 2 on turn") << 2 << 2 << true << 1 << false << false;
        QTest::newRow("player 1 out of turn") << 2 << 1 << false << 2 << false << false;
        QTest::newRow("player 2 out of turn") << 1 << 2 << false << 1 << false << false;
        QTest::newRow("new game, player 2 starts, player 1's flag red") << -1 << 2 << true << 1 << false << false;
        QTest::newRow("new game, player 1 starts, player 2's flag red") << -2 << 1 << true << 2 << true << false;
    }
    void playerKey()
    {
        QFETCH(int, turnoBefore);
        QFETCH(int, player);
        // No keys assigned, or both the same: neither matters.
        state.teclaJugador1 = state.teclaJugador2 = u' ';
        startOn(turnoBefore);
        // The check below compares with this count, so it does not depend on how many presses a
        // new state holds.
        const std::size_t pressesBefore = state.presses.size();

        const MoveResult result = completeMoveByPlayerKey(state, player);
        QTEST(result.moved, "moved");
        QTEST(int(state.turno), "turnoAfter");
        QTEST(result.newTime1, "refresh1");
        QTEST(result.newTime2, "refresh2");
        // A press that moved is kept for undo, one that did not is not.
        QCOMPARE(state.presses.size(), pressesBefore + (result.moved ? 1 : 0));
    }

    // With the increment on, player 2's move does report a new time, in contrast to the
    // playerKey() rows: 60:00 + 5 s = 60:05.
    void playerKeyWithIncrement()
    {
        state.conIncremento = 1;
        state.incremento = 5;
        state.turno = 2;
        const MoveResult result = completeMoveByPlayerKey(state, 2);
        QVERIFY(result.newTime2);
        QCOMPARE(clockText(state, 2), u"60:05"_s);
        QCOMPARE(clockText(state, 1), u"60:00"_s);
    }

    void keysWithIncrement()
    {
        state.teclaJugador1 = u'a';
        state.teclaJugador2 = u'l';
        state.conIncremento = 1;
        state.incremento = 5;
        state.turno = 2;
        const MoveResult result = completeMoveByKey(state, u'l');
        QVERIFY(result.newTime2);
        QCOMPARE(clockText(state, 2), u"60:05"_s);
        QCOMPARE(clockText(state, 1), u"60:00"_s);
    }

    // One character assigned to both players makes a single press complete a move for each. From
    // turno 0, player 1's step hands the turn to 2 and player 2's step hands it back to 1; the
    // opposite order would end on 2. Both players collect their 2 s.
    void sameKeyForBoth()
    {
        state.teclaJugador1 = state.teclaJugador2 = u' ';
        state.conIncremento = 1;
        state.incremento = 2;
        const MoveResult result = completeMoveByKey(state, u' ');
        QVERIFY(result.moved);
        QCOMPARE(state.turno, 1); // ends with player 1's clock running
        QCOMPARE(clockText(state, 1), u"60:02"_s);
        QCOMPARE(clockText(state, 2), u"60:02"_s);
        QVERIFY(result.newTime1 && result.newTime2);

        // a shared key runs both steps on every press
        completeMoveByKey(state, u' ');
        // The second press starts from turno 1 and goes round again, so player 1 gains another 2
        // s: 60:02 becomes 60:04.
        QCOMPARE(state.turno, 1);
        QCOMPARE(clockText(state, 1), u"60:04"_s);
    }

    // There is no separate mark for "no key": character 0 is compared like the others, so typing
    // it moves while 'a' does not.
    void unassignedKeyIsCharacterZero()
    {
        QCOMPARE(state.teclaJugador1, u'\0');
        QVERIFY(!completeMoveByKey(state, u'a').moved);
        QVERIFY(completeMoveByKey(state, u'\0').moved);
    }

    // U+00F1 and U+01F1 share the low byte F1, so keys must be compared as whole 16-bit
    // characters; cut to 8 bits, the first check would find a move.
    void nonLatinKeysAreDistinct()
    {
        state.teclaJugador1 = u'\u00f1'; // ñ
        state.teclaJugador2 = u'l';
        QVERIFY(!completeMoveByKey(state, u'\u01f1').moved); // same low 8 bits
        QVERIFY(completeMoveByKey(state, u'\u00f1').moved);
    }
};

// No window is opened, so the main without a GUI application is enough. The .moc include below is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestMove)
#include "tst_move.moc"
