// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's clocks on their real tick sources, which wake the window
// for a frame or a decision and run every due tick through the tick
// handlers. Counted by the sources' own counters and the clocks' counters,
// against the test's own model; no time is asserted. With the hundredths
// hidden ("Opciones → Centésimas"), the window is woken for the ticks that
// change the shown seconds rather than once a frame.
#include "Conf.h"
#include "Index.h"
#include "fonts.h"
#include "framepacer.h"
#include "forms.h"
#include "messagebox.h"
#include "progress.h"
#include "savedpresets.h"
#include "threadedtimer.h"
#include "tick.h"

#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QTest>

using namespace Qt::StringLiterals;

#include <chrono>
#include <memory>
#include <vector>

class TestTickDelivery : public QObject
{
    Q_OBJECT

    std::unique_ptr<Forms> m_forms;
    QStringList m_messages;

    TIndex &index() { return *m_forms->Index; }

    enum class Shown { Shown, Hidden, Minimised };

    // Player 1's clock set to `seconds`, the window shown, hidden or minimised.
    void setUpGame(int seconds, Shown shown)
    {
        m_forms = std::make_unique<Forms>();
        index().show();
        QVERIFY(QTest::qWaitForWindowExposed(&index()));
        index().ui.Configuracin1->trigger();
        Ui::Tconfigurar &conf = m_forms->configurar->ui;
        conf.minutos1->setText(QStringLiteral("00"));
        conf.segundos1->setText(QString::number(seconds));
        conf.aplicar->click();
        m_forms->configurar->hide();
        if (shown == Shown::Hidden)
            index().hide();
        if (shown == Shown::Minimised)
            index().showMinimized();
        QTRY_COMPARE(index().pacer()->showing(), shown == Shown::Shown);
    }

private Q_SLOTS:
    void initTestCase()
    {
        installFontSubstitutes();
        QStandardPaths::setTestModeEnabled(true);
        setMessagePresenter([this](MessageKind, const QString &text) { m_messages << text; });
    }

    void cleanup()
    {
        m_forms.reset();
        m_messages.clear();
        QFile::remove(SavedPresets::file()); // a choice made in "Opciones"
    }

    void flagFallsOnItsTick_data()
    {
        QTest::addColumn<Shown>("shown");
        QTest::newRow("shown") << Shown::Shown;
        QTest::newRow("hidden") << Shown::Hidden;
        QTest::newRow("minimised") << Shown::Minimised;
    }

    // One second: the flag falls on the 100th tick of player 1's source,
    // run by the wake due for that very tick (not a frame later). Hidden,
    // that is the only wake.
    void flagFallsOnItsTick()
    {
        QFETCH(Shown, shown);
        setUpGame(1, shown);
        const TThreadedTimer::Counters before = index().timer1->counters();
        TThreadedTimer::Counters atFlag;
        int flagSide = 0;
        connect(index().game(), &Game::flagFell, this, [&](int n) {
            flagSide = n;
            atFlag = index().timer1->counters();
        });
        index().ui.start2->click(); // player 1's clock runs
        QTRY_VERIFY_WITH_TIMEOUT(flagSide != 0, 10000);
        QCOMPARE(flagSide, 1);
        QCOMPARE(atFlag.ticks - before.ticks, 100u);
        QCOMPARE(atFlag.wakeTarget - before.ticks, 100u);
        if (shown != Shown::Shown)
            QCOMPARE(atFlag.wakes - before.wakes, 1u);
        QVERIFY(m_messages.contains(winnerMessage(1)));
    }

    // Hidden, nothing wakes the window before the press; the press runs the
    // ticks due by its arrival first, of both players' sources, and is
    // charged with them: the mover's move used as many hundredths as passed
    // from the start to the press, whichever clock runs.
    void pressIsChargedToTheHundredth_data()
    {
        QTest::addColumn<int>("mover");
        QTest::newRow("player 1's clock runs") << 1;
        QTest::newRow("player 2's clock runs") << 2;
    }
    void pressIsChargedToTheHundredth()
    {
        using namespace std::chrono;
        QFETCH(int, mover);
        setUpGame(30, Shown::Hidden);
        const int startingTime = mover == 1 ? 3000 : 60 * 6000; // player 2 keeps the start-up's 60:00
        QPushButton *const button[] = {nullptr, index().ui.start1, index().ui.start2};
        TThreadedTimer *const source = mover == 1 ? index().timer1 : index().timer2;
        // The mover's clock runs from the moment that press arrived, within
        // the click: between `starting` and `started`.
        const auto starting = steady_clock::now();
        button[3 - mover]->click();
        const auto started = steady_clock::now();
        QTest::qWait(300);
        const TThreadedTimer::Counters beforePress = source->counters();
        const auto pressing = steady_clock::now();
        button[mover]->click();
        const auto pressed = steady_clock::now();
        QCOMPARE(beforePress.wakes, 0u);
        QCOMPARE(index().game()->runningSide(), 3 - mover);
        const int used = startingTime - hundredthsLeft(index().game()->state(), mover);
        QCOMPARE(quint64(used), source->counters().ticks);
        QVERIFY2(used >= duration_cast<milliseconds>(pressing - started).count() / 10 - 1
                     && used <= duration_cast<milliseconds>(pressed - starting).count() / 10 + 1,
                 qPrintable(QStringLiteral("%1 hundredths charged").arg(used)));
    }

    // The window's work on a press (here 40 ms of it, before the game says
    // which clock runs) is charged to neither player: the run changed hands
    // when the press arrived. Player 1 keeps less than an interval of phase
    // for his next turn, and player 2's ticks from the arrival on are due at
    // once, not only from the end of that work.
    void pressHandsOverAtItsArrival()
    {
        using namespace std::chrono;
        setUpGame(30, Shown::Hidden);
        index().ui.start2->click(); // player 1's clock runs
        QTest::qWait(100);
        const QMetaObject::Connection slowShow = connect(index().game(), &Game::turnChanged, this, [] {
            QThread::msleep(40);
        });
        index().ui.start1->click();
        disconnect(slowShow);
        QCOMPARE(index().game()->runningSide(), 2);
        QVERIFY2(index().timer1->keptPhase() < milliseconds(10),
                 qPrintable(QStringLiteral("%1 ms kept").arg(duration_cast<milliseconds>(index().timer1->keptPhase()).count())));
        const int due = index().timer2->runDueTicks();
        QVERIFY2(due >= 3, qPrintable(QStringLiteral("%1 ticks of player 2 due").arg(due)));
    }

    void wakesFollowTheShownDigits_data()
    {
        QTest::addColumn<int>("item"); // of "Centésimas": 0 Siempre, 1 Con menos de 20 s, 2 Nunca
        QTest::addColumn<bool>("everyFrame");
        QTest::newRow("Siempre") << 0 << true;
        QTest::newRow("Con menos de 20 s, above 20 s") << 1 << false;
        QTest::newRow("Nunca") << 2 << false;
    }

    // Player 1's clock runs from 00:30 for a few seconds. With the
    // hundredths hidden, every wake of the window is due for a tick that
    // changes the shown seconds: by the test's model, the seconds change
    // at the first tick (30 to 29) and at every 100th after it (29.00 to
    // 28.99), so each wake is due for a tick 1, 101, 201…; shown, the
    // window is woken once a frame, many times more.
    void wakesFollowTheShownDigits()
    {
        QFETCH(int, item);
        QFETCH(bool, everyFrame);
        setUpGame(30, Shown::Shown);
        QAction *const items[] = {index().ui.centesimasSiempre, index().ui.centesimasMenosDe20,
                                  index().ui.centesimasNunca};
        items[item]->trigger();
        TThreadedTimer *source = index().timer1;
        const TThreadedTimer::Counters before = source->counters();
        std::uint64_t wakes = before.wakes;
        std::vector<std::uint64_t> dueFor; // the tick each wake was due for
        connect(index().game(), &Game::clockChanged, this, [&](int n) {
            const TThreadedTimer::Counters now = source->counters();
            if (n == 1 && now.wakes != wakes) {
                wakes = now.wakes;
                dueFor.push_back(now.wakeTarget - before.ticks);
            }
        });
        index().ui.start2->click(); // player 1's clock runs
        QTRY_VERIFY_WITH_TIMEOUT(source->counters().ticks - before.ticks >= 250, 10000);
        index().ui.Pausa2->trigger();
        const std::uint64_t ticks = source->counters().ticks - before.ticks;
        const std::uint64_t secondsShown = ticks / 100 + 1;
        QCOMPARE(hundredthsLeft(index().game()->state(), 1), int(3000 - ticks));
        if (everyFrame) {
            QVERIFY2(dueFor.size() > secondsShown + 1, qPrintable(QString::number(dueFor.size())));
            return;
        }
        QVERIFY(!dueFor.empty());
        QVERIFY2(dueFor.size() <= secondsShown, qPrintable(QString::number(dueFor.size())));
        for (const std::uint64_t tick : dueFor)
            QVERIFY2(tick % 100 == 1, qPrintable(u"a wake due for tick %1"_s.arg(tick)));
        // What the window shows is the time counted.
        QCOMPARE(index().ui.tiempo1->text(), u"00:%1"_s.arg((3000 - ticks) / 100, 2, 10, QLatin1Char('0')));
    }

    // A press that arrives after the flag's tick is due is no move: the
    // ticks due run first, the flag falls among them, and the press finds
    // the game over. The window thread sleeps past the flag, so that only
    // the press can run that tick; then the new game is not started by it.
    void pressAfterTheFlagIsNoMove()
    {
        setUpGame(1, Shown::Hidden);
        int flagSide = 0;
        connect(index().game(), &Game::flagFell, this, [&](int n) { flagSide = n; });
        index().ui.start2->click(); // player 1's clock runs: its flag on its 100th tick
        QThread::msleep(1500);
        QCOMPARE(flagSide, 0);
        index().ui.start1->click(); // player 1 presses, after the flag was due
        QCOMPARE(flagSide, 1);
        QVERIFY(m_messages.contains(winnerMessage(1)));
        QCOMPARE(index().game()->resultSide(), 1);
        QCOMPARE(index().game()->runningSide(), 0); // the press started no clock
        QVERIFY(!gameStarted(index().game()->state()));
        QCOMPARE(movesDone(index().game()->state(), 1), 0);
        QCOMPARE(index().game()->state().record.back().event, RecordEvent::End);
    }
};

QTEST_MAIN(TestTickDelivery)
#include "tst_tickdelivery.moc"
