// SPDX-License-Identifier: GPL-3.0-or-later
// The game names the next tick of the running clock that decides something
// (decision.h) to its pacing: played tick by tick through Game, each tick's
// decision is seen in what the game says, and the count the pacing was given
// beforehand, run down a tick at a time as a tick source runs it, must have
// named exactly that tick.
#include "clocktestkit.h"
#include "decision.h"
#include "game.h"
#include "pacing.h"

#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(TimingMethod)

namespace {

// The status line less what a frame shows anyway: its times ("0:30") and
// the delay's tenths ("2,4").
QString statusWithoutTimes(const Game &game)
{
    static const QRegularExpression times(QStringLiteral("\\d+:\\d\\d|\\d+,\\d"));
    return statusText(game.state()).remove(times);
}

// Counts the named tick down as a tick source does: each tick given, unless
// the game aimed anew during it.
struct CountingPacing : Pacing
{
    int side = -1;
    int left = 0;
    int aims = 0;
    void runDueTicks() override {}
    void aimAt(int runningSide, int ticks) override
    {
        side = runningSide;
        left = ticks;
        ++aims;
    }
};

} // namespace

class TestDecision : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesTheDecidingTick_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("warning");       // seconds, kAutomaticWarning or 0
        QTest::addColumn<int>("delaySeconds");  // simple delay of the plain clock
        QTest::addColumn<TimingMethod>("method");
        QTest::addColumn<int>("adjustMinutes"); // player 1's clock adjusted to this, -1: not
        QTest::addColumn<int>("pressEvery");    // ticks of a move; 0: no press
        QTest::addColumn<int>("ticks");

        const TimingMethod none;
        TimingMethod stageDelay;
        stageDelay.stageTiming[0] = {DelayMode::SimpleDelay, 1};
        QTest::newRow("flag") << 3 << 0 << 0 << none << -1 << 0 << 400;
        QTest::newRow("low time, then the flag") << 25 << kAutomaticWarning << 0 << none << -1 << 0 << 2600;
        QTest::newRow("simple delay") << 6 << 0 << 1 << none << -1 << 170 << 3000;
        QTest::newRow("stage with a simple delay") << 6 << 0 << 0 << stageDelay << -1 << 130 << 3000;
        QTest::newRow("byo-yomi periods") << 1 << 0 << 0 << kit::byoYomi(3, 1) << -1 << 0 << 600;
        QTest::newRow("byo-yomi, a period lost a move") << 1 << 0 << 0 << kit::byoYomi(3, 1) << -1 << 150 << 2000;
        QTest::newRow("Canadian") << 1 << 0 << 0 << kit::canadian(2, 1) << -1 << 4000 << 12000;
        QTest::newRow("byo-yomi, its last ten seconds counted") << 1 << 0 << 0 << kit::byoYomi(2, 15) << -1 << 0 << 3500;
        QTest::newRow("hourglass") << 3 << kAutomaticWarning << 0 << kit::only(Overtime::Hourglass) << -1 << 0 << 2000;
        QTest::newRow("count-up at 255:59.99") << 0 << 0 << 0 << kit::only(Overtime::CountUp) << 255 << 0 << 6000;
        QTest::newRow("beyond the horizon") << 61 << 0 << 0 << none << -1 << 0 << kDecisionHorizon + 200;
    }

    void namesTheDecidingTick()
    {
        QFETCH(int, seconds);
        QFETCH(int, warning);
        QFETCH(int, delaySeconds);
        QFETCH(TimingMethod, method);
        QFETCH(int, adjustMinutes);
        QFETCH(int, pressEvery);
        QFETCH(int, ticks);

        Game game;
        CountingPacing pacing;
        game.setPacing(&pacing);
        GameSetup setup;
        setup.setup.time1 = setup.setup.time2 = {std::uint8_t(seconds / 60), std::int8_t(seconds % 60)};
        setup.setup.warning = {warning, warning};
        setup.setup.control = method.stages;
        setup.setup.control.delayMode = DelayMode::SimpleDelay;
        setup.setup.increment = delaySeconds;
        setup.setup.incrementOn = delaySeconds > 0;
        setup.setup.method = method;
        game.applyConfiguration(setup);
        QCOMPARE(pacing.left, 0);

        game.pressButton(2); // player 1's clock runs
        if (adjustMinutes >= 0) {
            game.stopClocks();
            Adjustment adjustment;
            adjustment.time1 = {std::uint8_t(adjustMinutes), 59};
            game.adjust(adjustment);
            game.resume();
        }
        QCOMPARE(game.runningSide(), 1);
        QCOMPARE(pacing.side, 1);
        QVERIFY(pacing.left >= 1);

        bool decided = false;
        const auto decides = [&] { decided = true; };
        connect(&game, &Game::flagFell, this, decides);
        connect(&game, &Game::wentLow, this, decides);
        connect(&game, &Game::countdown, this, decides);
        connect(&game, &Game::periodUsedUp, this, decides);
        connect(&game, &Game::notice, this, decides);
        connect(&game, &Game::runStateChanged, this, decides);

        // Whether the count running down is only the horizon's.
        int heard = 0;
        bool horizon = false;
        const auto listen = [&] {
            if (pacing.aims != heard) {
                heard = pacing.aims;
                horizon = pacing.left == kDecisionHorizon;
            }
        };
        int decisions = 0, sinceMove = 0;
        for (int t = 1; t <= ticks && game.runningSide() != 0; ++t) {
            listen();
            const int side = game.runningSide();
            QCOMPARE(pacing.side, side);
            const int named = pacing.left;
            const int aims = pacing.aims;
            QVERIFY2(named >= 1 && named <= kDecisionHorizon, qPrintable(QString::number(named)));
            const QString before = statusWithoutTimes(game);
            decided = false;
            game.tick(side);
            if (pacing.aims == aims)
                --pacing.left;
            decided = decided || statusWithoutTimes(game) != before;
            // Never a decision the count did not name; the named tick decides
            // unless it is only the horizon.
            QVERIFY2(!decided || named == 1, qPrintable(QStringLiteral("tick %1 decided, %2 named").arg(t).arg(named)));
            if (named == 1 && !horizon && game.runningSide() == side)
                QVERIFY2(decided, qPrintable(QStringLiteral("tick %1 named but decided nothing").arg(t)));
            if (decided)
                ++decisions;
            // Only the named tick aims anew.
            if (game.runningSide() == side && named > 1)
                QCOMPARE(pacing.aims, aims);
            if (pressEvery > 0 && ++sinceMove == pressEvery && game.runningSide() != 0) {
                sinceMove = 0;
                game.pressButton(game.runningSide());
            }
        }
        QVERIFY(decisions >= 1);
    }
};

QTEST_GUILESS_MAIN(TestDecision)
#include "tst_decision.moc"
