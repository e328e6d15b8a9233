// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' side of the game's journal: the start-up offer of a game
// left in progress, what Sí and No do, a journal that cannot be read, "Salir",
// and "Opciones → Controles habituales → Última configuración".
#include "windowtestfixture.h"

#include "clocktestkit.h"
#include "gamejournal.h"
#include "journal.h"
#include "savedpresets.h"
#include "setupfields.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

using namespace Qt::StringLiterals;

class TestGameJournal : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;

    // The journal follows the windows of this test function.
    GameJournal *startJournal()
    {
        auto *journal = new GameJournal(*forms().game, *forms().setUpFields, forms().mainWindow(),
                                        forms().quitCommand(), m_path);
        journal->start();
        return journal;
    }

    // The windows go away as a killed program's would: the file stays as the
    // last event left it, and a new run starts.
    void restart()
    {
        tearDownWindows();
        setUpWindows();
    }

    QByteArray journalBytesOnDisk() const
    {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Ana against Luis, 5:00 and 4:30 with 3 s increment; three presses and
    // Luis's clock running 1.2 s into his second move.
    void playAGame(GameJournal *journal)
    {
        QVERIFY(openConfiguration());
        QVERIFY(retype(confUi().nombre1, u"Ana"_s));
        QVERIFY(retype(confUi().nombre2, u"Luis"_s));
        click(confUi().aplicar);
        QVERIFY(applyTimes(u"5"_s, u"00"_s, u"4"_s, u"30"_s, u"3"_s));
        press(2);
        tickN(1, 250);
        press(1);
        tickN(2, 480);
        press(2);
        tickN(1, 90);
        press(1);
        QCoreApplication::processEvents();
        tickN(2, 120);
        journal->journal()->flush();
    }

    // An entry of Ana against Luis with state s, written at 17:04:05.
    static JournalEntry entryOf(const ClockState &s, int running)
    {
        JournalEntry e;
        e.state = s;
        e.names = {u"Ana"_s, u"Luis"_s};
        e.running = running;
        e.writtenAt = QDateTime(QDate(2026, 3, 1), QTime(17, 4, 5, 120), Qt::UTC);
        return e;
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_path = m_dir->filePath(u"datos/partida-en-curso.json"_s);
        setUpWindows(); // QStandardPaths' test mode: the last set-up is kept in a test folder
        QFile::remove(SavedPresets::file());
    }
    void cleanup()
    {
        tearDownWindows();
        m_dir.reset();
    }

    void asksInTheWordsOfTheClock()
    {
        ClockState s = kit::game(300, 300, 0, DelayMode::Fischer);
        s.game.started = true;
        // Ana 3:55,12 – Luis 4:02,40; 23 moves counted; Luis's clock runs.
        s.minuto1 = 3, s.segundo1 = 55, s.centesima1 = 12;
        s.minuto2 = 4, s.segundo2 = 2, s.centesima2 = 40;
        s.game.moves = {12, 11};
        s.turno = 2;
        const QString question = GameJournal::question(entryOf(s, 2));
        QVERIFY2(question.startsWith(QStringLiteral("Hay una partida interrumpida: Ana 3:55,12 – Luis 4:02,40, "
                                                    "23 jugadas, el reloj de Luis corría. ¿Continuarla? ")),
                 qPrintable(question));
        QVERIFY(question.contains(QStringLiteral("no se le descuenta")));
        const QString paused = GameJournal::question(entryOf(s, 0));
        QCOMPARE(paused, QStringLiteral("Hay una partida interrumpida: Ana 3:55,12 – Luis 4:02,40, 23 jugadas, en pausa. "
                                        "¿Continuarla?"));
    }

    void aStartWithoutJournalIsTheUsualStart()
    {
        startJournal();
        QVERIFY(questions.isEmpty());
        QVERIFY(messages.isEmpty());
        QCOMPARE(mainUi().tiempo1->text(), u"60:00"_s);
        QCOMPARE(mainUi().tiempo2->text(), u"60:00"_s);
        QCOMPARE(game()->runState(), Game::RunState::NotStarted);
        QVERIFY(!QFile::exists(m_path)); // nothing written before a game starts
    }

    void yesTakesTheGameUpAgain()
    {
        playAGame(startJournal());
        // What the window showed when the program was killed: Luis's clock
        // had run 1.2 s since the last press.
        const QString shown1 = mainUi().tiempo1->text() + mainUi().centesimas1->text();
        const int left1 = left(1), left2AtPress = left(2) + 120;
        const QString status = this->status();
        const std::vector<RecordRow> record = estado().record;
        const QString minutos2 = confUi().minutos2->text();
        QVERIFY(QFile::exists(m_path));

        restart();
        answer = true;
        startJournal();
        QCOMPARE(questions.size(), 1);
        QVERIFY2(questions.at(0).startsWith(u"Hay una partida interrumpida: Ana %1 – Luis %2, 3 jugadas, el reloj de "
                                            "Luis corría. ¿Continuarla? "_s.arg(clockTimeText(left1),
                                                                                 clockTimeText(left2AtPress))),
                 qPrintable(questions.at(0)));
        QCOMPARE(mainUi().nombre1->text(), u"Ana"_s);
        QCOMPARE(mainUi().nombre2->text(), u"Luis"_s);
        QCOMPARE(mainUi().tiempo1->text() + mainUi().centesimas1->text(), shown1);
        QCOMPARE(left(1), left1);
        QCOMPARE(left(2), left2AtPress); // within the running move's time
        QCOMPARE(estado().record.size(), record.size());
        QCOMPARE(estado().record.back().left, record.back().left);
        QCOMPARE(this->status(), status);
        QCOMPARE(confUi().nombre1->text(), u"Ana"_s);
        QCOMPARE(confUi().minutos2->text(), minutos2);
        QVERIFY(confUi().usarinc->isChecked());
        QCOMPARE(game()->runState(), Game::RunState::Paused);
        QCOMPARE(runningClock(), u"running=none"_s);
        QVERIFY(mainUi().reanudar1->isEnabled());

        // "reanudar" goes on with Luis's clock.
        mainUi().reanudar1->trigger();
        QCOMPARE(runningClock(), u"running=2"_s);
        tickN(2, 10);
        QCOMPARE(left(2), left2AtPress - 10);
        // Luis's press goes on as well, with his increment.
        press(2);
        QCOMPARE(runningClock(), u"running=1"_s);
        QCOMPARE(estado().record.size(), record.size() + 1);
    }

    void thePressOfThePlayerOnTurnGoesOn()
    {
        playAGame(startJournal());
        const int left2AtPress = left(2) + 120;
        restart();
        startJournal();
        QCOMPARE(moveButtons(), u"start1=off start2=on"_s);
        press(1); // not Ana's turn
        QCOMPARE(runningClock(), u"running=none"_s);
        press(2);
        QCOMPARE(runningClock(), u"running=1"_s);
        QCOMPARE(left(2), left2AtPress + 300);
    }

    // "No" sets the game aside, as a damaged journal is, until the next game
    // is finished.
    void noSetsTheJournalAside()
    {
        playAGame(startJournal());
        const QByteArray written = journalBytesOnDisk();
        restart();
        answer = false;
        startJournal();
        QCOMPARE(questions.size(), 1);
        QVERIFY(!QFile::exists(m_path));
        QFile aside(Journal::setAsidePath(m_path));
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), written);
        aside.close();
        QCOMPARE(mainUi().tiempo1->text(), u"60:00"_s);
        QCOMPARE(game()->runState(), Game::RunState::NotStarted);
        // The next game, finished by a flag, lets it go.
        QVERIFY(applyTimes(u"0"_s, u"01"_s, u"0"_s, u"01"_s));
        press(2);
        tickN(1, 100);
        QVERIFY(!QFile::exists(Journal::setAsidePath(m_path)));
    }

    // The real question box: Enter, Space (often a player's key) and Escape
    // continue the game; only "No" chosen on purpose does not.
    void theKeysContinue_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void theKeysContinue()
    {
        QFETCH(int, key);
        playAGame(startJournal());
        restart();
        const QuestionPresenter recorder = setQuestionPresenter(nullptr);
        bool asked = false;
        QTimer::singleShot(0, this, [&] {
            QWidget *box = QApplication::activeModalWidget();
            asked = box != nullptr;
            if (box)
                QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
        });
        startJournal();
        setQuestionPresenter(recorder);
        QVERIFY(asked);
        QVERIFY(QFile::exists(m_path));
        QCOMPARE(game()->runState(), Game::RunState::Paused);
    }

    // A logout or SIGTERM while the question is open: the program leaves and
    // the journal stays for the next start.
    void leavingDuringTheQuestionKeepsTheJournal()
    {
        playAGame(startJournal());
        const QByteArray before = journalBytesOnDisk();
        restart();
        auto previous = setQuestionPresenter([this](const QString &) {
            index()->Salir1Click(); // what the termination signal's handler calls
            return false;           // the box ended without an answer
        });
        auto *journal = new GameJournal(*forms().game, *forms().setUpFields, forms().mainWindow(),
                                        forms().quitCommand(), m_path);
        const bool goesOn = journal->start();
        setQuestionPresenter(std::move(previous));
        QVERIFY(!goesOn);
        QVERIFY(!journal->journal());
        QCOMPARE(journalBytesOnDisk(), before);
        QCOMPARE(game()->runState(), Game::RunState::NotStarted);
    }

    // "Salir" ends the game on purpose; a new set-up too.
    void salirRemovesTheJournal()
    {
        GameJournal *journal = startJournal();
        playAGame(journal);
        QVERIFY(QFile::exists(m_path));
        mainUi().Salir1->trigger();
        QVERIFY(!QFile::exists(m_path));
    }

    void aNewSetUpRemovesTheJournal()
    {
        GameJournal *journal = startJournal();
        playAGame(journal);
        QVERIFY(applyTimes(u"10"_s, u"00"_s, u"10"_s, u"00"_s));
        QCoreApplication::processEvents();
        journal->journal()->flush();
        QVERIFY(!QFile::exists(m_path));
    }

    // Cut at every length, the journal is set aside with one message, no
    // question, and the usual start.
    void aJournalCutShortIsSetAside()
    {
        playAGame(startJournal());
        const QByteArray whole = journalBytesOnDisk();
        QVERIFY(!whole.isEmpty());
        const QString aside = Journal::setAsidePath(m_path);
        restart();
        for (qsizetype length = 0; length < whole.size(); ++length) {
            messages.clear();
            QFile file(m_path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(whole.left(length));
            file.close();
            std::unique_ptr<GameJournal> journal(startJournal());
            QVERIFY(questions.isEmpty());
            QCOMPARE(messages.size(), 1);
            QVERIFY(messages.at(0).startsWith(u"error: La partida interrumpida guardada no se pudo leer"_s));
            QVERIFY(!QFile::exists(m_path));
            QFile bad(aside);
            QVERIFY(bad.open(QIODevice::ReadOnly));
            QCOMPARE(bad.readAll(), whole.left(length));
            QCOMPARE(game()->runState(), Game::RunState::NotStarted);
            QCOMPARE(mainUi().tiempo1->text(), u"60:00"_s);
        }
    }

    // A folder that cannot be written: told once, and the clock goes on.
    void anUnwritableFolderIsToldOnce()
    {
        QFile blocker(m_dir->filePath(u"datos"_s)); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        startJournal();
        QVERIFY(applyTimes(u"5"_s, u"00"_s, u"5"_s, u"00"_s));
        for (int n : {2, 1, 2, 1, 2}) {
            press(n);
            tickN(3 - n, 50);
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(messages.size(), 1);
        QVERIFY(messages.at(0).startsWith(u"error: No se puede guardar la partida en curso en "_s));
        QTest::qWait(50);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(estado().record.size(), std::size_t(4));
    }

    // --- "Última configuración" -------------------------------------------

    void lastSetUpIsOneClickAway()
    {
        QAction *item = nullptr;
        for (QAction *action : mainUi().controles->actions())
            if (action->text() == u"Última configuración"_s)
                item = action;
        QVERIFY(item);
        const QList<QAction *> items = mainUi().controles->actions();
        QCOMPARE(items.at(items.size() - 2), item); // after the existing items, then its start option

        // Nothing applied yet: it says so.
        item->trigger();
        QCOMPARE(messages, QStringList{info(u"Todavía no se ha aplicado ninguna configuración."_s)});
        messages.clear();

        QVERIFY(assignKeys(u"a"_s, u"l"_s));
        QVERIFY(openConfiguration());
        QVERIFY(retype(confUi().nombre1, u"Ana"_s));
        QVERIFY(retype(confUi().nombre2, u"Luis"_s));
        QVERIFY(retype(confUi().minutos1, u"25"_s));
        QVERIFY(retype(confUi().minutos2, u"20"_s));
        click(confUi().usarinc);
        QVERIFY(retype(confUi().valor, u"10"_s));
        editorUi().alCaer->setCurrentIndex(1);
        click(confUi().aplicar);
        QVERIFY(!configuration()->isVisible());
        const KeptSetUp applied = forms().setUpFields->shown();

        // The next run starts as always; the item gives the set-up back.
        restart();
        QCOMPARE(confUi().nombre1->text(), u"Jugador 1"_s);
        QVERIFY(choosePreset(u"Última configuración"_s));
        QCOMPARE(confUi().nombre1->text(), u"Ana"_s);
        QCOMPARE(confUi().minutos1->text(), u"25"_s);
        QCOMPARE(confUi().valor->text(), u"10"_s);
        QVERIFY(confUi().usarinc->isChecked());
        QVERIFY(confUi().valor->isEnabled());
        QCOMPARE(editorUi().alCaer->currentIndex(), 1);
        QVERIFY(confUi().tecladoss->isChecked());
        QCOMPARE(keysUi().tecla1->text(), u"a"_s);
        QCOMPARE(estado().teclaJugador2, u'l');
        if (keyWindow()->isVisible())
            click(keysUi().BitBtn1);
        QVERIFY(forms().setUpFields->shown() == applied);
        click(confUi().aplicar);
        QCOMPARE(mainUi().nombre2->text(), u"Luis"_s);
        QCOMPARE(mainUi().tiempo1->text(), u"25:00"_s);
        QCOMPARE(int(estado().incremento), 10);
        QCOMPARE(estado().modoTeclado, std::uint8_t(InputMode::Keys));
    }

    // Cancel puts the fields back, as with a preset.
    void lastSetUpCancelledLeavesTheFields()
    {
        QVERIFY(applyTimes(u"7"_s, u"00"_s, u"8"_s, u"00"_s));
        restart();
        const KeptSetUp before = forms().setUpFields->shown();
        QVERIFY(choosePreset(u"Última configuración"_s));
        QCOMPARE(confUi().minutos1->text(), u"07"_s);
        click(confUi().cancelar);
        QVERIFY(forms().setUpFields->shown() == before);
    }
};

QTEST_MAIN(TestGameJournal)
#include "tst_gamejournal.moc"
