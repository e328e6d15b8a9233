// SPDX-License-Identifier: GPL-3.0-or-later
// The live feed on a real game, without a server: the snapshot's fields
// through a game (start, moves, pause, undo, adjustment, names, flag), one
// seq per change, the live PGN header, and the control requests' guards.
#include "feedgame.h"
#include "game.h"
#include "livefeed.h"

#include <QDateTime>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What a viewer must see of one player, by the test's own account.
struct Seen
{
    QString name;
    int remainingMs;
    int moves;
    bool running;
    bool flagFallen;
};

// "MM:SS" of whole seconds.
QString display(int ms)
{
    // The division drops the fraction before the digits are split: 177500 ms is 177 s, which gives
    // 0, 2, 5 and 7, so "02:57". The minutes' tens are not cut to one digit, so 100 minutes would
    // read "100:00".
    const int s = ms / 1000;
    return u"%1%2:%3%4"_s.arg(s / 600).arg(s / 60 % 10).arg(s % 60 / 10).arg(s % 10);
}

} // namespace

// Each test makes its own Game, so nothing passes from one data row to the next. Within
// throughAGame, however, the steps form a chain: every call of expect starts from the clocks, the
// turn and the seq which the step before it left, so a step put in or taken out shifts the
// expected values after it.
class TestLiveFeed : public QObject
{
    Q_OBJECT

    // The snapshot says exactly this, and a change was announced once.
    void expect(const LiveFeed &feed, QSignalSpy &changes, qint64 &seq, const QString &state, int turn,
                const Seen &one, const Seen &two)
    {
        // Events are run first so that an announcement waiting in the event loop is counted too.
        QCoreApplication::processEvents();
        // A failure here returns from this helper alone, before the spy is cleared and seq is
        // taken over. The calling test runs on, so the first failure in the log is the one to look
        // at; later ones may just follow from it.
        QCOMPARE(changes.count(), 1);
        changes.clear();
        QCOMPARE(feed.seq(), seq + 1);
        // The reference carries the number to the caller, so the next step is measured from this
        // one.
        seq = feed.seq();
        // The time is read once and handed in, which lets sentAt be compared exactly further down.
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const QJsonObject s = feed.snapshot(now);
        // QJsonObject gives its keys sorted, so the expected list must be alphabetical. Comparing
        // it whole also catches a field added to the snapshot without a change here.
        QCOMPARE(s.keys(), (QStringList{u"control"_s, u"players"_s, u"sentAt"_s, u"seq"_s, u"state"_s, u"turn"_s}));
        QCOMPARE(s[u"seq"_s].toInteger(), seq);
        QCOMPARE(s[u"state"_s].toString(), state);
        // Before the start the turn may be null; it is read as 0, the number the callers pass for
        // "nobody yet".
        QCOMPARE(s[u"turn"_s].isNull() ? 0 : s[u"turn"_s].toInt(), turn);
        QCOMPARE(s[u"sentAt"_s].toInteger(), now);
        QVERIFY(!s[u"control"_s].toString().isEmpty());
        const QJsonArray players = s[u"players"_s].toArray();
        QCOMPARE(players.size(), 2);
        const Seen *seen[2] = {&one, &two};
        for (int i = 0; i < 2; ++i) {
            const QJsonObject p = players[i].toObject();
            const QByteArray who = "player " + QByteArray::number(i + 1);
            QCOMPARE(p.keys(), (QStringList{u"display"_s, u"flagFallen"_s, u"moves"_s, u"name"_s, u"overtime"_s,
                                            u"remainingMs"_s, u"running"_s}));
            QVERIFY2(p[u"name"_s].toString() == seen[i]->name, who);
            QVERIFY2(p[u"remainingMs"_s].toInt() == seen[i]->remainingMs,
                     who + " remaining " + QByteArray::number(p[u"remainingMs"_s].toInt()));
            // The text is worked out from the same expected milliseconds, so the number and the
            // text a viewer sees have to agree.
            QVERIFY2(p[u"display"_s].toString() == display(seen[i]->remainingMs), who + " display");
            QVERIFY2(p[u"moves"_s].toInt() == seen[i]->moves, who + " moves");
            QVERIFY2(p[u"running"_s].toBool() == seen[i]->running, who + " running");
            QVERIFY2(p[u"flagFallen"_s].toBool() == seen[i]->flagFallen, who + " flag");
            // No set-up that reaches this helper chooses an overtime method, hence null for both
            // players.
            QVERIFY2(p[u"overtime"_s].isNull(), who + " overtime");
        }
    }

private Q_SLOTS:
    void throughAGame_data()
    {
        QTest::addColumn<bool>("stopOnFlag");
        QTest::newRow("the clocks reset after a flag") << false;
        QTest::newRow("the clocks stop at a flag") << true;
    }
    void throughAGame()
    {
        QFETCH(bool, stopOnFlag);
        Game game;
        // The feed exists before the configuration is applied, so that applying it is the first
        // change it has to announce.
        LiveFeed feed(game);
        QSignalSpy changes(&feed, &LiveFeed::changed);
        qint64 seq = feed.seq();
        GameSetup setup;
        setup.setup.time1 = setup.setup.time2 = {3, 0};
        setup.setup.control.flagFall = stopOnFlag ? FlagFallAction::StopClocks : FlagFallAction::ResetClocks;
        // The texts say the same 3:00 as the set-up. This call and the next count as one step:
        // expect follows the pair and accepts a single change.
        game.setConfiguredTimes({u"3"_s, u"0"_s, u"3"_s, u"0"_s});
        game.applyConfiguration(setup);
        expect(feed, changes, seq, u"notStarted"_s, 0, {u"Jugador 1"_s, 180000, 0, false, false},
               {u"Jugador 2"_s, 180000, 0, false, false});

        game.setNames(u"Ana"_s, u"Luis"_s);
        expect(feed, changes, seq, u"notStarted"_s, 0, {u"Ana"_s, 180000, 0, false, false},
               {u"Luis"_s, 180000, 0, false, false});

        game.pressButton(1); // the start: Luis has White
        expect(feed, changes, seq, u"running"_s, 2, {u"Ana"_s, 180000, 0, false, false},
               {u"Luis"_s, 180000, 0, true, false});

        // The move costs Luis 250 hundredths, so 180000 - 2500 = 177500 ms remain. It counts as
        // his first move and passes the turn to Ana.
        feedgame::move(game, 250);
        expect(feed, changes, seq, u"running"_s, 1, {u"Ana"_s, 180000, 0, true, false},
               {u"Luis"_s, 177500, 1, false, false});
        // The 177.5 s left appear as 0:02:57, the half second dropped. The argument 0 comes out as
        // the epoch in ReferenceTime, which keeps the whole text predictable.
        QCOMPARE(feed.pgnHeader(0),
                 u"[White \"Luis\"]\n[Black \"Ana\"]\n[TimeControl \"180\"]\n[WhiteClock \"0:02:57\"]\n"
                 "[BlackClock \"0:03:00\"]\n[Clock \"B/0:03:00\"]\n[ReferenceTime \"B/1970-01-01T00:00:00.000Z\"]\n"_s);

        // The running clock's ticks are no change.
        for (int t = 0; t < 100; ++t)
            game.tick(1);
        QCoreApplication::processEvents();
        QCOMPARE(changes.count(), 0);
        QCOMPARE(feed.seq(), seq);

        // The 100 ticks that were not announced show up now: Ana has 180000 - 1000 = 179000 ms.
        game.pause();
        expect(feed, changes, seq, u"paused"_s, 1, {u"Ana"_s, 179000, 0, false, false},
               {u"Luis"_s, 177500, 1, false, false});
        // With no clock running the letter becomes N, but the time is still that of Ana, whose
        // turn it is.
        QVERIFY(feed.pgnHeader(0).contains(u"[Clock \"N/0:02:59\"]\n[ReferenceTime \"N/"_s));

        // Luis's move is taken back as if he never pressed: Ana's second
        // goes back to her, his clock counted it instead.
        game.undo();
        // Ana's 1000 ms move over to Luis: 177500 - 1000 = 176500. His move count returns to 0 and
        // the turn to him, while the game stays paused.
        expect(feed, changes, seq, u"paused"_s, 2, {u"Ana"_s, 180000, 0, false, false},
               {u"Luis"_s, 176500, 0, false, false});

        Adjustment adjustment;
        adjustment.time1 = {2, 0};
        adjustment.time2 = {1, 30};
        adjustment.moves1 = 5;
        adjustment.moves2 = 4;
        // An adjustment replaces times and move counts outright, 2:00 being 120000 ms and 1:30
        // being 90000 ms. Turn and pause stay as they were.
        game.adjust(adjustment);
        expect(feed, changes, seq, u"paused"_s, 2, {u"Ana"_s, 120000, 5, false, false},
               {u"Luis"_s, 90000, 4, false, false});

        game.resume();
        expect(feed, changes, seq, u"running"_s, 2, {u"Ana"_s, 120000, 5, false, false},
               {u"Luis"_s, 90000, 4, true, false});

        // 9000 hundredths are exactly Luis's 90 s, so the last tick is the one that drops his
        // flag, and the whole run may announce one change.
        for (int t = 0; t < 9000; ++t)
            game.tick(2);
        // Stopped clocks keep what they showed at the fall, 0 ms and the adjusted move counts.
        // Reset clocks go back to the configured 3:00 with no moves, not to the adjusted times,
        // yet the state, the turn and Luis's fallen flag still tell of the fall.
        if (stopOnFlag)
            expect(feed, changes, seq, u"flagFallen"_s, 2, {u"Ana"_s, 120000, 5, false, false},
                   {u"Luis"_s, 0, 4, false, true});
        else
            expect(feed, changes, seq, u"flagFallen"_s, 2, {u"Ana"_s, 180000, 0, false, false},
                   {u"Luis"_s, 180000, 0, false, true});
    }

    // A tick is no change, whatever the method: the hourglass's, which
    // changes both clocks, included.
    void ticksAreNoChange_data()
    {
        QTest::addColumn<int>("overtime"); // Overtime
        QTest::newRow("increment") << int(Overtime::None);
        QTest::newRow("hourglass") << int(Overtime::Hourglass);
        QTest::newRow("byo-yomi") << int(Overtime::ByoYomi);
        QTest::newRow("count-up") << int(Overtime::CountUp);
    }
    void ticksAreNoChange()
    {
        QFETCH(int, overtime);
        Game game;
        GameSetup setup;
        setup.setup.time1 = setup.setup.time2 = {5, 0};
        setup.setup.method.overtime = Overtime(overtime);
        setup.setup.method.periods = 3;
        setup.setup.method.periodSeconds = 30;
        game.applyConfiguration(setup);
        LiveFeed feed(game);
        game.pressButton(1);
        // The start is a change of its own. It is run out before seq is read and the spy is made,
        // otherwise it would be put down to the ticks.
        QCoreApplication::processEvents();
        const qint64 seq = feed.seq();
        QSignalSpy changes(&feed, &LiveFeed::changed);
        // 300 ticks are 3 s against the 5:00 set, so no flag fall can add a change.
        for (int t = 0; t < 300; ++t)
            game.tick(2);
        QCoreApplication::processEvents();
        QCOMPARE(feed.seq(), seq);
        QCOMPARE(changes.count(), 0);
    }

    void requests_data()
    {
        QTest::addColumn<int>("input");       // InputMode
        QTest::addColumn<QString>("before");  // what is done first
        QTest::addColumn<int>("request");     // LiveFeed::Request
        QTest::addColumn<bool>("acts");
        QTest::addColumn<int>("running");     // the side whose clock runs after it
        const int press1 = int(LiveFeed::Request::Press1), press2 = int(LiveFeed::Request::Press2);
        const int pause = int(LiveFeed::Request::Pause), resume = int(LiveFeed::Request::Resume);
        // A request has to act alike whichever way the players themselves press, so the press rows
        // are repeated for every listed mode. The labels below and the bare 0 in the later rows
        // depend on the numeric values of InputMode.
        for (const int input : {int(InputMode::Mouse), int(InputMode::Keys), int(InputMode::ExternalButtons)}) {
            const QByteArray mode = input == 0 ? "buttons" : input == 1 ? "keys" : "external buttons";
            QTest::newRow(mode + ": the start") << input << u""_s << press1 << true << 2;
            QTest::newRow(mode + ": a move") << input << u"start"_s << press2 << true << 1;
            QTest::newRow(mode + ": out of turn") << input << u"start"_s << press1 << false << 2;
            QTest::newRow(mode + ": a press after a flag that stopped the clocks")
                << input << u"flag"_s << press1 << false << 0;
        }
        QTest::newRow("a pause") << 0 << u"start"_s << pause << true << 0;
        QTest::newRow("a pause of a paused game") << 0 << u"pause"_s << pause << false << 0;
        QTest::newRow("a pause before the start") << 0 << u""_s << pause << false << 0;
        QTest::newRow("a resume") << 0 << u"pause"_s << resume << true << 2;
        QTest::newRow("a resume of a running game") << 0 << u"start"_s << resume << false << 2;
        QTest::newRow("a resume after a flag that stopped the clocks") << 0 << u"flag"_s << resume << false << 0;
        QTest::newRow("a press of a paused game") << 0 << u"pause"_s << press2 << false << 0;
    }
    void requests()
    {
        QFETCH(int, input);
        QFETCH(QString, before);
        QFETCH(int, request);
        Game game;
        GameSetup setup;
        // Five seconds are 500 ticks, so the 600 ticks used for the "flag" rows are enough to
        // bring the flag down.
        setup.setup.time1 = setup.setup.time2 = {0, 5};
        setup.setup.control.flagFall = FlagFallAction::StopClocks;
        game.applyConfiguration(setup);
        game.setKey(1, u'a');
        game.setKey(2, u'l');
        game.setInputMode(InputMode(input));
        // The start goes through the entry that belongs to the input mode. All three ways must end
        // alike, with player 2's clock running, before the request is tried.
        if (!before.isEmpty()) { // player 1 starts the game as the input mode has it
            if (InputMode(input) == InputMode::Mouse)
                game.pressButton(1);
            else if (InputMode(input) == InputMode::Keys)
                game.typeKey(u'a');
            else
                game.pressPlayerKey(1);
            QCOMPARE(game.runningSide(), 2);
        }
        if (before == u"pause")
            game.pause();
        if (before == u"flag") {
            for (int t = 0; t < 600; ++t)
                game.tick(2);
        }
        // The clocks are part of the picture to the hundredth, so a refused request that took or
        // gave even one tick is noticed.
        const auto look = [&game] {
            return QList<int>{int(game.runState()), game.runningSide(), game.turn(), game.movesDone(1),
                              game.movesDone(2), game.hundredthsLeft(1), game.hundredthsLeft(2)};
        };
        const QList<int> was = look();
        // control takes the game itself and needs no feed object; its result tells whether the
        // request was carried out.
        QTEST(LiveFeed::control(game, LiveFeed::Request(request)), "acts");
        QTEST(game.runningSide(), "running");
        QFETCH(bool, acts);
        if (!acts)
            QCOMPARE(look(), was);
    }
};

QTEST_GUILESS_MAIN(TestLiveFeed)
#include "tst_livefeed.moc"
