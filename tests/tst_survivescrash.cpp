// SPDX-License-Identifier: GPL-3.0-or-later
// The real program against a crash: on an X server of the test's own (Xvfb,
// no window manager) with empty data and configuration folders, the test
// clicks the move buttons with xdotool, kills the program with SIGKILL at a
// random moment of the game, starts it again, answers "Sí" to its offer and
// ends it with SIGTERM; the journal it leaves then holds the game as it was
// written before the kill, paused. A journal cut short is set aside by the
// real program too, and a data folder it cannot write is reported once
// while the clock goes on. (Every cut length: tst_gamejournal, tst_journal.)
#include "windowtestfixture.h"

#include "journal.h"
#include "progress.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// Runs a short command (xdotool) to its end, at most 15 s.
QString run(const QString &program, const QStringList &arguments, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    if (!p.waitForFinished(15000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

JournalRead readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, u"no file"_s};
    return readJournal(file.readAll());
}

} // namespace

class TestSurvivesCrash : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    QProcess m_xserver;
    QTemporaryDir m_home;
    QProcessEnvironment m_env;
    QPoint m_button[2]; // the centres of the move buttons in the main window

    QString journalPath() const { return m_home.filePath(u"data/tavorin/partida-en-curso.json"_s); }

    // Starts the program and waits for its first window (the offer, a
    // message or the main window); returns that window's id.
    QString startProgram(QProcess &program)
    {
        program.setProcessEnvironment(m_env);
        program.start(QStringLiteral(TAVORIN_EXECUTABLE), {});
        if (!program.waitForStarted(10000))
            return {};
        const QString id = run(u"xdotool"_s,
                               {u"search"_s, u"--sync"_s, u"--onlyvisible"_s, u"--pid"_s,
                                QString::number(program.processId())},
                               m_env);
        return id.section(u'\n', 0, 0);
    }

    void click(const QString &window, int n)
    {
        run(u"xdotool"_s,
            {u"mousemove"_s, u"--window"_s, window, QString::number(m_button[n - 1].x()),
             QString::number(m_button[n - 1].y()), u"click"_s, u"1"_s},
            m_env);
    }

    static void stop(QProcess &program, bool kill)
    {
        if (program.state() == QProcess::NotRunning)
            return;
        if (kill)
            program.kill(); // SIGKILL
        else
            program.terminate(); // SIGTERM
        if (!program.waitForFinished(10000)) {
            program.kill();
            program.waitForFinished();
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty() && !QStandardPaths::findExecutable(u"xdotool"_s).isEmpty(),
                 "Xvfb and xdotool are needed (scripts/install-deps.sh)");
        QVERIFY(m_home.isValid());
        // The move buttons where the program lays them out, measured on the
        // same window made here.
        setUpWindows();
        for (int n : {1, 2}) {
            QPushButton *button = n == 1 ? mainUi().start1 : mainUi().start2;
            m_button[n - 1] = button->mapTo(index(), button->rect().center());
        }
        tearDownWindows();

        int display = 60 + QRandomGenerator::global()->bounded(30);
        while (QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(display)) || QFile::exists(u"/tmp/.X%1-lock"_s.arg(display)))
            ++display;
        m_xserver.start(u"Xvfb"_s, {u":%1"_s.arg(display), u"-screen"_s, u"0"_s, u"1280x800x24"_s, u"-nolisten"_s,
                                    u"tcp"_s});
        QVERIFY(m_xserver.waitForStarted(10000));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(u"/tmp/.X11-unix/X%1"_s.arg(display)), 10000);

        QDir(m_home.path()).mkpath(u"runtime"_s);
        QFile::setPermissions(m_home.filePath(u"runtime"_s), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(u"DISPLAY"_s, u":%1"_s.arg(display));
        m_env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        m_env.insert(u"XDG_DATA_HOME"_s, m_home.filePath(u"data"_s));
        m_env.insert(u"XDG_CONFIG_HOME"_s, m_home.filePath(u"config"_s));
        m_env.insert(u"XDG_RUNTIME_DIR"_s, m_home.filePath(u"runtime"_s));
        m_env.insert(u"HOME"_s, m_home.path());
        m_env.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
    }

    void cleanupTestCase()
    {
        if (m_xserver.state() != QProcess::NotRunning) {
            m_xserver.terminate();
            if (!m_xserver.waitForFinished(5000)) {
                m_xserver.kill();
                m_xserver.waitForFinished();
            }
        }
    }

    void init() { QFile::remove(journalPath()); }

    void aKilledGameIsOfferedAndRestored_data()
    {
        QTest::addColumn<int>("presses");
        QTest::addColumn<int>("killAfterMs");
        auto *random = QRandomGenerator::global();
        for (int round = 0; round < 3; ++round) {
            const int presses = 2 + int(random->bounded(5));
            const int wait = int(random->bounded(800));
            QTest::addRow("%d presses, killed %d ms later", presses, wait) << presses << wait;
        }
    }
    void aKilledGameIsOfferedAndRestored()
    {
        QFETCH(int, presses);
        QFETCH(int, killAfterMs);
        QProcess program;
        const auto killProgram = qScopeGuard([&program] { stop(program, true); }); // also when a check fails
        const QString window = startProgram(program);
        QVERIFY2(!window.isEmpty(), "the program shows no window");
        // The starting press is player 2's; then each player ends a move.
        auto *random = QRandomGenerator::global();
        int presser = 2;
        for (int i = 0; i < presses; ++i) {
            click(window, presser);
            presser = 3 - presser;
            QTest::qWait(50 + int(random->bounded(250)));
        }
        // The last press is in the file before the kill (a press never
        // waits for it, so the test does).
        const int moves = presses - 1;
        QTRY_VERIFY_WITH_TIMEOUT(readFile(journalPath()).entry
                                     && readFile(journalPath()).entry->state.record.size() == std::size_t(moves),
                                 10000);
        QTest::qWait(killAfterMs);
        stop(program, true);
        const JournalRead killed = readFile(journalPath());
        QVERIFY2(killed.entry, qPrintable(killed.reason));
        const int running = presser == 1 ? 1 : 2; // the clock of the player who presses next
        QCOMPARE(killed.entry->running, running);
        QCOMPARE(killed.entry->state.game.moves[0] + killed.entry->state.game.moves[1], moves);

        // The next start offers it; Space takes it (the default "Sí", a
        // player's key as often as not).
        QProcess again;
        const auto killAgain = qScopeGuard([&again] { stop(again, true); });
        const QString question = startProgram(again);
        QVERIFY(!question.isEmpty());
        run(u"xdotool"_s, {u"key"_s, u"--window"_s, question, u"space"_s}, m_env);
        // Restored, the game is journalled again at once, paused.
        QTRY_VERIFY_WITH_TIMEOUT(readFile(journalPath()).entry && readFile(journalPath()).entry->running == 0, 10000);
        stop(again, false); // SIGTERM keeps the journal
        const JournalRead restored = readFile(journalPath());
        QVERIFY2(restored.entry, qPrintable(restored.reason));
        const ClockState &before = killed.entry->state, &after = restored.entry->state;
        QCOMPARE(after.record.size(), before.record.size());
        for (int n : {1, 2})
            QCOMPARE(hundredthsLeft(after, n), hundredthsLeft(before, n));
        QCOMPARE(after.turno, before.turno);
        QCOMPARE(after.game.moves, before.game.moves);
        QCOMPARE(restored.entry->names, killed.entry->names);
        QVERIFY(!QFile::exists(Journal::setAsidePath(journalPath())));
    }

    // A data folder that cannot be written: the first press brings one
    // message, the clock goes on, and nothing is written.
    void anUnwritableFolderIsReportedByTheProgram()
    {
        const QString folder = QFileInfo(journalPath()).absolutePath();
        QDir(folder).removeRecursively();
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QFile blocker(folder); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const auto unblock = qScopeGuard([&folder] { QFile::remove(folder); });

        QProcess program;
        const auto killProgram = qScopeGuard([&program] { stop(program, true); });
        const QString window = startProgram(program);
        QVERIFY(!window.isEmpty());
        const auto windows = [&] {
            return run(u"xdotool"_s, {u"search"_s, u"--onlyvisible"_s, u"--pid"_s, QString::number(program.processId())},
                       m_env)
                .split(u'\n', Qt::SkipEmptyParts)
                .size();
        };
        QCOMPARE(windows(), 1);
        click(window, 2); // the game starts: the journal cannot be written
        QTRY_COMPARE_WITH_TIMEOUT(windows(), 2, 10000); // the message
        QCOMPARE(program.state(), QProcess::Running);
        QVERIFY(QFileInfo(folder).isFile());
    }

    // SIGTERM (a logout) while the program asks: it leaves, the journal stays.
    void sigtermDuringTheQuestionKeepsTheJournal()
    {
        QDir().mkpath(QFileInfo(journalPath()).absolutePath());
        JournalEntry entry;
        entry.state.initialise();
        entry.state.game.started = true;
        entry.writtenAt = QDateTime::currentDateTimeUtc();
        const QByteArray whole = journalBytes(entry);
        QFile file(journalPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(whole);
        file.close();

        QProcess program;
        const auto killProgram = qScopeGuard([&program] { stop(program, true); });
        QVERIFY(!startProgram(program).isEmpty()); // the question
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), whole);
    }

    // A journal cut short: the real program sets it aside and starts.
    void aCutJournalIsSetAsideByTheProgram()
    {
        QDir().mkpath(QFileInfo(journalPath()).absolutePath());
        JournalEntry entry;
        entry.state.initialise();
        entry.state.game.started = true;
        entry.writtenAt = QDateTime::currentDateTimeUtc();
        const QByteArray whole = journalBytes(entry);
        QVERIFY(readJournal(whole).entry);
        const qsizetype length = qsizetype(QRandomGenerator::global()->bounded(int(whole.size())));
        QFile file(journalPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(whole.left(length));
        file.close();
        QFile::remove(Journal::setAsidePath(journalPath()));

        QProcess program;
        const auto killProgram = qScopeGuard([&program] { stop(program, true); });
        QVERIFY(!startProgram(program).isEmpty()); // the message
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Journal::setAsidePath(journalPath())), 10000);
        stop(program, true);
        QVERIFY(!QFile::exists(journalPath()));
        QFile bad(Journal::setAsidePath(journalPath()));
        QVERIFY(bad.open(QIODevice::ReadOnly));
        QCOMPARE(bad.readAll(), whole.left(length));
    }
};

QTEST_MAIN(TestSurvivesCrash)
#include "tst_survivescrash.moc"
