// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's clocks on their real tick sources, which wake the window
// for a frame or a decision and run every due tick through the tick
// handlers. Counted by the sources' own counters and the clocks' counters,
// against the test's own model; no time is asserted.
#include "Conf.h"
#include "Index.h"
#include "fonts.h"
#include "framepacer.h"
#include "forms.h"
#include "messagebox.h"
#include "progress.h"
#include "threadedtimer.h"
#include "tick.h"

#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QTest>

#include <chrono>
#include <memory>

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
        button[3 - mover]->click(); // the mover's clock runs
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
                     && used <= duration_cast<milliseconds>(pressed - started).count() / 10 + 1,
                 qPrintable(QStringLiteral("%1 hundredths charged").arg(used)));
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
