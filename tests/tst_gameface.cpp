// SPDX-License-Identifier: GPL-3.0-or-later
// The face's texts read off a real Game, without a window: what the clocks,
// the marks, the banner and the lines under the clocks say through a game;
// when the clocks show their hundredths, and how soon a running clock
// changes what the faces show.
#include "gameface.h"

#include "game.h"
#include "plurals.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

GameSetup fiveMinutes()
{
    GameSetup setup;
    setup.setup.time1 = setup.setup.time2 = {5, 0};
    setup.shown1 = setup.shown2 = u"05:00"_s;
    return setup;
}

using Shown = GameFace::HundredthsShown;

// Player 1's clock set to `seconds` (player 2's to five minutes), as typed,
// with the overtime given and no low-time warning.
GameSetup clockOf(int seconds, Overtime overtime = Overtime::None)
{
    GameSetup setup;
    setup.setup.time1 = StartingTime{std::uint8_t(seconds / 60), std::int8_t(seconds % 60)};
    setup.setup.time2 = {5, 0};
    setup.setup.method.overtime = overtime;
    setup.setup.method.periods = 3;
    setup.setup.method.periodSeconds = 25;
    setup.setup.warning.seconds1 = setup.setup.warning.seconds2 = 0;
    setup.shown1 = u"%1:%2"_s.arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    setup.shown2 = u"05:00"_s;
    return setup;
}

// The hundredths of player 1's clock as its counters hold them.
QString counted(const Game &game)
{
    return u"%1"_s.arg(int(game.state().centesima1), 2, 10, QLatin1Char('0'));
}

} // namespace

Q_DECLARE_METATYPE(GameFace::HundredthsShown)
Q_DECLARE_METATYPE(Overtime)

class TestGameFace : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(ClockPlurals::install()); }

    // A set-up shows its texts as typed until the clock changes; then the
    // clock's own time, to the hundredth.
    void clocksShowTheSetUpUntilTheyRun()
    {
        Game game;
        GameFace face(game);
        GameSetup setup = fiveMinutes();
        setup.shown1 = u"5:00"_s; // a text the clock would not write
        game.applyConfiguration(setup);
        QCOMPARE(face.clockText(1), u"5:00"_s);
        QCOMPARE(face.hundredthsText(1), u"00"_s);
        QCOMPARE(face.clockText(2), u"05:00"_s);
        game.pressButton(2);
        game.tick(1);
        QCOMPARE(face.clockText(1), u"04:59"_s);
        QCOMPARE(face.hundredthsText(1), u"99"_s);
        QCOMPARE(face.shownSeconds(1), 4 * 60 + 59);
        QCOMPARE(face.clockText(2), u"05:00"_s);
    }

    // The marks and the banner through a game: running, paused, a flag
    // fallen and the next game started.
    void marksAndBanner()
    {
        Game game;
        GameFace face(game);
        game.setNames(u" Ana "_s, u"Luis"_s);
        GameSetup setup;
        setup.setup.time1 = setup.setup.time2 = {0, 1};
        setup.setup.control.flagFall = FlagFallAction::StopClocks;
        game.applyConfiguration(setup);
        QCOMPARE(face.banner(), QString());
        QCOMPARE(face.mark(1), QString());
        game.pressButton(1); // player 2's clock runs
        QCOMPARE(face.mark(2), u"▶"_s);
        QCOMPARE(face.mark(1), QString());
        QCOMPARE(face.markDescription(2), u"Reloj del jugador 2 en marcha"_s);
        game.pause();
        QCOMPARE(face.banner(), u"EN PAUSA"_s);
        QCOMPARE(face.mark(2), QString());
        QVERIFY(face.statusLine().contains(u"En pausa"_s));
        game.resume();
        for (int i = 0; i < 100; ++i)
            game.tick(2);
        QCOMPARE(game.resultSide(), 2);
        QCOMPARE(face.banner(), u"Bandera de Luis: gana Ana"_s);
        QCOMPARE(face.mark(2), u"✗"_s);
        QCOMPARE(face.markDescription(2), u"Bandera del jugador 2 caída"_s);
        QCOMPARE(face.clockText(2), u"00:00"_s);
    }

    // A byo-yomi flag uses up the last period: the loser's line says none
    // is left, already while the flag is announced.
    void byoYomiFlagLeavesNoPeriod()
    {
        Game game;
        GameFace face(game);
        GameSetup setup;
        setup.setup.time1 = setup.setup.time2 = {0, 0};
        setup.setup.method.overtime = Overtime::ByoYomi;
        setup.setup.method.periods = 1;
        setup.setup.method.periodSeconds = 1;
        setup.setup.control.flagFall = FlagFallAction::StopClocks;
        game.applyConfiguration(setup);
        QCOMPARE(face.overtimeLine(1), u"Periodo · Byo-yomi 1 × 0:01"_s);
        game.pressButton(2);
        // What the lines say while the flag is announced, as a view that
        // follows them shows it.
        QString shownAtTheFlag;
        QString line;
        connect(&face, &GameFace::sideLinesChanged, this, [&] { line = face.sideLine(1); });
        connect(&game, &Game::flagFell, this, [&] { shownAtTheFlag = line; });
        for (int i = 0; i < 100 && game.resultSide() == 0; ++i)
            game.tick(1);
        QCOMPARE(game.resultSide(), 1);
        QCOMPARE(shownAtTheFlag, u"Periodo · Byo-yomi 0 × 0:01"_s);
        QCOMPARE(face.overtimeLine(1), u"Periodo · Byo-yomi 0 × 0:01"_s);
        QCOMPARE(face.overtimeLine(2), u"Periodo · Byo-yomi 1 × 0:01"_s);
    }

    // The line under each clock: the input as the players use it, and the
    // external buttons' port as their driver reports it.
    // "Opciones → Centésimas": player 1's clock after `ticks` of its own
    // (0: just set up), under each choice. Shown, the hundredths are the
    // counters'; hidden, nothing; the figures are the same either way.
    void hundredthsShown_data()
    {
        QTest::addColumn<Shown>("choice");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<Overtime>("overtime");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<bool>("shown");
        const Overtime none = Overtime::None;
        QTest::newRow("always, five minutes, set up") << Shown::Always << 300 << none << 0 << true;
        QTest::newRow("always, five minutes, running") << Shown::Always << 300 << none << 1 << true;
        QTest::newRow("always, ten seconds") << Shown::Always << 10 << none << 1 << true;
        QTest::newRow("under 20 s, five minutes, set up") << Shown::UnderTwentySeconds << 300 << none << 0 << false;
        QTest::newRow("under 20 s, five minutes, running") << Shown::UnderTwentySeconds << 300 << none << 50 << false;
        QTest::newRow("under 20 s, 00:20 00 set up") << Shown::UnderTwentySeconds << 20 << none << 0 << false;
        QTest::newRow("under 20 s, 00:20 00 running") << Shown::UnderTwentySeconds << 21 << none << 100 << false;
        QTest::newRow("under 20 s, 00:19 99") << Shown::UnderTwentySeconds << 21 << none << 101 << true;
        QTest::newRow("under 20 s, ten seconds, set up") << Shown::UnderTwentySeconds << 10 << none << 0 << true;
        QTest::newRow("under 20 s, ten seconds, running") << Shown::UnderTwentySeconds << 10 << none << 1 << true;
        QTest::newRow("never, five minutes") << Shown::Never << 300 << none << 1 << false;
        QTest::newRow("never, ten seconds, set up") << Shown::Never << 10 << none << 0 << false;
        QTest::newRow("never, ten seconds, running") << Shown::Never << 10 << none << 1 << false;
        // Count-up has no time to run out: "Con menos de 20 s" never shows it.
        QTest::newRow("always, count-up") << Shown::Always << 0 << Overtime::CountUp << 5 << true;
        QTest::newRow("under 20 s, count-up") << Shown::UnderTwentySeconds << 0 << Overtime::CountUp << 5 << false;
        QTest::newRow("never, count-up") << Shown::Never << 0 << Overtime::CountUp << 5 << false;
        // A byo-yomi period of 25 s: its own time decides.
        QTest::newRow("always, a period") << Shown::Always << 0 << Overtime::ByoYomi << 100 << true;
        QTest::newRow("under 20 s, a period, 24 s left") << Shown::UnderTwentySeconds << 0 << Overtime::ByoYomi << 100
                                                        << false;
        QTest::newRow("under 20 s, a period, 18 s left") << Shown::UnderTwentySeconds << 0 << Overtime::ByoYomi << 700
                                                        << true;
        QTest::newRow("never, a period") << Shown::Never << 0 << Overtime::ByoYomi << 700 << false;
        // Main time of 0:21 then byo-yomi: the main time's last seconds.
        QTest::newRow("under 20 s, byo-yomi's main time, above") << Shown::UnderTwentySeconds << 21 << Overtime::ByoYomi
                                                                << 98 << false;
        QTest::newRow("under 20 s, byo-yomi's main time, below") << Shown::UnderTwentySeconds << 21 << Overtime::ByoYomi
                                                                << 300 << true;
    }
    void hundredthsShown()
    {
        QFETCH(Shown, choice);
        QFETCH(int, seconds);
        QFETCH(Overtime, overtime);
        QFETCH(int, ticks);
        QFETCH(bool, shown);
        Game game;
        GameFace face(game);
        GameFace always(game); // the clock as designed, beside it
        face.setHundredthsShown(choice);
        game.applyConfiguration(clockOf(seconds, overtime));
        if (ticks > 0)
            game.pressButton(2); // player 1's clock runs
        for (int i = 0; i < ticks; ++i)
            game.tick(1);
        QCOMPARE(face.showsHundredths(1), shown);
        QCOMPARE(face.hundredthsText(1), shown ? always.hundredthsText(1) : QString());
        if (shown && ticks > 0)
            QCOMPARE(face.hundredthsText(1), counted(game));
        QCOMPARE(face.clockText(1), always.clockText(1));
        QCOMPARE(face.timeText(1), always.timeText(1));
        QCOMPARE(face.hundredthsShown(), choice);
    }

    // A new choice is said once, and shown at once.
    void choiceAnnounced()
    {
        Game game;
        GameFace face(game);
        game.applyConfiguration(clockOf(300));
        QSignalSpy changed(&face, &GameFace::hundredthsShownChanged);
        face.setHundredthsShown(Shown::Always);
        QCOMPARE(changed.count(), 0);
        face.setHundredthsShown(Shown::Never);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(face.hundredthsText(1), QString());
        face.setHundredthsShown(Shown::Always);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(face.hundredthsText(1), u"00"_s);
    }

    // How soon player 1's running clock changes the faces: every tick while
    // its hundredths are shown (0); hidden, at the tick its seconds change
    // (each tick takes a hundredth off, from the set-up's whole seconds: with
    // h hundredths left the seconds change h % 100 + 1 ticks on), or at the
    // first tick after a set-up (the set-up's text gives way).
    void ticksToNextChange_data()
    {
        QTest::addColumn<Shown>("choice");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("next");
        QTest::newRow("always") << Shown::Always << 300 << 1 << 0;
        QTest::newRow("always, ten seconds") << Shown::Always << 10 << 1 << 0;
        QTest::newRow("never, just started") << Shown::Never << 300 << 0 << 1;
        QTest::newRow("never, 04:59 99") << Shown::Never << 300 << 1 << 100;
        QTest::newRow("never, 04:59 90") << Shown::Never << 300 << 10 << 91;
        QTest::newRow("never, 04:59 01") << Shown::Never << 300 << 99 << 2;
        QTest::newRow("never, 04:59 00") << Shown::Never << 300 << 100 << 1;
        QTest::newRow("never, 04:58 99") << Shown::Never << 300 << 101 << 100;
        QTest::newRow("under 20 s, five minutes") << Shown::UnderTwentySeconds << 300 << 1 << 100;
        // The next change shows the hundredths: 00:19 99.
        QTest::newRow("under 20 s, 00:20 99") << Shown::UnderTwentySeconds << 21 << 1 << 100;
        QTest::newRow("under 20 s, 00:19 99") << Shown::UnderTwentySeconds << 20 << 1 << 0;
    }
    void ticksToNextChange()
    {
        QFETCH(Shown, choice);
        QFETCH(int, seconds);
        QFETCH(int, ticks);
        QFETCH(int, next);
        Game game;
        GameFace face(game);
        face.setHundredthsShown(choice);
        game.applyConfiguration(clockOf(seconds));
        game.pressButton(2);
        for (int i = 0; i < ticks; ++i)
            game.tick(1);
        QCOMPARE(face.ticksToNextChange(1), next);
        if (next <= 0)
            return;
        // The model's answer, checked on the game itself: the faces stand
        // still for next - 1 ticks and change at the next one.
        const auto look = [&] {
            return QStringList{face.clockText(1), face.hundredthsText(1), face.clockText(2), face.statusLine()};
        };
        const QStringList before = look();
        for (int i = 1; i < next; ++i) {
            game.tick(1);
            QCOMPARE(look(), before);
        }
        game.tick(1);
        QVERIFY(look() != before);
    }

    // A simple delay of 2 s: its tenths on the line under the clocks change
    // every ten ticks, and the faces are woken for them.
    void delayIsAChange()
    {
        Game game;
        GameFace face(game);
        face.setHundredthsShown(Shown::Never);
        GameSetup setup = clockOf(300);
        setup.setup.increment = 2;
        setup.setup.incrementOn = true;
        setup.setup.control.delayMode = DelayMode::SimpleDelay;
        game.applyConfiguration(setup);
        game.pressButton(2);
        game.tick(1);
        const QString line = face.statusLine();
        QVERIFY2(line.contains(u"Retardo"_s), qPrintable(line));
        const int next = face.ticksToNextChange(1);
        QVERIFY2(next >= 1 && next <= 10, qPrintable(QString::number(next)));
        for (int i = 0; i < next; ++i)
            game.tick(1);
        QVERIFY(face.statusLine() != line);
    }

    void sideLines()
    {
        Game game;
        GameFace face(game);
        QSignalSpy changed(&face, &GameFace::sideLinesChanged);
        QCOMPARE(face.sideLine(1), QString());
        game.setKey(1, u'A');
        game.setKey(2, u' ');
        game.setInputMode(InputMode::Keys);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(face.sideLine(1), u"Tecla: A"_s);
        QCOMPARE(face.sideLine(2), u"Tecla: Espacio"_s);
        game.setInputMode(InputMode::ExternalButtons);
        QCOMPARE(face.sideLine(1), QString()); // no port yet
        changed.clear();
        face.setButtons(u"/dev/ttyUSB0"_s, true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(face.sideLine(2), u"Botones: /dev/ttyUSB0, conectados"_s);
        face.setButtons(u"/dev/ttyUSB0"_s, false);
        QCOMPARE(face.sideLine(1), u"Botones: /dev/ttyUSB0, desconectados"_s);
        game.setInputMode(InputMode::Mouse);
        QCOMPARE(face.sideLine(1), QString());
    }
};

QTEST_GUILESS_MAIN(TestGameFace)
#include "tst_gameface.moc"
