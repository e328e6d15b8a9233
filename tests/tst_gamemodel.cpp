// SPDX-License-Identifier: GPL-3.0-or-later
// The game alone, driven at random: presses by button and by key, ticks,
// "Pausa", "reanudar", stops, undo, adjustments, increments switched on and
// off and new set-ups, each checked against a model of the rules written
// here, without the program's own code. Seeded, so a failure repeats. The
// set-ups draw a timing method too: byo-yomi, Canadian, hourglass, count-up
// or two stages with a mode each (none, Fischer, Bronstein, simple delay).
#include "clocktestkit.h"
#include "game.h"
#include "progress.h"
#include "timingmethod.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kMaxWhole = (255 * 60 + 59) * 100; // 255:59.00
constexpr int kMaxTime = kMaxWhole + 99;           // 255:59.99

// The timing method of a set-up, as the model reads it.
// ClassicModes: "Usar incremento" with a "Modo" other than Fischer, or
// stages; its credit follows "Usar incremento" as it stands at each press.
enum Method { Classic, ByoYomi, Canadian, Hourglass, CountUp, Staged, ClassicModes };
enum Mode { NoMode, Fischer, Bronstein, Delay };

// One player's clock under a method, in hundredths.
struct Clock
{
    int main = 0;
    bool overtime = false;
    int periodsLeft = 0, periodLeft = 0, movesLeft = 0;
    int delay = 0; // simple delay still to wait
    int used = 0;  // ticks of this move
};

// The rules as the players know them, in hundredths.
struct Model
{
    struct Kept
    {
        std::array<int, 3> time{};
        int turno = 0;
        bool started = false;
        std::array<int, 3> moves{};
        int records = 0;
        long ticksSincePress = 0;
        std::array<Clock, 3> clock{};
    };

    // The method of the last set-up.
    Method method = Classic;
    int periods = 0, periodSeconds = 0, canadianMoves = 0, canadianMinutes = 0;
    int stage1Moves = 0, stage2Minutes = 0;
    std::array<Mode, 3> mode{};    // of stage 1 and 2 (index 1, 2)
    std::array<int, 3> seconds{}; // of stage 1 and 2
    Mode classicMode = Fischer;   // "Modo" of ClassicModes
    std::array<Clock, 3> clock{};
    int stopped = 0; // count-up stops

    int periodLength() const
    {
        return method == ByoYomi ? periodSeconds * 100 : method == Canadian ? canadianMinutes * 6000 : 0;
    }
    bool periodic() const { return method == ByoYomi || method == Canadian; }
    int stageOf(int movesDone) const { return movesDone < stage1Moves ? 1 : 2; }
    void show()
    {
        if (method == Classic)
            return;
        for (int n : {1, 2})
            time[n] = clock[n].overtime ? clock[n].periodLeft : clock[n].main;
    }
    static int plusSeconds(int hundredths, int s)
    {
        return std::min(hundredths / 100 + s, kMaxWhole / 100) * 100 + hundredths % 100;
    }
    void enterOvertime(Clock &c) const
    {
        c.main = 0;
        c.overtime = true;
        c.periodLeft = periodLength();
    }
    // The Fischer seconds both clocks start with: stage 1's, before each move.
    int startingIncrement() const
    {
        if (incrementStart != IncrementStart::BeforeEachMove)
            return 0;
        switch (method) {
        case Classic: return incrementOn ? increment : 0;
        case ClassicModes: return incrementOn && classicMode == Fischer ? increment : 0;
        case Staged: return mode[1] == Fischer ? seconds[1] : 0;
        default: return 0;
        }
    }
    void setUpClocks()
    {
        for (int n : {1, 2}) {
            time[n] = plusSeconds(time[n], startingIncrement());
            Clock &c = clock[n];
            c = Clock{};
            c.main = method == CountUp ? 0 : time[n];
            c.periodsLeft = method == ByoYomi ? periods : 0;
            c.movesLeft = method == Canadian ? canadianMoves : 0;
            if (periodic() && c.main == 0)
                enterOvertime(c);
        }
        show();
    }

    // A tick of side n under a method: 1 = the flag, 2 = count-up stands.
    int methodTick(int n)
    {
        Clock &c = clock[n];
        Clock &other = clock[3 - n];
        ++c.used;
        if (c.delay > 0) {
            --c.delay;
            return 0;
        }
        int result = 0;
        if (method == CountUp) {
            c.main = std::min(c.main + 1, kMaxTime);
            result = c.main == kMaxTime ? 2 : 0;
        } else if (periodic() && (c.overtime || c.main <= 1)) {
            if (!c.overtime) {
                const bool taken = c.main == 1;
                enterOvertime(c);
                if (taken) {
                    show();
                    return 0;
                }
            }
            if (c.periodLeft > 1) {
                --c.periodLeft;
            } else if (method == ByoYomi && c.periodsLeft > 1) {
                --c.periodsLeft;
                c.periodLeft = periodLength();
            } else {
                c.periodLeft = 0;
                c.periodsLeft = 0;
                result = 1;
            }
        } else {
            if (method == Hourglass && c.main > 0)
                other.main = std::min(other.main + 1, kMaxTime);
            if (c.main <= 1) {
                c.main = 0;
                result = 1;
            } else {
                --c.main;
            }
        }
        show();
        return result;
    }

    // Player n's move number `number` (0 = the starting press) is over.
    void methodStep(int n, bool starting)
    {
        Clock &c = clock[n];
        const int number = starting ? 0 : moves[n] + 1;
        if (method == ByoYomi && c.overtime && number > 0)
            c.periodLeft = periodLength();
        if (method == Canadian && c.overtime && number > 0 && --c.movesLeft <= 0) {
            c.periodLeft = periodLength();
            c.movesLeft = canadianMoves;
        }
        if (method == ClassicModes) {
            // every stage gives what "Usar incremento" and "Modo" say now
            for (int stage : {1, 2}) {
                mode[std::size_t(stage)] = incrementOn ? classicMode : NoMode;
                seconds[std::size_t(stage)] = increment;
            }
        }
        if (method == Staged || method == ClassicModes) {
            const int stage = stageOf(std::max(0, number - 1));
            // The starting press gets stage 1's Fischer seconds only when
            // the time control gives it its increment.
            if (mode[stage] == Fischer && (number > 0 || incrementStart == IncrementStart::AlsoFirstPress))
                c.main = plusSeconds(c.main, seconds[stage]);
            else if (mode[stage] == Bronstein && number > 0)
                c.main = std::min(c.main + std::min(c.used, seconds[stage] * 100), kMaxTime);
            if (number > 0 && stageOf(number) != stageOf(number - 1))
                c.main = plusSeconds(c.main, stage2Minutes * 60);
        }
        c.delay = 0;
        c.used = 0;
        const int o = 3 - n;
        const bool opponentRunning = started && turno == o;
        if (!opponentRunning) {
            clock[o].used = 0;
            const int stage = stageOf(moves[o]);
            clock[o].delay = (method == Staged || method == ClassicModes) && mode[stage] == Delay ? seconds[stage] * 100 : 0;
        }
        show();
    }

    std::array<int, 3> time{0, 6000 * 60, 6000 * 60};
    std::array<int, 3> configured{0, 6000 * 60, 6000 * 60};
    int turno = 0;
    int running = 0;
    bool started = false;
    bool fallen = false;
    std::array<bool, 3> button{false, true, true};
    std::array<int, 3> moves{};
    int records = 0;
    long ticksSincePress = 0;
    std::vector<Kept> presses;
    int increment = 0; // seconds
    bool incrementOn = false;
    IncrementStart incrementStart = IncrementStart::AlsoFirstPress;
    bool stopOnFlagFall = false;
    bool finishedRecord = false; // the record is that of a game a flag fall ended
    bool keys = false; // key mode or the external buttons: the buttons stay off
    bool external = false; // the external buttons are the chosen input
    char16_t key[3] = {0, u'a', u'l'};

    // The increment: whole seconds up to 255:59, the hundredths kept.
    void addIncrement(int n)
    {
        const int hundredths = time[n] % 100;
        const int whole = std::clamp(time[n] - hundredths + increment * 100, 0, kMaxWhole);
        time[n] = whole + hundredths;
    }

    void step(int n, bool starting)
    {
        if (method != Classic)
            methodStep(n, starting);
        else if (incrementOn && (!starting || incrementStart == IncrementStart::AlsoFirstPress))
            addIncrement(n);
        if (!starting) {
            ++moves[n];
            ++records;
        }
        turno = 3 - n;
    }

    // The first press of a game clears a finished game's record; then it is kept.
    Kept beginPress()
    {
        if (!started && finishedRecord) {
            records = 0;
            finishedRecord = false;
        }
        return {time, turno, started, moves, records, ticksSincePress, clock};
    }

    void endPress(const Kept &before)
    {
        presses.push_back(before);
        started = true;
        ticksSincePress = 0;
        running = turno;
    }

    // Only the player whose clock runs (anyone before the first press) moves.
    void pressButton(int n)
    {
        if (!button[n] || fallen || (started && turno != n))
            return;
        const Kept before = beginPress();
        step(n, !started);
        button = {false, n == 2, n == 1};
        endPress(before);
    }

    void typeKey(char16_t c)
    {
        if (fallen)
            return;
        const Kept before = beginPress();
        const bool starting = !started;
        bool moved = false;
        // Either player's key starts a game, whatever turno the last one left.
        if (c == key[1] && (starting || turno != 2)) {
            step(1, starting);
            moved = true;
        }
        if (c == key[2] && (starting || turno != 1)) {
            step(2, starting);
            moved = true;
        }
        if (moved) {
            handOverButtons();
            endPress(before);
        }
    }

    // A move by key hands a button that "reanudar" turned on over with the
    // clock; buttons that are off stay off.
    void handOverButtons()
    {
        if (button[1] || button[2])
            button = {false, turno == 1, turno == 2};
    }

    // The move buttons are on with the mouse, off otherwise.
    void setInput(InputMode mode)
    {
        keys = mode != InputMode::Mouse;
        external = mode == InputMode::ExternalButtons;
        button = {false, !keys, !keys};
    }

    // Player n's external button: player n's key alone, while the external
    // buttons are the chosen input.
    void pressPlayerKey(int n)
    {
        if (!external || fallen || (started && turno == 3 - n))
            return;
        const Kept before = beginPress();
        step(n, !started);
        handOverButtons();
        endPress(before);
    }

    // A tick of side n; true when its flag fell.
    bool countTick(int n)
    {
        ++ticksSincePress;
        if (method != Classic) {
            const int result = methodTick(n);
            if (result == 2) {
                ++stopped;
                pause();
            }
            return result == 1;
        }
        return countTickClassic(n);
    }
    bool countTickClassic(int n)
    {
        if (time[n] <= 1) {
            time[n] = 0;
            return true;
        }
        --time[n];
        return false;
    }

    void flagFall()
    {
        running = 0;
        finishedRecord = true;
        presses.clear();
        if (stopOnFlagFall) {
            fallen = true;
            // Neither button acts until a new set-up.
            button = {false, false, false};
            return;
        }
        time = configured;
        started = false;
        moves = {};
        ticksSincePress = 0;
        // Either player starts the next game, as after a set-up.
        button = {false, !keys, !keys};
        setUpClocks();
    }

    // True when the flag fell.
    bool tick(int n)
    {
        const bool fell = countTick(n);
        if (fell)
            flagFall();
        return fell;
    }

    // True when the time charged back ran the clock out.
    bool undo()
    {
        // Only a paused game takes a press back.
        if (presses.empty() || fallen || running != 0)
            return false;
        const bool buttonsPaused = !button[1] && !button[2];
        const long charge = ticksSincePress;
        const Kept k = presses.back();
        presses.pop_back();
        time = k.time;
        turno = k.turno;
        started = k.started;
        moves = k.moves;
        records = k.records;
        ticksSincePress = k.ticksSincePress;
        clock = k.clock;
        const int side = started ? turno : 0;
        bool fell = false;
        for (long t = 0; t < charge && side != 0 && !fell; ++t) {
            ++ticksSincePress;
            fell = method != Classic ? methodTick(side) == 1 : countTickClassic(side);
        }
        if (!keys && !(buttonsPaused && side != 0))
            button = {false, side != 2, side != 1};
        if (fell)
            flagFall();
        return fell;
    }

    void pause()
    {
        running = 0;
        if (started)
            button = {false, false, false};
    }

    void resume()
    {
        if (turno == 0 || !started || running != 0 || fallen)
            return;
        running = turno;
        // Only the running clock's button takes a press.
        button = {false, turno == 1, turno == 2};
    }

    void setUp(int seconds1, int seconds2, int newIncrement)
    {
        configured = {0, seconds1 * 100, seconds2 * 100};
        time = configured;
        increment = newIncrement;
        started = false;
        fallen = false;
        presses.clear();
        moves = {};
        if (!finishedRecord)
            records = 0;
        ticksSincePress = 0;
        button = {false, !keys, !keys};
        setUpClocks();
    }

    // A clock given the minutes and seconds it shows keeps its hundredths.
    void adjust(int seconds1, int seconds2, int moves1, int moves2, int left1 = 0, int left2 = 0)
    {
        if (fallen)
            return; // the final times stay for the arbiter
        for (const auto &[n, seconds] : {std::pair{1, seconds1}, std::pair{2, seconds2}}) {
            if (time[n] / 100 != seconds)
                time[n] = seconds * 100;
        }
        moves = {0, moves1, moves2};
        presses.clear();
        if (method == Classic)
            return;
        const int left[3] = {0, left1, left2};
        for (int n : {1, 2}) {
            Clock &c = clock[n];
            if (c.overtime) {
                c.periodLeft = std::clamp(time[n], 1, periodLength());
            } else {
                c.main = time[n];
                if (periodic() && c.main == 0)
                    enterOvertime(c);
            }
            if (left[n] > 0 && method == ByoYomi)
                c.periodsLeft = std::clamp(left[n], 1, periods);
            if (left[n] > 0 && method == Canadian)
                c.movesLeft = std::clamp(left[n], 1, canadianMoves);
        }
        show();
    }

    Game::RunState runState() const
    {
        if (fallen)
            return Game::RunState::FlagFallen;
        if (running != 0)
            return Game::RunState::Running;
        return started ? Game::RunState::Paused : Game::RunState::NotStarted;
    }
};

int left(const ClockState &s, int n)
{
    return n == 1 ? (s.minuto1 * 60 + s.segundo1) * 100 + s.centesima1
                  : (s.minuto2 * 60 + s.segundo2) * 100 + s.centesima2;
}

} // namespace

class TestGameModel : public QObject
{
    Q_OBJECT

    // A timing method for a set-up, small enough that its periods and stages
    // come into play; the model takes the same.
    static void drawMethod(QRandomGenerator &random, GameSetup &setup, Model &model)
    {
        TimingMethod &m = setup.setup.method;
        model.method = static_cast<Method>(random.bounded(7));
        switch (model.method) {
        case Classic: break;
        case ClassicModes:
            model.classicMode = static_cast<Mode>(1 + random.bounded(3));
            setup.setup.control.delayMode = static_cast<DelayMode>(model.classicMode);
            model.stage1Moves = 1 << 30; // one stage
            model.stage2Minutes = 0;
            if (random.bounded(2) == 0) {
                setup.setup.control.stageCount = 2;
                setup.setup.control.stage1Moves = model.stage1Moves = 1 + random.bounded(3);
                setup.setup.control.stage2Minutes = model.stage2Minutes = random.bounded(2);
            }
            break;
        case ByoYomi:
            m.overtime = Overtime::ByoYomi;
            m.periods = model.periods = 1 + random.bounded(3);
            m.periodSeconds = model.periodSeconds = 1 + random.bounded(5);
            break;
        case Canadian:
            m.overtime = Overtime::Canadian;
            m.canadianMoves = model.canadianMoves = 1 + random.bounded(3);
            m.canadianMinutes = model.canadianMinutes = 1;
            break;
        case Hourglass: m.overtime = Overtime::Hourglass; break;
        case CountUp: m.overtime = Overtime::CountUp; break;
        case Staged:
            setup.setup.control.stageCount = 2;
            setup.setup.control.stage1Moves = model.stage1Moves = 1 + random.bounded(3);
            setup.setup.control.stage2Minutes = model.stage2Minutes = random.bounded(2);
            for (int stage : {1, 2}) {
                model.mode[std::size_t(stage)] = static_cast<Mode>(random.bounded(4));
                model.seconds[std::size_t(stage)] = random.bounded(6);
                m.stageTiming[std::size_t(stage - 1)] = {static_cast<DelayMode>(model.mode[std::size_t(stage)]),
                                                         model.seconds[std::size_t(stage)]};
            }
            // a mode in at least one stage, or it is the clock as it always was
            if (model.mode[1] == NoMode && model.mode[2] == NoMode) {
                model.mode[2] = Fischer;
                m.stageTiming[1].mode = DelayMode::Fischer;
            }
            break;
        }
    }

private Q_SLOTS:
    void randomGames_data()
    {
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : {1u, 7u, 20241215u, 4242u, 99u, 31337u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }

    void randomGames()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        Game game;
        Model model;
        game.setKey(1, u'a');
        game.setKey(2, u'l');
        // The signals the windows follow must say what the queries say.
        int shownRunning = 0;
        bool shownUndo = false;
        connect(&game, &Game::runningChanged, this, [&](int side) { shownRunning = side; });
        connect(&game, &Game::canUndoChanged, this, [&](bool can) { shownUndo = can; });
        int flagFalls = 0;
        connect(&game, &Game::flagFell, this, [&] { ++flagFalls; });
        int modelFlagFalls = 0;
        int notices = 0;
        connect(&game, &Game::notice, this, [&] { ++notices; });

        for (int step = 0; step < 4000; ++step) {
            QString action;
            const int kind = random.bounded(100);
            if (kind < 25) {
                const int n = 1 + random.bounded(2);
                action = QStringLiteral("button %1").arg(n);
                game.pressButton(n);
                model.pressButton(n);
            } else if (kind < 31) {
                const int n = 1 + random.bounded(2);
                action = QStringLiteral("external button %1").arg(n);
                game.pressPlayerKey(n);
                model.pressPlayerKey(n);
            } else if (kind < 35) {
                const char16_t c = u"alx"[random.bounded(3)];
                action = QStringLiteral("key %1").arg(QChar(c));
                game.typeKey(c);
                model.typeKey(c);
            } else if (kind < 70) {
                const int count = 1 + random.bounded(random.bounded(10) == 0 ? 3000 : 150);
                action = QStringLiteral("%1 ticks").arg(count);
                for (int t = 0; t < count && model.running != 0; ++t) {
                    const int n = model.running;
                    modelFlagFalls += model.tick(n) ? 1 : 0;
                    game.tick(n);
                    if (t % 97 == 0)
                        game.tick(3 - n); // a late tick of the stopped clock's source: nothing
                }
            } else if (kind < 75) {
                action = QStringLiteral("Pausa");
                game.pause();
                model.pause();
            } else if (kind < 80) {
                action = QStringLiteral("reanudar");
                game.resume();
                model.resume();
            } else if (kind < 83) {
                action = QStringLiteral("stop");
                game.stopClocks();
                model.running = 0;
            } else if (kind < 91) {
                action = QStringLiteral("undo");
                game.undo();
                modelFlagFalls += model.undo() ? 1 : 0;
            } else if (kind < 94) {
                const int s1 = random.bounded(200), s2 = random.bounded(200);
                const int m1 = random.bounded(50), m2 = random.bounded(50);
                const int l1 = random.bounded(4), l2 = random.bounded(4); // periods or moves left, 0 = kept
                action = QStringLiteral("adjust %1 s, %2 s, left %3 %4").arg(s1).arg(s2).arg(l1).arg(l2);
                Adjustment a;
                a.time1 = {static_cast<std::uint8_t>(s1 / 60), static_cast<std::int8_t>(s1 % 60)};
                a.time2 = {static_cast<std::uint8_t>(s2 / 60), static_cast<std::int8_t>(s2 % 60)};
                a.moves1 = m1;
                a.moves2 = m2;
                a.overtimeLeft1 = l1;
                a.overtimeLeft2 = l2;
                game.adjust(a);
                model.adjust(s1, s2, m1, m2, l1, l2);
            } else if (kind < 97) {
                const bool on = random.bounded(2) == 0;
                action = QStringLiteral("increment %1").arg(on ? u"on" : u"off");
                game.setIncrementOn(on);
                model.incrementOn = on;
            } else if (kind < 98) {
                const InputMode mode = InputMode(random.bounded(3));
                action = QStringLiteral("input %1").arg(int(mode));
                game.setInputMode(mode);
                model.setInput(mode);
            } else {
                const int s1 = 1 + random.bounded(120), s2 = 1 + random.bounded(120);
                const int increment = random.bounded(20);
                const bool on = random.bounded(3) != 0;
                const auto start = IncrementStart(random.bounded(3));
                const bool stop = random.bounded(2) == 0;
                action = QStringLiteral("set-up %1 s, %2 s, +%3 start %4").arg(s1).arg(s2).arg(increment).arg(int(start));
                GameSetup setup;
                setup.setup.time1 = {static_cast<std::uint8_t>(s1 / 60), static_cast<std::int8_t>(s1 % 60)};
                setup.setup.time2 = {static_cast<std::uint8_t>(s2 / 60), static_cast<std::int8_t>(s2 % 60)};
                setup.setup.increment = increment;
                setup.setup.incrementOn = on;
                setup.setup.control.incrementStart = start;
                setup.setup.control.flagFall = stop ? FlagFallAction::StopClocks : FlagFallAction::ResetClocks;
                drawMethod(random, setup, model);
                action += QStringLiteral(", method %1").arg(int(model.method));
                game.setConfiguredTimes({QString::number(s1 / 60), QString::number(s1 % 60),
                                         QString::number(s2 / 60), QString::number(s2 % 60)});
                game.applyConfiguration(setup);
                model.incrementOn = on;
                model.incrementStart = start;
                model.setUp(s1, s2, increment);
                model.stopOnFlagFall = stop;
            }

            const QByteArray where = QStringLiteral("seed %1, step %2 (%3)").arg(seed).arg(step).arg(action).toUtf8();
            const ClockState &s = game.state();
            QVERIFY2(left(s, 1) == model.time[1] && left(s, 2) == model.time[2],
                     where + QByteArray(" clocks ") + QByteArray::number(left(s, 1)) + ' ' + QByteArray::number(left(s, 2))
                         + " model " + QByteArray::number(model.time[1]) + ' ' + QByteArray::number(model.time[2]));
            QVERIFY2(s.turno == model.turno, where + " turno");
            QVERIFY2(game.runningSide() == model.running, where + " running side");
            QVERIFY2(shownRunning == model.running, where + " runningChanged");
            QVERIFY2(game.runState() == model.runState(), where + " run state");
            QVERIFY2(game.moveButtonEnabled(1) == model.button[1] && game.moveButtonEnabled(2) == model.button[2],
                     where + " move buttons");
            QVERIFY2(movesDone(s, 1) == model.moves[1] && movesDone(s, 2) == model.moves[2], where + " moves");
            QVERIFY2(int(kit::standingMoves(s.record).size()) == model.records, where + " record");
            QVERIFY2(game.canUndo() == (!model.presses.empty() && !model.fallen && model.running == 0) && shownUndo == game.canUndo(), where + " undo");
            QVERIFY2(flagFalls == modelFlagFalls, where + " flag falls");
            QVERIFY2(notices == model.stopped, where + " count-up stops");
        }
    }
};

QTEST_GUILESS_MAIN(TestGameModel)
#include "tst_gamemodel.moc"
