// SPDX-License-Identifier: GPL-3.0-or-later
// The face's texts read off a real Game, without a window: what the clocks,
// the marks, the banner and the lines under the clocks say through a game.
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

} // namespace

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
