// SPDX-License-Identifier: GPL-3.0-or-later
// The timing methods: byo-yomi, Canadian byo-yomi, hourglass, count-up and a
// mode per stage, with the expected values worked out by hand from the rules
// (a byo-yomi period is 3000 ticks, a Canadian one 30000, a minute 6000).
#include "clocktestkit.h"
#include "plurals.h"
#include "presets.h"
#include "timingmethod.h"
#include "timingmethodcheck.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Plays moves tick by tick through the timing rules, one tick being a hundredth of a second, and
// compares clocks, credits and flags with the values in the tables. A player's state is a
// PlayerTiming, which startTiming fills from a TimingMethod; onMoveStarted, onTick and
// onMoveCompleted then change it, in that order for a move. The helpers run and play drive these
// calls and gather what happened in a Run. Further tests replay a game beside a ClockState and
// check the texts, the manual adjustments, the validation of typed settings and the ready-made
// controls.
constexpr int kMax = (255 * 60 + 59) * 100 + 99; // 255:59.99

using kit::byoYomi;
using kit::canadian;
using kit::only;

// What one player's run of ticks did: the tick (counted from 1 over the
// whole run) on which the flag fell or the count-up stopped, and how many
// byo-yomi periods were used up.
struct Run
{
    // Ticks are counted from 1, so 0 is free to mean that it did not happen; the tables use 0 in
    // that sense too.
    long flagAt = 0;
    long stoppedAt = 0;
    // Counts the periods that gave way to another one. The last period ends in the flag instead,
    // so five periods running out give 4 here.
    int periodsUsedUp = 0;
    // Not reset between calls of run, so flagAt and stoppedAt are positions in the whole sequence,
    // whichever player's ticks they were.
    long ticks = 0;
};

// Spends the given ticks on p's clock, with other as the waiting player, and adds the results to
// r. It goes on past a flag or a stop. Pass the same r to successive calls to keep one count.
void run(const TimingMethod &m, PlayerTiming &p, PlayerTiming &other, long ticks, Run &r)
{
    for (long t = 0; t < ticks; ++t) {
        const TickOutcome o = onTick(m, p, other);
        ++r.ticks;
        r.periodsUsedUp += o.periodUsedUp ? 1 : 0;
        // A tick after the flag reports FlagFell again; the test for 0 keeps the first one.
        if (o.kind == TickKind::FlagFell && r.flagAt == 0)
            r.flagAt = r.ticks;
        if (o.kind == TickKind::CountUpStopped && r.stoppedAt == 0)
            r.stoppedAt = r.ticks;
    }
}

// One player's moves of the given durations (each followed by its
// completion), then `then` more ticks without a move. Returns the credit of
// the last move.
int play(const TimingMethod &m, PlayerTiming &p, const QList<int> &moves, long then, Run &r)
{
    // The opponent is made here and not handed back, so this helper does not suit an hourglass
    // check, where both clocks matter.
    PlayerTiming other = startTiming(m, 0);
    // -1 tells a run without moves apart from a last move that earned 0.
    int credit = -1;
    int number = 0;
    for (const int d : moves) {
        // The two calls count differently: onMoveStarted takes the moves already completed,
        // onMoveCompleted the number of the move just ended. For the first move that is 0 and then
        // 1.
        onMoveStarted(m, p, number);
        run(m, p, other, d, r);
        credit = onMoveCompleted(m, p, d, ++number).credit;
    }
    // These ticks belong to a move that is never completed; the tables use them to look at a clock
    // in mid-move.
    run(m, p, other, then, r);
    return credit;
}

} // namespace

// Lets the tables hold these three types as columns and QFETCH read them back, since Qt Test
// handles table values by their meta-type. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(TimingMethod)
Q_DECLARE_METATYPE(PlayerTiming)
Q_DECLARE_METATYPE(TimingMethodTexts)

class TestTimingMethod : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The texts as the program shows them: "1 jugada", "2 jugadas".
    void initTestCase() { QVERIFY(ClockPlurals::install()); }

    // Byo-yomi 5 × 30 s.
    void byoYomiPeriods_data()
    {
        QTest::addColumn<int>("main");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<int>("then");
        QTest::addColumn<bool>("inOvertime");
        QTest::addColumn<int>("mainLeft");
        QTest::addColumn<int>("periodsLeft");
        QTest::addColumn<int>("periodLeft");
        QTest::addColumn<int>("credit"); // of the last move, -1 without a move
        QTest::addColumn<int>("periodsUsedUp");
        QTest::addColumn<int>("flagAt");

        // The press refills period 1 from 1800 to 3000; the credit is the 1200 this gives back.
        QTest::newRow("move after 12 s of period 1: 5 periods, back to 30 s")
            << 0 << QList<int>{1200} << 0 << true << 0 << 5 << 3000 << 1200 << 0 << 0;
        QTest::newRow("12 s into period 1 before the move") << 0 << QList<int>{} << 1200 << true << 0 << 5 << 1800
                                                             << -1 << 0 << 0;
        // The tick that empties a period loads the next one in the same step, so periodLeft reads
        // 3000 and not 0.
        QTest::newRow("30 s run out: 4 periods of 30 s, one used up")
            << 0 << QList<int>{} << 3000 << true << 0 << 4 << 3000 << -1 << 1 << 0;
        QTest::newRow("one hundredth into period 2") << 0 << QList<int>{} << 3001 << true << 0 << 4 << 2999 << -1 << 1
                                                      << 0;
        QTest::newRow("move at 29.99 s keeps the period")
            << 0 << QList<int>{2999} << 0 << true << 0 << 5 << 3000 << 2999 << 0 << 0;
        // One tick more than the row above. Tick 3000 already moves on to period 2, so the press
        // finds a period of which nothing is spent: one period is gone and the credit is 0.
        QTest::newRow("move at 30.00 s comes after the period")
            << 0 << QList<int>{3000} << 0 << true << 0 << 4 << 3000 << 0 << 1 << 0;
        // 4500 − 3000 leaves 1500 spent of period 2. The press gives back those 1500, but not the
        // period that ran out.
        QTest::newRow("45 s move: one period used, 15 s given back")
            << 0 << QList<int>{4500} << 0 << true << 0 << 4 << 3000 << 1500 << 1 << 0;
        // The moves add up to 8499 ticks, nearly three periods, but none reaches 3000 by itself
        // and each one starts from a full period.
        QTest::newRow("many short moves keep every period")
            << 0 << QList<int>{2900, 2999, 100, 2500} << 0 << true << 0 << 5 << 3000 << 2500 << 0 << 0;
        // 5 × 3000 = 15000: four periods hand over to the next, and the fifth has none behind it,
        // so both periodsLeft and periodLeft end at 0.
        QTest::newRow("the fifth period running out is the flag")
            << 0 << QList<int>{} << 15000 << true << 0 << 0 << 0 << -1 << 4 << 15000;
        QTest::newRow("one hundredth before the flag") << 0 << QList<int>{} << 14999 << true << 0 << 1 << 1 << -1 << 4
                                                        << 0;
        // Before overtime periodLeft is 0 while periodsLeft already holds 5; a period is loaded
        // only when main time ends.
        QTest::newRow("main 0:01, 0.99 s: still main time")
            << 100 << QList<int>{} << 99 << false << 1 << 5 << 0 << -1 << 0 << 0;
        // Tick 100 takes main time to 0 and enters overtime without touching the period, which is
        // still whole at that moment.
        QTest::newRow("main 0:01 runs into byo-yomi, the period full")
            << 100 << QList<int>{} << 100 << true << 0 << 5 << 3000 << -1 << 0 << 0;
        // Of the 600 ticks, 100 come off main time and 500 off period 1. Only the 500 come back;
        // main time stays at 0.
        QTest::newRow("main 0:01, a 6 s move: 5 s of period 1 given back")
            << 100 << QList<int>{600} << 0 << true << 0 << 5 << 3000 << 500 << 0 << 0;
        QTest::newRow("main 0:01 to the flag") << 100 << QList<int>{} << 15100 << true << 0 << 0 << 0 << -1 << 4
                                               << 15100;
        QTest::newRow("moves in main time give nothing back")
            << 6000 << QList<int>{1000, 2000} << 0 << false << 3000 << 5 << 0 << 0 << 0 << 0;
    }
    void byoYomiPeriods()
    {
        QFETCH(int, main);
        QFETCH(QList<int>, moves);
        QFETCH(int, then);
        const TimingMethod m = byoYomi(5, 30);
        PlayerTiming p = startTiming(m, main);
        Run r;
        const int credit = play(m, p, moves, then, r);
        QTEST(p.inOvertime, "inOvertime");
        QTEST(p.main, "mainLeft");
        QTEST(p.periodsLeft, "periodsLeft");
        QTEST(p.periodLeft, "periodLeft");
        QTEST(credit, "credit");
        QTEST(r.periodsUsedUp, "periodsUsedUp");
        QTEST(int(r.flagAt), "flagAt");
    }

    // After the flag the clock stands; a further tick is the flag again.
    void flagStands_data()
    {
        QTest::addColumn<TimingMethod>("method");
        QTest::newRow("no overtime") << only(Overtime::None);
        QTest::newRow("byo-yomi") << byoYomi(2, 1);
        QTest::newRow("Canadian") << canadian(2, 1);
        QTest::newRow("hourglass") << only(Overtime::Hourglass);
    }
    void flagStands()
    {
        QFETCH(TimingMethod, method);
        PlayerTiming p = startTiming(method, 0);
        PlayerTiming other = startTiming(method, 0);
        Run r;
        // With no main time the Canadian method has the longest way to the flag: its one-minute
        // period takes 6000 ticks, against 2 × 100 for the byo-yomi. The extra tick already falls
        // after the flag.
        run(method, p, other, 6000 + 1, r);
        QVERIFY(r.flagAt > 0);
        const PlayerTiming fallen = p;
        const PlayerTiming waiting = other;
        QCOMPARE(shownHundredths(p), 0);
        QCOMPARE(onTick(method, p, other).kind, TickKind::FlagFell);
        QCOMPARE(p, fallen);
        // This matters for the hourglass, where the waiting clock gains what the other loses: it
        // must stop gaining once the flag has fallen.
        QCOMPARE(other, waiting);
    }

    // Canadian, 25 moves in 5 min.
    void canadianPeriods_data()
    {
        QTest::addColumn<int>("main");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<int>("then");
        QTest::addColumn<bool>("inOvertime");
        QTest::addColumn<int>("movesLeft");
        QTest::addColumn<int>("periodLeft");
        QTest::addColumn<int>("credit");
        QTest::addColumn<int>("periodsUsedUp");
        QTest::addColumn<int>("flagAt");

        // The parentheses matter: they make 24 moves of 1000 ticks, while braces would make a list
        // of the two numbers 24 and 1000.
        const QList<int> moves24(24, 1000);
        const QList<int> moves25(25, 1000);
        // 30000 − 24 × 1000 = 6000. A move that does not complete the set only lowers the count,
        // so its credit is 0.
        QTest::newRow("24 moves of 10 s: 1 move in 1:00")
            << 0 << moves24 << 0 << true << 1 << 6000 << 0 << 0 << 0;
        // The 25th move completes the set: the moves and the time go back to full, and the credit
        // is the time this restored, 30000 − 5000 = 25000.
        QTest::newRow("25th move inside the period: 25 moves in 5:00")
            << 0 << moves25 << 0 << true << 25 << 30000 << 25000 << 0 << 0;
        // Only 25 × 100 = 2500 ticks were spent, so 27500 remained. The new period is 30000 and
        // not 57500, and the credit is the 2500 that fill it up again.
        QTest::newRow("what was left of the period is lost")
            << 0 << QList<int>(25, 100) << 0 << true << 25 << 30000 << 2500 << 0 << 0;
        // 24000 + 6000 = 30000. A Canadian period that runs out before its moves are made is the
        // flag at once, with no other period to go to, which is why periodsUsedUp is 0 in every
        // row here.
        QTest::newRow("24 moves, then the time runs out: flag")
            << 0 << moves24 << 6000 << true << 1 << 0 << 0 << 0 << 30000;
        QTest::newRow("24 moves, then 59.99 s: no flag") << 0 << moves24 << 5999 << true << 1 << 1 << 0 << 0 << 0;
        QTest::newRow("10 s left: no period is used up") << 0 << QList<int>{} << 29000 << true << 25 << 1000 << -1
                                                         << 0 << 0;
        QTest::newRow("a new period after 25 moves") << 0 << moves25 << 29000 << true << 25 << 1000 << 25000 << 0
                                                     << 0;
        // 3000 − 2000 leaves 1000 of main time, so overtime has not begun: the count stays at 25
        // and no period is loaded.
        QTest::newRow("moves in main time do not count")
            << 3000 << QList<int>{1000, 1000} << 0 << false << 25 << 0 << 0 << 0 << 0;
        // The first move leaves 500 of main time; the second uses them and then 100 of the period.
        // What counts is where a move ends, so 24 moves remain, with 30000 − 100 = 29900.
        QTest::newRow("the move in which main time ran out counts")
            << 1000 << QList<int>{500, 600} << 0 << true << 24 << 29900 << 0 << 0 << 0;
        QTest::newRow("main 0:10 to the flag") << 1000 << QList<int>{} << 31000 << true << 25 << 0 << -1 << 0
                                               << 31000;
    }
    void canadianPeriods()
    {
        QFETCH(int, main);
        QFETCH(QList<int>, moves);
        QFETCH(int, then);
        const TimingMethod m = canadian(25, 5);
        PlayerTiming p = startTiming(m, main);
        Run r;
        const int credit = play(m, p, moves, then, r);
        QTEST(p.inOvertime, "inOvertime");
        QTEST(p.movesLeft, "movesLeft");
        QTEST(p.periodLeft, "periodLeft");
        QTEST(credit, "credit");
        QTEST(r.periodsUsedUp, "periodsUsedUp");
        QTEST(int(r.flagAt), "flagAt");
    }

    // Hourglass 1 min each. Player 1 moves first; each duration is one move,
    // the players taking turns. Both clocks after the moves, then `then`
    // ticks of the player to move.
    void hourglass_data()
    {
        QTest::addColumn<int>("start1");
        QTest::addColumn<int>("start2");
        QTest::addColumn<QList<int>>("moves");
        QTest::addColumn<int>("then");
        QTest::addColumn<int>("left1");
        QTest::addColumn<int>("left2");
        QTest::addColumn<int>("flagAt");

        QTest::newRow("a 10 s move: 0:50 against 1:10") << 6000 << 6000 << QList<int>{1000} << 0 << 5000 << 7000 << 0;
        // Player 1's 1000 ticks make it 5000 against 7000; player 2's 3000 then make it 8000
        // against 4000. One clock gains what the other loses, so the sum stays 12000.
        QTest::newRow("10 s, then 30 s") << 6000 << 6000 << QList<int>{1000, 3000} << 0 << 8000 << 4000 << 0;
        QTest::newRow("5 s in the running move: both clocks move at once")
            << 6000 << 6000 << QList<int>{} << 500 << 5500 << 6500 << 0;
        QTest::newRow("the flag on the tick that reaches 0:00")
            << 6000 << 6000 << QList<int>{} << 6000 << 0 << 12000 << 6000;
        QTest::newRow("one hundredth before the flag") << 6000 << 6000 << QList<int>{} << 5999 << 1 << 11999 << 0;
        // 50 ticks fill the waiting clock to kMax, 1535999. For the other 50 the running clock
        // goes on losing while nothing is gained, so at this limit the sum is no longer kept.
        QTest::newRow("the waiting clock stops at 255:59.99")
            << 100 << kMax - 50 << QList<int>{} << 100 << 0 << kMax << 100;
    }
    void hourglass()
    {
        QFETCH(int, start1);
        QFETCH(int, start2);
        QFETCH(QList<int>, moves);
        QFETCH(int, then);
        const TimingMethod m = only(Overtime::Hourglass);
        PlayerTiming p[2] = {startTiming(m, start1), startTiming(m, start2)};
        Run r;
        int mover = 0;
        for (const int d : moves) {
            run(m, p[mover], p[1 - mover], d, r);
            // The hourglass has moved the time across tick by tick, so the press itself has
            // nothing to give.
            QCOMPARE(onMoveCompleted(m, p[mover], d, 1).credit, 0);
            mover = 1 - mover;
        }
        run(m, p[mover], p[1 - mover], then, r);
        QTEST(p[0].main, "left1");
        QTEST(p[1].main, "left2");
        QTEST(int(r.flagAt), "flagAt");
    }

    void countUpStartsAtZeroAndHasNoFlag()
    {
        const TimingMethod m = only(Overtime::CountUp);
        // The 6000 must be ignored: a count-up clock begins at 0 whatever starting time it is
        // given.
        PlayerTiming p[2] = {startTiming(m, 6000), startTiming(m, 0)};
        QCOMPARE(p[0].main, 0);
        Run r;
        run(m, p[0], p[1], 12345, r);
        QCOMPARE(p[0].main, 12345);
        QCOMPARE(p[1].main, 0);
        QCOMPARE(onMoveCompleted(m, p[0], 12345, 1).credit, 0);
        QCOMPARE(p[0].main, 12345);
        run(m, p[1], p[0], 700, r);
        QCOMPARE(p[1].main, 700);
        QCOMPARE(r.flagAt, 0L);
        QCOMPARE(r.stoppedAt, 0L);
    }

    void countUpStopsAt255_59_99()
    {
        const TimingMethod m = only(Overtime::CountUp);
        PlayerTiming p = startTiming(m, 0);
        PlayerTiming other = p;
        Run r;
        // Leaves the clock one tick short of its limit, so the tick that reaches it can be checked
        // by itself.
        run(m, p, other, kMax - 1, r);
        QCOMPARE(p.main, kMax - 1);
        QCOMPARE(r.stoppedAt, 0L);
        // The tick that reaches the limit still counts and already reports the stop. A further one
        // reports the same and leaves the clock at kMax; neither is a flag.
        QCOMPARE(onTick(m, p, other).kind, TickKind::CountUpStopped);
        QCOMPARE(p.main, kMax);
        QCOMPARE(onTick(m, p, other).kind, TickKind::CountUpStopped);
        QCOMPARE(p.main, kMax);
        QCOMPARE(other.main, 0);
        QCOMPARE(countUpStoppedMessage(2), u"El reloj del jugador 2 ha llegado a 255:59 y se detiene."_s);
    }

    // A mode per stage: one player's moves, all of the same duration; the
    // main time, the last move's credit and the stage it began.
    void stageModes_data()
    {
        QTest::addColumn<TimingMethod>("method");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("moves");
        QTest::addColumn<int>("duration");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("credit");
        QTest::addColumn<int>("newStage");

        // 40 moves in 120 minutes, then 60 minutes with a 5 s delay.
        TimingMethod delayed;
        delayed.stages.stageCount = 2;
        delayed.stages.stage1Moves = 40;
        delayed.stages.stage2Minutes = 60;
        // Index 1 is stage 2. Index 0 keeps its default, which gives no delay, so the first 40
        // moves pay for their whole duration.
        delayed.stageTiming[1] = {DelayMode::SimpleDelay, 5};
        // 40 × 10 s off 120:00 = 113:20, then +60:00.
        QTest::newRow("120/40: move 40 adds 60 min, no delay yet")
            << delayed << 720000 << 40 << 1000 << 1040000 << 0 << 2;
        // 1040000 − (1000 − 500) = 1039500. The credit of a simple delay is the time waited;
        // nothing is added to the clock for it at the press.
        QTest::newRow("120/40: move 41 waits 5 s of its 10 s") << delayed << 720000 << 41 << 1000 << 1039500 << 500
                                                               << 0;
        // The first 40 moves take 40 × 300 = 12000, which leaves 708000, and stage 2 adds 360000.
        // The 300 ticks of move 41 fit in the delay of 500, so the credit is 300 and not 500.
        QTest::newRow("120/40: a 3 s move in stage 2 costs nothing")
            << delayed << 720000 << 41 << 300 << 708000 + 360000 << 300 << 0;

        // 90 minutes for 40 moves, then 30 minutes, 30 s from move 1; the
        // starting press adds 30 s too. Each 60 s move costs 30 s net.
        TimingMethod classical;
        classical.stages.stageCount = 2;
        classical.stages.stage1Moves = 40;
        classical.stages.stage2Minutes = 30;
        classical.stageTiming[0] = classical.stageTiming[1] = {DelayMode::Fischer, 30};
        // 543000 is the 540000 at the start plus the 3000 of the starting press. After 39 moves at
        // 3000 net, 426000 are left.
        QTest::newRow("90/40 + 30, +30 s: move 39") << classical << 540000 << 39 << 6000 << 543000 - 39 * 3000 << 3000
                                                    << 0;
        // 543000 − 40 × 3000 = 423000, and stage 2's 180000 make it 603000. newStage is 2 only on
        // the move that ends stage 1; a move later it is 0 again.
        QTest::newRow("90/40 + 30, +30 s: move 40") << classical << 540000 << 40 << 6000 << 603000 << 3000 << 2;
        QTest::newRow("90/40 + 30, +30 s: move 41") << classical << 540000 << 41 << 6000 << 600000 << 3000 << 0;

        // Armageddon 5:00, 2 s from move 61: moves of 1 s.
        TimingMethod armageddon;
        armageddon.stages.stageCount = 2;
        armageddon.stages.stage1Moves = 60;
        armageddon.stageTiming[1] = {DelayMode::Fischer, 2};
        // Stage 2 brings an increment here but no minutes: 30000 − 60 × 100 = 24000. Move 60 still
        // belongs to stage 1 and earns nothing; move 61 costs 100 and gets 200, hence 24100.
        QTest::newRow("Armageddon: move 60 gets nothing") << armageddon << 30000 << 60 << 100 << 24000 << 0 << 2;
        QTest::newRow("Armageddon: move 61 gets 2 s") << armageddon << 30000 << 61 << 100 << 24100 << 200 << 0;

        TimingMethod bronstein;
        bronstein.stageTiming[0] = {DelayMode::Bronstein, 3};
        // Bronstein gives back what the move took, up to its 300 ticks. Moves of 150 come back
        // whole; in the next row moves of 500 lose 200 each, 800 in all.
        QTest::newRow("Bronstein 3 s, 1.5 s moves: all given back") << bronstein << 30000 << 4 << 150 << 30000 << 150
                                                                     << 0;
        QTest::newRow("Bronstein 3 s, 5 s moves: 3 s back") << bronstein << 30000 << 4 << 500 << 29200 << 300 << 0;

        TimingMethod threeStages;
        // The values go in by position, so they depend on the order of the fields. The Fischer in
        // front does not decide the credit: stageTiming gives stage 1 no mode, and move 2 earns 0.
        threeStages.stages = {DelayMode::Fischer, 3, 2, 1, 1, 2};
        threeStages.stageTiming = {StageTiming{DelayMode::None, 0}, StageTiming{DelayMode::Fischer, 10},
                                   StageTiming{DelayMode::Bronstein, 5}};
        // Moves of 20 s from 10:00: 1, 2 in stage 1 (+1 min after 2), 3 in
        // stage 2 (+10 s, then +2 min), 4 in stage 3 (5 s back).
        QTest::newRow("three stages, move 2") << threeStages << 60000 << 2 << 2000 << 62000 << 0 << 2;
        QTest::newRow("three stages, move 3") << threeStages << 60000 << 3 << 2000 << 73000 << 1000 << 3;
        QTest::newRow("three stages, move 4") << threeStages << 60000 << 4 << 2000 << 71500 << 500 << 0;
    }
    void stageModes()
    {
        QFETCH(TimingMethod, method);
        QFETCH(int, start);
        QFETCH(int, moves);
        QFETCH(int, duration);
        PlayerTiming p = startTiming(method, start);
        PlayerTiming other = p;
        // Has to come before the moves: with plain Fischer from stage 1 it adds an increment that
        // the expected times include. Bronstein gives nothing here, as the duration is 0.
        onMoveCompleted(method, p, 0, 0); // the starting press
        MoveOutcome last;
        for (int m = 1; m <= moves; ++m) {
            onMoveStarted(method, p, m - 1);
            for (int t = 0; t < duration; ++t)
                QVERIFY(onTick(method, p, other).kind != TickKind::FlagFell);
            // Overwritten by each move, so the checks below see the last one only. An earlier
            // change of stage shows in the main time but not in newStage.
            last = onMoveCompleted(method, p, duration, m);
        }
        QTEST(p.main, "left");
        QTEST(last.credit, "credit");
        QTEST(last.newStage, "newStage");
    }

    // Fischer with a cap: after the increment the time is never above the
    // cap. Below it the increment is added whole; one that would go beyond
    // it brings the time to the cap, hundredths and all; a time already at
    // or above the cap gets nothing and loses nothing. Here 15 s with a cap
    // of 10 min (60000), the values worked out from that rule.
    void cappedFischer_data()
    {
        QTest::addColumn<TimingMethod>("method");
        QTest::addColumn<int>("moveNumber"); // 0: the starting press
        QTest::addColumn<int>("before");     // the main time at the press
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("credit");

        TimingMethod go;
        go.stageTiming[0] = {DelayMode::CappedFischer, 15};
        go.capMinutes = 10;
        // Decides whether move number 0, the starting press, gets the increment: with this value
        // it does not, with AlsoFirstPress it does.
        go.stages.incrementStart = IncrementStart::AfterEachMove;
        QTest::newRow("5:00 below the cap: 15 s added whole") << go << 1 << 30000 << 31500 << 1500;
        QTest::newRow("9:45 reaches the cap exactly") << go << 1 << 58500 << 60000 << 1500;
        QTest::newRow("9:44.37 stays below: 9:59.37") << go << 1 << 58437 << 59937 << 1500;
        // 59000 + 1500 would be 60500. The credit is what was really added, 1000, and not the 1500
        // of the increment.
        QTest::newRow("9:50 would be 10:05: cut to 10:00") << go << 7 << 59000 << 60000 << 1000;
        QTest::newRow("9:50.37 would be 10:05.37: cut to 10:00.00") << go << 7 << 59037 << 60000 << 963;
        QTest::newRow("9:59.99: one hundredth to the cap") << go << 3 << 59999 << 60000 << 1;
        QTest::newRow("at the cap: nothing added") << go << 1 << 60000 << 60000 << 0;
        // The cap limits the increment, not the clock: a time that is already higher must not be
        // pulled down to it.
        QTest::newRow("above the cap (adjusted): nothing added, nothing taken") << go << 1 << 65000 << 65000 << 0;
        QTest::newRow("0:00.01 left: 15 s added whole") << go << 1 << 1 << 1501 << 1500;
        QTest::newRow("the starting press gives nothing") << go << 0 << 60000 << 60000 << 0;
        QTest::newRow("the starting press below the cap, still nothing") << go << 0 << 30000 << 30000 << 0;

        TimingMethod first = go;
        first.stages.incrementStart = IncrementStart::AlsoFirstPress;
        // The starting press obeys the cap as a move does: 30000 gets its whole 1500, 60000
        // nothing, and 59500 only 500.
        QTest::newRow("the starting press with its increment, below the cap") << first << 0 << 30000 << 31500 << 1500;
        QTest::newRow("the starting press with its increment, at the cap") << first << 0 << 60000 << 60000 << 0;
        QTest::newRow("the starting press with its increment, cut") << first << 0 << 59500 << 60000 << 500;

        // One move in stage 1, then 10 minutes more: the stage's minutes
        // come after the increment and are no increment, so they go beyond.
        TimingMethod staged = go;
        staged.stages.stageCount = 2;
        staged.stages.stage1Moves = 1;
        staged.stages.stage2Minutes = 10;
        staged.stageTiming[1] = {DelayMode::CappedFischer, 15};
        // The order matters: 59000 is first cut to 60000, then the stage adds 60000. With the
        // minutes first, 119000 would already be above the cap and the credit would be 0.
        QTest::newRow("stage 2's minutes after the cut: 20:00") << staged << 1 << 59000 << 120000 << 1000;
        QTest::newRow("in stage 2 above the cap: nothing") << staged << 2 << 119000 << 119000 << 0;

        // Stage 2 with 5 s, under the same cap.
        TimingMethod fiveInStage2 = staged;
        fiveInStage2.stageTiming[1] = {DelayMode::CappedFischer, 5};
        QTest::newRow("stage 2's 5 s: 9:58 to 10:00") << fiveInStage2 << 2 << 59800 << 60000 << 200;
        QTest::newRow("stage 2's 5 s: 2:00 to 2:05") << fiveInStage2 << 2 << 12000 << 12500 << 500;

        // A cap of 255 min: 255:00.
        TimingMethod longest = go;
        longest.capMinutes = 255;
        // 255 × 6000 = 1530000 is still below the 1535999 of kMax, so it is the cap that cuts the
        // 1500 to 1000.
        QTest::newRow("cap 255 min: 254:50 to 255:00") << longest << 1 << 1529000 << 1530000 << 1000;

        // Plain Fischer beside it, for contrast: no cap.
        TimingMethod plain;
        plain.stageTiming[0] = {DelayMode::Fischer, 15};
        QTest::newRow("plain Fischer: 9:50 to 10:05") << plain << 1 << 59000 << 60500 << 1500;
    }
    void cappedFischer()
    {
        QFETCH(TimingMethod, method);
        QFETCH(int, moveNumber);
        QFETCH(int, before);
        // The clock is set straight to its value at the press and no tick is played. A duration of
        // 0 is enough, because a Fischer increment does not depend on the time used.
        PlayerTiming p = startTiming(method, before);
        const MoveOutcome outcome = onMoveCompleted(method, p, 0, moveNumber);
        QTEST(p.main, "after");
        QTEST(outcome.credit, "credit");
    }

    // With the existing set-up (one delay mode for every stage), the timing
    // method keeps each clock exactly as the game does.
    void sameAsTheGame_data()
    {
        QTest::addColumn<DelayMode>("mode");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("stages");
        QTest::newRow("Fischer 3 s") << DelayMode::Fischer << 3 << false;
        QTest::newRow("Fischer off, stages") << DelayMode::Fischer << 0 << true;
        QTest::newRow("Fischer 5 s, stages") << DelayMode::Fischer << 5 << true;
        QTest::newRow("Bronstein 3 s, stages") << DelayMode::Bronstein << 3 << true;
        QTest::newRow("simple delay 2 s, stages") << DelayMode::SimpleDelay << 2 << true;
    }
    void sameAsTheGame()
    {
        QFETCH(DelayMode, mode);
        QFETCH(int, seconds);
        QFETCH(bool, stages);
        TimeControl control;
        if (stages)
            control = {mode, 3, 2, 2, 1, 1};
        // The game takes its times in seconds, 300 and 240, while startTiming below takes
        // hundredths, 30000 and 24000. The two pairs have to stay equal.
        ClockState s = kit::game(300, 240, seconds, mode, control);
        // Built from the game's own control, so both sides play the same stages; 0 seconds are
        // passed as an increment that is switched off.
        const TimingMethod m = timingFromControl(s.control, seconds > 0, seconds);
        // Index 0 is a filler, so that p and done go by the player numbers 1 and 2, and 3 − n is
        // the opponent.
        PlayerTiming p[3] = {{}, startTiming(m, 30000), startTiming(m, 24000)};
        int done[3] = {0, 0, 0};

        kit::press(s, 1); // starts the game: player 2's move begins
        // Repeats the starting press for the timing method: player 1 completes move 0, then player
        // 2's move begins. It is not counted in done.
        onMoveCompleted(m, p[1], 0, 0);
        onMoveStarted(m, p[2], 0);
        // Player 2 takes the first of these and the turns alternate, which gives each player four
        // moves, enough to leave a first stage of two. Among them are a move of 0 ticks, some
        // shorter than a delay and one of exactly 3 s.
        const int durations[] = {150, 500, 300, 0, 1234, 99, 250, 4000};
        int n = 2;
        for (const int d : durations) {
            for (int t = 0; t < d; ++t) {
                // Both sides get the same tick before anything is compared, so a difference shows
                // up on the tick where it arises and not only at the end of the move.
                const TickResult game = tick(s, n);
                const TickKind method = onTick(m, p[n], p[3 - n]).kind;
                QCOMPARE(method == TickKind::Delayed, game == TickResult::Delayed);
                QCOMPARE(method == TickKind::FlagFell, game == TickResult::FlagFell);
            }
            // The press has to come first, because record.back() below must be the entry of this
            // very move.
            kit::press(s, n);
            const MoveOutcome o = onMoveCompleted(m, p[n], d, ++done[n]);
            onMoveStarted(m, p[3 - n], done[3 - n]);
            QCOMPARE(o.credit, s.record.back().credit);
            QCOMPARE(p[1].main, kit::left(s, 1));
            QCOMPARE(p[2].main, kit::left(s, 2));
            // The opponent's move has just begun on both sides, so this compares the delay it
            // starts with.
            QCOMPARE(p[3 - n].delayLeft, delayLeft(s, 3 - n));
            n = 3 - n;
        }
    }

    // Undo keeps a player's timing by assignment.
    void snapshotIsOneAssignment()
    {
        const TimingMethod m = canadian(3, 1);
        PlayerTiming p = startTiming(m, 100);
        PlayerTiming other = p;
        Run r;
        // 100 ticks of main time and 600 of the period: 5400 of 6000 are left, with the 3 moves
        // still to play.
        run(m, p, other, 700, r);
        const PlayerTiming snapshot = p;
        onMoveCompleted(m, p, 700, 1);
        run(m, p, other, 50, r);
        QVERIFY(p != snapshot);
        // A plain assignment must bring everything back, so PlayerTiming has to hold its whole
        // state by value. A field that shared data with its copy would break undo.
        p = snapshot;
        QCOMPARE(p.periodLeft, 6000 - 600);
        QCOMPARE(p.movesLeft, 3);
        QVERIFY(p.inOvertime);
    }

    void overtimeText_data()
    {
        QTest::addColumn<TimingMethod>("method");
        QTest::addColumn<PlayerTiming>("player");
        QTest::addColumn<QString>("text");
        // The first five fields are main, inOvertime, periodsLeft, periodLeft and movesLeft,
        // filled by position. The text gives the length of a period, 0:30, and not the 12.34 s
        // left of this one.
        QTest::newRow("byo-yomi in overtime")
            << byoYomi(5, 30) << PlayerTiming{0, true, 3, 1234, 0, 0} << u"Byo-yomi: 3 × 0:30"_s;
        QTest::newRow("byo-yomi before overtime")
            << byoYomi(5, 30) << PlayerTiming{90000, false, 5, 0, 0, 0} << u"Byo-yomi: 5 × 0:30"_s;
        QTest::newRow("byo-yomi of a minute and a half")
            << byoYomi(2, 90) << PlayerTiming{0, true, 1, 10, 0, 0} << u"Byo-yomi: 1 × 1:30"_s;
        // 19099 is 190.99 s and reads 3:10: the hundredths are dropped, not rounded up to 3:11.
        QTest::newRow("Canadian in overtime")
            << canadian(25, 5) << PlayerTiming{0, true, 0, 19099, 12, 0} << u"Canadiense: 12 jugadas en 3:10"_s;
        QTest::newRow("Canadian, one move")
            << canadian(25, 5) << PlayerTiming{0, true, 0, 905, 1, 0} << u"Canadiense: 1 jugada en 0:09"_s;
        // periodLeft is 0 before overtime, so the 5:00 has to come from the method.
        QTest::newRow("Canadian before overtime")
            << canadian(25, 5) << PlayerTiming{120000, false, 0, 0, 25, 0} << u"Canadiense: 25 jugadas en 5:00"_s;
        QTest::newRow("hourglass") << only(Overtime::Hourglass) << PlayerTiming{} << u"Reloj de arena"_s;
        QTest::newRow("count-up") << only(Overtime::CountUp) << PlayerTiming{} << u"Cuenta hacia arriba"_s;
        QTest::newRow("none") << only(Overtime::None) << PlayerTiming{} << QString();
    }
    void overtimeText()
    {
        QFETCH(TimingMethod, method);
        QFETCH(PlayerTiming, player);
        // The leading :: is needed: inside the class the plain name means this slot, which hides
        // the free function.
        QTEST(::overtimeText(method, player), "text");
    }

    void adjustment_data()
    {
        QTest::addColumn<TimingMethod>("method");
        QTest::addColumn<QString>("left1");
        QTest::addColumn<QString>("left2");
        QTest::addColumn<QString>("message"); // empty = accepted
        // The upper limits are those of the method, 5 periods and 25 moves, so the messages have
        // to change with the methods in the rows.
        const QString periods1 = u"Los periodos del jugador 1 deben estar entre 1 y 5."_s;
        const QString moves2 = u"Las jugadas del periodo del jugador 2 deben estar entre 1 y 25."_s;
        QTest::newRow("byo-yomi 3 and 5") << byoYomi(5, 30) << u"3"_s << u"5"_s << QString();
        QTest::newRow("byo-yomi 1 and 1") << byoYomi(5, 30) << u"1"_s << u"1"_s << QString();
        QTest::newRow("byo-yomi 0") << byoYomi(5, 30) << u"0"_s << u"5"_s << periods1;
        QTest::newRow("byo-yomi 6") << byoYomi(5, 30) << u"6"_s << u"5"_s << periods1;
        // An empty text gets the range message as well, just as a text that is no number does
        // further down.
        QTest::newRow("byo-yomi empty") << byoYomi(5, 30) << QString() << u"5"_s << periods1;
        QTest::newRow("byo-yomi player 2")
            << byoYomi(5, 30) << u"2"_s << u"-1"_s << u"Los periodos del jugador 2 deben estar entre 1 y 5."_s;
        QTest::newRow("Canadian 25 and 1") << canadian(25, 5) << u"25"_s << u"1"_s << QString();
        QTest::newRow("Canadian 26") << canadian(25, 5) << u"1"_s << u"26"_s << moves2;
        QTest::newRow("Canadian not a number") << canadian(25, 5) << u"1"_s << u"x"_s << moves2;
        QTest::newRow("hourglass: nothing to adjust") << only(Overtime::Hourglass) << u"x"_s << u"x"_s << QString();
    }
    void adjustment()
    {
        QFETCH(TimingMethod, method);
        QFETCH(QString, left1);
        QFETCH(QString, left2);
        QFETCH(QString, message);
        const OvertimeAdjustmentCheck check = checkOvertimeAdjustment(method, {left1, left2});
        QCOMPARE(check.accepted, message.isEmpty());
        QCOMPARE(check.message, message);
        // The hourglass is accepted with texts that hold no number, so there is nothing to compare
        // its values with.
        if (check.accepted && method.overtime != Overtime::Hourglass) {
            QCOMPARE(check.left1, left1.toInt());
            QCOMPARE(check.left2, left2.toInt());
        }
    }

    void adjustedValuesRule()
    {
        const TimingMethod b = byoYomi(5, 30);
        PlayerTiming p = startTiming(b, 0);
        PlayerTiming other = p;
        // Two periods instead of five bring the flag at 2 × 3000 = 6000 ticks and not at 15000.
        applyOvertimeAdjustment(b, p, 2);
        Run r;
        run(b, p, other, 3000, r);
        QCOMPARE(p.periodsLeft, 1);
        run(b, p, other, 3000, r);
        QCOMPARE(r.flagAt, 6000L);

        const TimingMethod c = canadian(25, 5);
        PlayerTiming q = startTiming(c, 6000); // main time: the first period's moves
        // Set while main time is still running. Entering overtime must keep the 2 and not put the
        // method's 25 back.
        applyOvertimeAdjustment(c, q, 2);
        run(c, q, other, 6000, r);
        QVERIFY(q.inOvertime);
        QCOMPARE(q.movesLeft, 2);
        // This move took all of the main time and ends in overtime, so it counts. The next one
        // completes the set, and the new period asks for 25 moves again: the adjustment holds for
        // one period only.
        onMoveCompleted(c, q, 6000, 1);
        onMoveCompleted(c, q, 0, 2);
        QCOMPARE(q.movesLeft, 25);
        QCOMPARE(q.periodLeft, 30000);
    }

    // "Ajustar tiempos…" on the clock's figures: in overtime, the period's time.
    void shownTime_data()
    {
        QTest::addColumn<TimingMethod>("method");
        QTest::addColumn<int>("main");        // the player's main time before
        QTest::addColumn<int>("hundredths");  // typed
        QTest::addColumn<QString>("message"); // empty = accepted
        QTest::addColumn<bool>("inOvertime"); // after
        QTest::addColumn<int>("shown");       // after
        const QString byo = u"El tiempo del periodo del jugador 2 debe estar entre 0:01 y 0:30."_s;
        QTest::newRow("main time 10:00 to 5:00") << byoYomi(5, 30) << 60000 << 30000 << QString() << false << 30000;
        // Main time set to 0 is not a flag when there is a byo-yomi: overtime begins right then,
        // with a full period of 3000.
        QTest::newRow("main time to 0:00: byo-yomi at once")
            << byoYomi(5, 30) << 60000 << 0 << QString() << true << 3000;
        // With a main time of 0 startTiming begins in overtime, so the typed time goes to the
        // period.
        QTest::newRow("byo-yomi period to 0:10") << byoYomi(5, 30) << 0 << 1000 << QString() << true << 1000;
        QTest::newRow("byo-yomi period to 0:30") << byoYomi(5, 30) << 0 << 3000 << QString() << true << 3000;
        // A refusal leaves the clock alone, so 3000 is still the full period from the start. The
        // next row is refused too, because the range begins at 0:01.
        QTest::newRow("byo-yomi period to 0:31") << byoYomi(5, 30) << 0 << 3100 << byo << true << 3000;
        QTest::newRow("byo-yomi period to 0:00") << byoYomi(5, 30) << 0 << 0 << byo << true << 3000;
        QTest::newRow("Canadian period to 5:01")
            << canadian(25, 5) << 0 << 30100
            << u"El tiempo del periodo del jugador 2 debe estar entre 0:01 y 5:00."_s << true << 30000;
        QTest::newRow("hourglass to 0:00") << only(Overtime::Hourglass) << 6000 << 0 << QString() << false << 0;
        QTest::newRow("count-up to 12:00") << only(Overtime::CountUp) << 0 << 72000 << QString() << false << 72000;
    }
    void shownTime()
    {
        QFETCH(TimingMethod, method);
        QFETCH(int, main);
        QFETCH(int, hundredths);
        QFETCH(QString, message);
        PlayerTiming p = startTiming(method, main);
        QCOMPARE(checkShownTime(method, p, 2, hundredths), message);
        // An empty message is the go-ahead: the time is applied only after the check has accepted
        // it.
        if (message.isEmpty())
            applyShownTime(method, p, hundredths);
        QTEST(p.inOvertime, "inOvertime");
        QTEST(shownHundredths(p), "shown");
    }

    void configuration_data()
    {
        QTest::addColumn<TimingMethodTexts>("texts");
        QTest::addColumn<QString>("message"); // empty = accepted
        TimingMethodTexts go;
        go.overtime = Overtime::ByoYomi;
        go.periods = u"5"_s;
        go.periodSeconds = u"30"_s;
        QTest::newRow("byo-yomi 5 × 30 s") << go << QString();
        // Each bad set starts again from go, so a row's refusal comes from the one thing changed
        // in it. A row keeps its own copy of the texts, so reusing the variable does not alter
        // earlier rows.
        TimingMethodTexts bad = go;
        bad.periods = u"0"_s;
        QTest::newRow("byo-yomi 0 periods") << bad << u"Los periodos del byo-yomi deben estar entre 1 y 99."_s;
        bad = go;
        bad.periodSeconds = u"601"_s;
        QTest::newRow("byo-yomi 601 s") << bad << u"Los segundos de cada periodo deben estar entre 1 y 600."_s;
        bad = go;
        bad.stages.stageCount = 2;
        const QString plain = u"El byo-yomi, el canadiense, el reloj de arena y la cuenta hacia arriba se juegan "
                              u"sin etapas ni incremento."_s;
        QTest::newRow("byo-yomi with stages") << bad << plain;
        bad = go;
        bad.stageModes[0] = DelayMode::Fischer;
        QTest::newRow("byo-yomi with an increment") << bad << plain;

        TimingMethodTexts ca;
        ca.overtime = Overtime::Canadian;
        ca.canadianMoves = u"25"_s;
        ca.canadianMinutes = u"5"_s;
        QTest::newRow("Canadian 25 in 5 min") << ca << QString();
        ca.canadianMinutes = u"0"_s;
        QTest::newRow("Canadian 0 min") << ca << u"Los minutos de cada periodo deben estar entre 1 y 255."_s;
        // Back to a valid 5 before the moves are broken, or the minutes would be wrong as well.
        ca.canadianMinutes = u"5"_s;
        ca.canadianMoves = u"256"_s;
        QTest::newRow("Canadian 256 moves") << ca << u"Las jugadas de cada periodo deben estar entre 1 y 255."_s;

        TimingMethodTexts staged;
        staged.stages.stageCount = 2;
        staged.stageModes = {DelayMode::None, DelayMode::SimpleDelay, DelayMode::Fischer};
        staged.stageSeconds = {u"x"_s, u"5"_s, u"x"_s}; // stage 1 has no mode, stage 3 is not played
        QTest::newRow("a delay in stage 2 only") << staged << QString();
        staged.stageSeconds[1] = u"50"_s;
        QTest::newRow("50 s in stage 2") << staged << u"Los segundos de la etapa 2 deben estar entre 0 y 49."_s;

        TimingMethodTexts capped;
        capped.stageModes = {DelayMode::CappedFischer, DelayMode::None, DelayMode::None};
        capped.stageSeconds = {u"15"_s, u"x"_s, u"x"_s};
        capped.capMinutes = u"10"_s;
        QTest::newRow("15 s, cap 10 min") << capped << QString();
        const QString capRange = u"El tope del Fischer con tope debe estar entre 1 y 255 minutos."_s;
        capped.capMinutes = u"0"_s;
        QTest::newRow("a cap of 0 min") << capped << capRange;
        capped.capMinutes = u"256"_s;
        QTest::newRow("a cap of 256 min") << capped << capRange;
        // The cap stays empty from here on, and the copies made below take that over.
        capped.capMinutes = QString();
        QTest::newRow("no cap typed") << capped << capRange;
        TimingMethodTexts notCapped = capped;
        notCapped.stageModes[0] = DelayMode::Fischer;
        QTest::newRow("no cap typed, none used") << notCapped << QString();
        TimingMethodTexts stage3 = notCapped; // stage 3 is not played with two stages
        stage3.stages.stageCount = 2;
        // Index 2 is stage 3, beyond the two stages played, so its mode must not make a cap
        // necessary.
        stage3.stageModes[2] = DelayMode::CappedFischer;
        QTest::newRow("a cap in a stage not played is not read") << stage3 << QString();
        stage3.stageModes[1] = DelayMode::CappedFischer;
        // The text was x until now. Once the stage has a mode its seconds are read, and only the
        // cap should be wrong in this row.
        stage3.stageSeconds[1] = u"5"_s;
        QTest::newRow("stage 2 capped, no cap typed") << stage3 << capRange;
        TimingMethodTexts cappedGo = capped;
        // The copy comes with an empty cap, so it is filled again; what is left to refuse is the
        // combination with byo-yomi.
        cappedGo.capMinutes = u"10"_s;
        cappedGo.overtime = Overtime::ByoYomi;
        cappedGo.periods = u"5"_s;
        cappedGo.periodSeconds = u"30"_s;
        QTest::newRow("capped Fischer with byo-yomi") << cappedGo << plain;
    }
    void configuration()
    {
        QFETCH(TimingMethodTexts, texts);
        QFETCH(QString, message);
        const TimingMethodCheck check = checkTimingMethod(texts);
        QCOMPARE(check.accepted, message.isEmpty());
        QCOMPARE(check.message, message);
    }

    void acceptedConfigurationReadsTheCap()
    {
        TimingMethodTexts t;
        t.stages.stageCount = 2;
        t.stageModes = {DelayMode::CappedFischer, DelayMode::Fischer, DelayMode::None};
        t.stageSeconds = {u"15"_s, u"9"_s, u"x"_s};
        t.capMinutes = u"10"_s;
        const TimingMethodCheck check = checkTimingMethod(t);
        QVERIFY(check.accepted);
        QCOMPARE(check.method.stageTiming[0].mode, DelayMode::CappedFischer);
        QCOMPARE(check.method.stageTiming[0].seconds, 15);
        QCOMPARE(check.method.capMinutes, 10);
        // The typed text still says 10, but a cap that no stage uses must not reach the method.
        t.stageModes[0] = DelayMode::Fischer;
        QCOMPARE(checkTimingMethod(t).method.capMinutes, 0); // no stage capped: no cap
    }

    void acceptedConfigurationReadsEveryField()
    {
        TimingMethodTexts t;
        t.stages.stageCount = 2;
        // Stage 3 gets a mode and valid seconds here, yet must come out as None, because only two
        // stages are played.
        t.stageModes = {DelayMode::Bronstein, DelayMode::SimpleDelay, DelayMode::Fischer};
        t.stageSeconds = {u"3"_s, u"5"_s, u"9"_s};
        const TimingMethodCheck check = checkTimingMethod(t);
        QVERIFY(check.accepted);
        QCOMPARE(check.method.stageTiming[0].mode, DelayMode::Bronstein);
        QCOMPARE(check.method.stageTiming[0].seconds, 3);
        QCOMPARE(check.method.stageTiming[1].mode, DelayMode::SimpleDelay);
        QCOMPARE(check.method.stageTiming[1].seconds, 5);
        QCOMPARE(check.method.stageTiming[2].mode, DelayMode::None); // stage 3 is not played
        QCOMPARE(check.method.stages.stageCount, 2);
    }

    void presets()
    {
        std::vector<Preset> list;
        // Keeps the controls with an overtime in the order of readyMade(); the checks below go by
        // that position.
        for (const Preset &p : Preset::readyMade()) {
            if (p.setup.method.overtime != Overtime::None)
                list.push_back(p);
        }
        // Also guards the indexing: QCOMPARE leaves the function on a mismatch, so a shorter list
        // is not read past its end.
        QCOMPARE(int(list.size()), 4);
        const auto method = [&](std::size_t i) { return list[i].setup.method; };
        QCOMPARE(list[0].name, u"Go: 30 min + byo-yomi 5×30 s"_s);
        QCOMPARE(method(0).overtime, Overtime::ByoYomi);
        QCOMPARE(method(0).periods, 5);
        QCOMPARE(method(0).periodSeconds, 30);
        QCOMPARE(int(list[0].setup.time1.minutos), 30);
        QCOMPARE(list[1].name, u"Go: 20 min + canadiense 25 jugadas en 5 min"_s);
        QCOMPARE(method(1).overtime, Overtime::Canadian);
        QCOMPARE(method(1).canadianMoves, 25);
        QCOMPARE(method(1).canadianMinutes, 5);
        QCOMPARE(int(list[1].setup.time2.minutos), 20);
        QCOMPARE(list[2].name, u"Reloj de arena 1 min"_s);
        QCOMPARE(method(2).overtime, Overtime::Hourglass);
        QCOMPARE(int(list[2].setup.time1.minutos), 1);
        QCOMPARE(int(list[2].setup.time2.minutos), 1);
        QCOMPARE(list[3].name, u"Sin límite (cuenta hacia arriba)"_s);
        QCOMPARE(method(3).overtime, Overtime::CountUp);
        // What the four share: whole minutes, the same for both players, and no separate
        // increment, which these methods do not allow.
        for (const Preset &p : list) {
            QCOMPARE(int(p.setup.time1.segundos), 0);
            QCOMPARE(p.setup.time1.minutos, p.setup.time2.minutos);
            QVERIFY(!p.setup.incrementOn);
        }
    }

    // "Go: 10 min + 15 s, tope 10 min": Fischer with a cap in its one stage,
    // the clocks at 10:00; the move button starts the game without credit.
    void cappedPreset()
    {
        // Will hold the address of an element of readyMade(), so that list has to outlive the loop
        // and be the same one on each call; the comparison with back() relies on it too.
        const Preset *go = nullptr;
        for (const Preset &p : Preset::readyMade()) {
            if (p.name == u"Go: 10 min + 15 s, tope 10 min"_s)
                go = &p;
        }
        // Ends the test here if the name was not found, before go is dereferenced.
        QVERIFY(go);
        QCOMPARE(&Preset::readyMade().back(), go); // after every control there was before
        const Setup &s = go->setup;
        QCOMPARE(int(s.time1.minutos), 10);
        QCOMPARE(int(s.time2.minutos), 10);
        QCOMPARE(int(s.time1.segundos), 0);
        // The 15 s are set in stageTiming, so the set-up's own increment switch stays off.
        QVERIFY(!s.incrementOn);
        QCOMPARE(s.control.stageCount, 1);
        QCOMPARE(s.method.overtime, Overtime::None);
        QCOMPARE(s.method.stageTiming[0].mode, DelayMode::CappedFischer);
        QCOMPARE(s.method.stageTiming[0].seconds, 15);
        QCOMPARE(s.method.capMinutes, 10);
    }
};

// Runs the slots without a GUI application. The .moc include has to follow, because the class with
// Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestTimingMethod)
#include "tst_timingmethod.moc"
