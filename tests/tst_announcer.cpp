// SPDX-License-Identifier: GPL-3.0-or-later
// The voice's schedule over scripted games played on a real Game: what is
// said, in order, and what interrupts. Each moment once, none across a
// pause, the last seconds counted across a press, a pause and an undo.
#include "announcer.h"
#include "clocktestkit.h"
#include "game.h"
#include "plurals.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Plays short scripts on a Game and compares the complete list of spoken phrases with the expected
// one, so a missing, extra or misplaced phrase fails the row. Each row of schedule_data gives the
// voice settings, a starting time, a timing method and a script; schedule() prepares the game,
// attaches an Announcer and then plays. onDemand() plays a script too, but asks the Announcer for
// its phrases afterwards instead of listening. Time passes through tick calls, a hundred to the
// second, and not by waiting.
Q_DECLARE_METATYPE(Announcements)
Q_DECLARE_METATYPE(TimingMethod)

namespace {

// The last seconds from `from` down to 1, as the count says them, each
// interrupting: the test's own words, not the clock's.
QStringList count(int from)
{
    // The word for s is at index s - 1, so `from` may be at most 10. A `from` of 0 gives an empty
    // list.
    static const QStringList words = {u"uno"_s, u"dos"_s, u"tres"_s, u"cuatro"_s, u"cinco"_s,
                                      u"seis"_s, u"siete"_s, u"ocho"_s, u"nueve"_s, u"diez"_s};
    QStringList said;
    for (int s = from; s >= 1; --s)
        said << u'!' + words[s - 1];
    return said;
}

// Everything but `on` keeps its default, and the expected phrases rest on those defaults: moments
// at 45, 30 and 15 seconds and a count from ten. Changing a default in Announcements changes what
// these rows must expect.
Announcements voiceOn()
{
    Announcements a;
    a.on = true;
    return a;
}

} // namespace

class TestAnnouncer : public QObject
{
    Q_OBJECT

    static void setUp(Game &game, int seconds, const TimingMethod &method = {})
    {
        GameSetup setup;
        // Both players get the same time, split into minutes and seconds: 3600 becomes 60 and 0,
        // 180 becomes 3 and 0. The minutes go into eight unsigned bits, so a row may ask for at
        // most 255 of them.
        setup.setup.time1 = setup.setup.time2 = {std::uint8_t(seconds / 60), std::int8_t(seconds % 60)};
        setup.setup.control = method.stages;
        setup.setup.method = method;
        setup.setup.warning = {0, 0};
        game.applyConfiguration(setup);
        // A flag fall sets both clocks back to these.
        const QString minutes = QString::number(seconds / 60), rest = QString::number(seconds % 60);
        game.setConfiguredTimes({minutes, rest, minutes, rest});
        game.setNames(u"Ana"_s, u"Luis"_s);
    }

    // "p1" player 1 presses; "t2:300" 300 ticks of clock 2; "pause",
    // "resume", "undo".
    static void play(Game &game, const QString &script)
    {
        // Empty parts are skipped, so an empty script plays nothing and leaves the game not yet
        // started.
        for (const QString &step : script.split(u' ', Qt::SkipEmptyParts)) {
            // The whole words are compared before the one-letter prefixes. "pause" also begins
            // with a p, and tested later it would be taken for a press of button 0.
            if (step == u"pause")
                game.pause();
            else if (step == u"resume")
                game.resume();
            else if (step == u"undo")
                game.undo();
            else if (step.startsWith(u'p'))
                game.pressButton(step.mid(1).toInt());
            else if (step.startsWith(u't')) {
                const int n = step.mid(1, 1).toInt();
                const int ticks = step.section(u':', 1).toInt();
                // Ticks go in one by one, so a long run passes through each second on its way, as
                // a running clock does.
                for (int t = 0; t < ticks; ++t)
                    game.tick(n);
            }
        }
    }

private Q_SLOTS:
    // Runs once before the tests, and Qt runs none of them if it fails. The expected phrases hold
    // singular and plural forms, such as "una jugada" and "cero jugadas".
    void initTestCase() { QVERIFY(ClockPlurals::install()); }

    void schedule_data()
    {
        QTest::addColumn<Announcements>("settings");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<TimingMethod>("method");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("said"); // "!" in front: it interrupts

        const Announcements on = voiceOn();
        const QString start = u"Empieza la partida"_s;

        QTest::newRow("off: nothing at all") << Announcements() << 60 << TimingMethod() << u"p2 t1:6000"_s
                                             << QStringList();
        // Player 2's press starts clock 1, and 6000 ticks use up its 60 seconds. "un minuto" is
        // not expected, because the clock starts there and does not come down to it.
        QTest::newRow("blitz: the set moments, the count and the flag")
            << on << 60 << TimingMethod() << u"p2 t1:6000"_s
            << (QStringList{start, u"Ana: cuarenta y cinco segundos"_s, u"Ana: treinta segundos"_s,
                            u"Ana: quince segundos"_s}
                + count(10) + QStringList{u"!Bandera de Ana"_s});
        QTest::newRow("blitz: every minute, the start not said")
            << on << 180 << TimingMethod() << u"p2 t1:12000"_s
            << QStringList{start, u"Ana: dos minutos"_s, u"Ana: un minuto"_s};
        // 60000 ticks are ten minutes, so the clock stops at exactly 50:00: a moment is said on
        // reaching the second, not after leaving it.
        QTest::newRow("classical: every five minutes")
            << on << 3600 << TimingMethod() << u"p2 t1:60000"_s
            << QStringList{start, u"Ana: cincuenta y cinco minutos"_s, u"Ana: cincuenta minutos"_s};
        // 354000 ticks are 59 minutes and leave 1:00. The next 3500 leave 25 seconds, past 45 and
        // 30 but short of 15.
        QTest::newRow("classical: a minute, then the set moments")
            << on << 3600 << TimingMethod() << u"p2 t1:354000 t1:3500"_s
            << QStringList{start, u"Ana: cincuenta y cinco minutos"_s, u"Ana: cincuenta minutos"_s,
                           u"Ana: cuarenta y cinco minutos"_s, u"Ana: cuarenta minutos"_s,
                           u"Ana: treinta y cinco minutos"_s, u"Ana: treinta minutos"_s,
                           u"Ana: veinticinco minutos"_s, u"Ana: veinte minutos"_s, u"Ana: quince minutos"_s,
                           u"Ana: diez minutos"_s, u"Ana: cinco minutos"_s, u"Ana: un minuto"_s,
                           u"Ana: cuarenta y cinco segundos"_s, u"Ana: treinta segundos"_s};
        // 250 ticks take clock 1 from 12 to 9.50 seconds, past ten. Clock 2 then falls to 11,
        // above the count, and 50 more ticks bring clock 1 to 9.00 for "nueve".
        QTest::newRow("the count across a press: each second once")
            << on << 12 << TimingMethod() << u"p2 t1:250 p1 t2:100 p2 t1:50"_s
            << (QStringList{start} + count(10).mid(0, 1) + count(9).mid(0, 1));
        // The press comes with clock 1 at exactly 10.00, when "diez" has just been said. Taking up
        // the clock again at that same value must not repeat it; the next 100 ticks reach nine.
        QTest::newRow("a press on the second: it is not said again")
            << on << 12 << TimingMethod() << u"p2 t1:200 p1 t2:1 p2 t1:100"_s
            << (QStringList{start} + count(10).mid(0, 2));
        QTest::newRow("the count across a pause")
            << on << 12 << TimingMethod() << u"p2 t1:250 pause resume t1:50"_s
            << (QStringList{start, u"!diez"_s, u"Pausa"_s, u"Sigue la partida"_s, u"!nueve"_s});
        // The clock stands at 9.50 when paused. If the 500 ticks counted they would pass nine down
        // to five, and those words would be heard.
        QTest::newRow("a pause stops the count: no second said while paused")
            << on << 12 << TimingMethod() << u"p2 t1:250 pause t1:500"_s
            << QStringList{start, u"!diez"_s, u"Pausa"_s};
        // The undo takes back player 1's press, so clock 1 goes on from 9.50 and its next word is
        // "nueve". The undo itself adds no phrase to the list.
        QTest::newRow("the count across an undo: neither doubled nor skipped")
            << on << 12 << TimingMethod() << u"p2 t1:250 p1 pause undo resume t1:50"_s
            << QStringList{start, u"!diez"_s, u"Pausa"_s, u"Sigue la partida"_s, u"!nueve"_s};
        TimingMethod fischer;
        fischer.stageTiming[0] = {DelayMode::Fischer, 5};
        // The press raises clock 1 from 9.50 to 14.50 and the undo drops it back. That jump passes
        // ten without time having run, so "diez" must not be heard a second time.
        QTest::newRow("an undo taking an increment back says no second it passes")
            << on << 12 << fischer << u"p2 t1:250 p1 pause undo resume t1:50"_s
            << QStringList{start, u"!diez"_s, u"Pausa"_s, u"Sigue la partida"_s, u"!nueve"_s};
        // Here the increment stays: clock 1 runs from 14.50 to 9.50 and really comes down through
        // ten again. Remembering for the whole game which seconds were said would fail this row.
        QTest::newRow("after an increment the clock passes ten again: said again")
            << on << 12 << fischer << u"p2 t1:250 p1 t2:100 p2 t1:500"_s
            << QStringList{start, u"!diez"_s, u"!diez"_s};

        Announcements both = on;
        both.whom = Announcements::Whom::Both;
        // Clock 1 has reached 45 seconds while Luis still has his full minute, and both go into
        // one phrase instead of two.
        QTest::newRow("both times at a moment")
            << both << 60 << TimingMethod() << u"p2 t1:1500"_s
            << QStringList{start, u"Ana: cuarenta y cinco segundos. Luis: un minuto."_s};
        Announcements brief = on;
        brief.phrasing = Phrasing::Short;
        QTest::newRow("short phrasing")
            << brief << 60 << TimingMethod() << u"p2 t1:1500"_s
            << QStringList{u"Empieza"_s, u"cuarenta y cinco segundos"_s};
        Announcements quiet = on;
        quiet.startAndPause = false;
        quiet.count = false;
        quiet.flag = false;
        quiet.momentSeconds = {20};
        quiet.repeatMinutes = 0;
        // The script runs the three minutes down to zero, so it passes the default moments, the
        // count and the flag fall, and their silence is tested as well as the phrase at twenty
        // seconds.
        QTest::newRow("own moments, no count, no flag, no start")
            << quiet << 180 << TimingMethod() << u"p2 t1:18000"_s << QStringList{u"Ana: veinte segundos"_s};
        Announcements fewer = on;
        fewer.countSeconds = 3;
        fewer.moments = false;
        QTest::newRow("a count of three")
            << fewer << 60 << TimingMethod() << u"p2 t1:6000"_s
            << (QStringList{start} + count(3) + QStringList{u"!Bandera de Ana"_s});

        // The first 100 ticks end the main time and the 3000 after them are three periods of ten
        // seconds. Each period counts from nine, since its ten is taken up by the phrase that
        // opens it. The entry into byo-yomi does not interrupt, but the later period changes do.
        QTest::newRow("byo-yomi: its start, each period, the last, the flag")
            << on << 1 << kit::byoYomi(3, 10) << u"p2 t1:100 t1:3000"_s
            << (QStringList{start, u"Ana: byo-yomi, tres periodos de diez segundos"_s} + count(9)
                + QStringList{u"!Ana: quedan dos periodos"_s} + count(9)
                + QStringList{u"!Ana: último periodo"_s} + count(9) + QStringList{u"!Bandera de Ana"_s});
        // After the main second is gone, player 1's two presses complete the two moves of the
        // period, which brings the fresh minute. Player 2's press between them uses no time.
        QTest::newRow("Canadian: its start and a period started afresh")
            << on << 1 << kit::canadian(2, 1) << u"p2 t1:100 p1 p2 p1"_s
            << QStringList{start, u"Ana: periodo canadiense, dos jugadas en un minuto"_s,
                           u"Ana: nuevo periodo, dos jugadas en un minuto"_s};
        TimingMethod stages;
        stages.stages.stageCount = 2;
        stages.stages.stage1Moves = 2;
        stages.stages.stage2Minutes = 1;
        // The first stage ends at player 1's second press. The 59 seconds left and the minute of
        // stage two make 1:59.
        QTest::newRow("a stage reached")
            << on << 60 << stages << u"p2 t1:100 p1 p2 p1"_s
            << QStringList{start, u"Ana: etapa dos, un minuto cincuenta y nueve segundos"_s};
    }
    void schedule()
    {
        QFETCH(Announcements, settings);
        QFETCH(int, seconds);
        QFETCH(TimingMethod, method);
        QFETCH(QString, script);
        QFETCH(QStringList, said);
        Game game;
        setUp(game, seconds, method);
        // The Announcer is made after setUp, so what the configuration sets off cannot enter the
        // list.
        Announcer announcer(game);
        announcer.setAnnouncements(settings);
        QStringList heard;
        // The "!" keeps the interrupt flag in the same string as the text, so one comparison
        // checks both. The slot runs inside the emit, and the list is complete when play()
        // returns.
        connect(&announcer, &Announcer::say, this,
                [&](const QString &text, bool interrupt) { heard << (interrupt ? u'!' + text : text); });
        play(game, script);
        QCOMPARE(heard, said);
    }

    // F5, F6 and F7 speak with the voice off too.
    void onDemand_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<TimingMethod>("method");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("player1");
        QTest::addColumn<QString>("player2");
        QTest::addColumn<QString>("state");
        QTest::newRow("before the start")
            << 300 << TimingMethod() << QString() << u"Ana: cinco minutos"_s << u"Luis: cinco minutos"_s
            << u"La partida no ha empezado. Ana: cinco minutos, cero jugadas. Luis: cinco minutos, cero jugadas."_s;
        QTest::newRow("running")
            << 60 << TimingMethod() << u"p2 t1:1000 p1 t2:500"_s << u"Ana: cincuenta segundos"_s
            << u"Luis: cincuenta y cinco segundos"_s
            << u"Juega Luis. Ana: cincuenta segundos, una jugada. Luis: cincuenta y cinco segundos, cero jugadas."_s;
        QTest::newRow("paused")
            << 60 << TimingMethod() << u"p2 t1:1000 p1 t2:500 pause"_s << u"Ana: cincuenta segundos"_s
            << u"Luis: cincuenta y cinco segundos"_s
            << u"En pausa; le toca a Luis. Ana: cincuenta segundos, una jugada. Luis: cincuenta y cinco segundos, cero jugadas."_s;
        // 1100 ticks are the main second and one whole period, so ten seconds stand on the clock
        // again with two periods left. Luis has not moved, and his phrase gives his main time and
        // the overtime after it.
        QTest::newRow("byo-yomi")
            << 1 << kit::byoYomi(3, 10) << u"p2 t1:1100"_s << u"Ana: diez segundos, quedan dos periodos"_s
            << u"Luis: un segundo, después, tres periodos de diez segundos"_s
            << u"Juega Ana. Ana: diez segundos, quedan dos periodos, cero jugadas. Luis: un segundo, después, tres periodos de diez segundos, cero jugadas."_s;
        QTest::newRow("byo-yomi, still in main time: the overtime to come")
            << 60 << kit::byoYomi(3, 10) << u"p2 t1:1000"_s << u"Ana: cincuenta segundos, después, tres periodos de diez segundos"_s
            << u"Luis: un minuto, después, tres periodos de diez segundos"_s
            << u"Juega Ana. Ana: cincuenta segundos, después, tres periodos de diez segundos, cero jugadas. Luis: un minuto, después, tres periodos de diez segundos, cero jugadas."_s;
        // Player 1's press is the first of five moves, so four are left. Luis has 0.90 seconds,
        // said as zero: the phrase drops the fraction of a second.
        QTest::newRow("Canadian")
            << 1 << kit::canadian(5, 2) << u"p2 t1:100 p1 t2:10"_s << u"Ana: dos minutos, quedan cuatro jugadas del periodo"_s
            << u"Luis: cero segundos, después, cinco jugadas en dos minutos"_s
            << u"Juega Luis. Ana: dos minutos, quedan cuatro jugadas del periodo, una jugada. Luis: cero segundos, después, cinco jugadas en dos minutos, cero jugadas."_s;
        // After the fall the clock is back at its configured second, so the phrase gives that time
        // and tells of the flag separately.
        QTest::newRow("a fallen flag")
            << 1 << TimingMethod() << u"p2 t1:100"_s << u"Ana: un segundo. Bandera caída."_s << u"Luis: un segundo"_s
            << u"Bandera de Ana. Ana: un segundo, cero jugadas. Luis: un segundo, cero jugadas."_s;
    }
    void onDemand()
    {
        QFETCH(int, seconds);
        QFETCH(TimingMethod, method);
        QFETCH(QString, script);
        Game game;
        setUp(game, seconds, method);
        Announcer announcer(game);
        play(game, script);
        // QTEST compares with the column of that name in the current row, so these three need no
        // QFETCH.
        QTEST(announcer.playerPhrase(1), "player1");
        QTEST(announcer.playerPhrase(2), "player2");
        QTEST(announcer.statePhrase(), "state");
    }
};

QTEST_GUILESS_MAIN(TestAnnouncer)
#include "tst_announcer.moc"
