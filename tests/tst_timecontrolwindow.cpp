// SPDX-License-Identifier: GPL-3.0-or-later
// The time control through the real windows: the presets of "Controles
// habituales", the mode of the increment's seconds, the stages with the move
// counter in the status line, and the refusals of the new fields.
#include "setup.h"
#include "windowtestfixture.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace {

// The test's own reading of a clock: "MM:SS" and the hundredths.
QString clockOf(int hundredths)
{
    const int seconds = hundredths / 100;
    return u"%1:%2"_s.arg(seconds / 60, 2, 10, QChar(u'0')).arg(seconds % 60, 2, 10, QChar(u'0'));
}
QString hundredthsOf(int hundredths)
{
    return u"%1"_s.arg(hundredths % 100, 2, 10, QChar(u'0'));
}

} // namespace

class TestTimeControlWindow : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    QString statusLine() const { return mainUi().jugadas->text(); }

    // Player n's clock as the main window shows it, in one text.
    QString shown(int n) const
    {
        return (n == 1 ? mainUi().tiempo1 : mainUi().tiempo2)->text() + u'.'
            + (n == 1 ? mainUi().centesimas1 : mainUi().centesimas2)->text();
    }
    static QString shownOf(int hundredths) { return clockOf(hundredths) + u'.' + hundredthsOf(hundredths); }

    // Player n presses the button under their clock.

    // The item of "Controles habituales"; true when it paused the game with
    // the message of "Configuración" and opened the configuration window.

    // The configuration's fields in one text each.
    QStringList confFields() const
    {
        const Ui::Tconfigurar &c = confUi();
        const Ui::SetupEditor &e = editorUi();
        QStringList fields{c.minutos1->text() + u':' + c.segundos1->text(), c.minutos2->text() + u':' + c.segundos2->text(),
                           (c.usarinc->isChecked() ? u"incremento "_s : u"sin incremento "_s) + c.valor->text(),
                           e.modo->currentText()};
        if (!e.usaretapas->isChecked())
            fields << u"sin etapas"_s;
        else if (e.resto2->isChecked())
            fields << u"%1 jugadas, resto %2 min"_s.arg(e.jugadas1->text(), e.minutosEtapa2->text());
        else
            fields << u"%1 jugadas, %2 jugadas en %3 min, resto %4 min"_s.arg(e.jugadas1->text(), e.jugadas2->text(),
                                                                             e.minutosEtapa2->text(), e.minutosEtapa3->text());
        return fields;
    }

    // Every field of the configuration as shown, by its name: texts, check
    // boxes and choices, lists' indices.
    QVariantMap fieldsShown() const
    {
        QVariantMap shown;
        for (const QLineEdit *field : configuration()->findChildren<QLineEdit *>())
            shown.insert(field->objectName(), field->text());
        for (const QAbstractButton *box : configuration()->findChildren<QAbstractButton *>())
            if (box->isCheckable())
                shown.insert(box->objectName(), box->isChecked());
        for (const QComboBox *list : configuration()->findChildren<QComboBox *>())
            shown.insert(list->objectName(), list->currentIndex());
        return shown;
    }

private Q_SLOTS:
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup() { tearDownWindows(); }

    void statusLineUnderTheClocks()
    {
        QCOMPARE(statusLine(), u"60+0 · Jugadas: 0 · 0"_s);
        // inside the form, below the move buttons, at the designed size and scaled
        for (const QSize size : {index()->size(), QSize(1038, 520)}) {
            index()->resize(size);
            QTRY_COMPARE(index()->size(), size);
            const QRect line = mainUi().jugadas->geometry();
            QVERIFY(mainUi().centralwidget->rect().contains(line));
            QVERIFY(line.top() >= mainUi().Panel1->geometry().bottom());
        }
        // read by what it shows, like the clocks, with its role as the description
        QCOMPARE(mainUi().jugadas->accessibleName(), QString());
        QCOMPARE(mainUi().jugadas->accessibleDescription(), u"Jugadas y etapa"_s);
    }

    // Each preset fills the configuration; OK sets the game up, which is then
    // played: player 1 starts, player 2 moves in 150 ticks, player 1 in 650.
    // The presets give the increment before each move, as FIDE counts it:
    // both clocks start with it, the starting press gives nothing.
    void presets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("left1");
        QTest::addColumn<int>("left2");
        QTest::addColumn<QString>("statusAfter");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("atStart"); // the seconds both clocks start with beyond the typed time
        const QString noStages = u"sin etapas"_s;
        const QString oneEach = u"Jugadas: 1 · 1"_s;
        QTest::newRow("bullet") << u"Bala 1+0"_s
                                << QStringList{"1:00", "1:00", "sin incremento 0", "Fischer", noStages}
                                << 6000 - 650 << 6000 - 150 << oneEach << u"1+0"_s << 0;
        QTest::newRow("blitz 3+2") << u"Relámpago 3+2"_s
                                   << QStringList{"3:00", "3:00", "incremento 2", "Fischer", noStages}
                                   << 18200 - 650 + 200 << 18200 - 150 + 200 << oneEach
                                   << u"3+2, incremento antes de cada jugada"_s << 2;
        QTest::newRow("blitz 5+3") << u"Relámpago 5+3"_s
                                   << QStringList{"5:00", "5:00", "incremento 3", "Fischer", noStages}
                                   << 30300 - 650 + 300 << 30300 - 150 + 300 << oneEach
                                   << u"5+3, incremento antes de cada jugada"_s << 3;
        QTest::newRow("rapid 10+5") << u"Rápidas 10+5"_s
                                    << QStringList{"10:00", "10:00", "incremento 5", "Fischer", noStages}
                                    << 60500 - 650 + 500 << 60500 - 150 + 500 << oneEach
                                    << u"10+5, incremento antes de cada jugada"_s << 5;
        QTest::newRow("rapid 15+10") << u"Rápidas 15+10"_s
                                     << QStringList{"15:00", "15:00", "incremento 10", "Fischer", noStages}
                                     << 91000 - 650 + 1000 << 91000 - 150 + 1000 << oneEach
                                     << u"15+10, incremento antes de cada jugada"_s << 10;
        QTest::newRow("classical") << u"Clásicas 90/40 + 30, +30 s"_s
                                   << QStringList{"90:00", "90:00", "incremento 30", "Fischer", "40 jugadas, resto 30 min"}
                                   << 543000 - 650 + 3000 << 543000 - 150 + 3000
                                   << u"Jugadas: 1 · 1 · Etapa: 1 · 1"_s
                                   << u"90/40 + 30, +30 s, incremento antes de cada jugada"_s << 30;
        QTest::newRow("armageddon") << u"Armagedón 5 contra 4"_s
                                    << QStringList{"5:00", "4:00", "sin incremento 0", "Fischer", noStages}
                                    << 30000 - 650 << 24000 - 150 << oneEach << u"Armagedón 5 contra 4"_s << 0;
        // Bronstein gives back the move's time, at most 3 s; nothing on the starting press.
        QTest::newRow("Bronstein") << u"Relámpago 5, Bronstein 3 s"_s
                                   << QStringList{"5:00", "5:00", "incremento 3", "Bronstein", noStages}
                                   << 30000 - 650 + 300 << 30000 - 150 + 150 << oneEach << u"5+3 Bronstein"_s << 0;
        // The clock waits 5 s at the start of each move.
        QTest::newRow("simple delay") << u"Rápidas 25, retardo simple 5 s"_s
                                      << QStringList{"25:00", "25:00", "incremento 5", "Retardo simple", noStages}
                                      << 150000 - 150 << 150000 << u"Jugadas: 1 · 1 · Retardo: 5,0 s"_s << u"25 + retardo 5 s"_s << 0;
    }
    void presets()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, fields);
        QFETCH(int, left1);
        QFETCH(int, left2);
        QFETCH(QString, statusAfter);
        QFETCH(QString, summary);
        QFETCH(int, atStart);

        // A game is running when the preset is chosen: it is paused.
        press(2);
        tickN(1, 30);
        QCOMPARE(runningClock(), u"running=1"_s);
        QVERIFY(choosePreset(name));
        QCOMPARE(runningClock(), u"running=none"_s);
        QCOMPARE(confFields(), fields);
        QCOMPARE(left(1), 6000 * 60 - 30); // nothing applied before OK
        click(confUi().aplicar);
        QVERIFY(!configuration()->isVisible());
        QCOMPARE(messages, QStringList());

        const auto typed = [&](int n) {
            const QStringList mmss = fields[n - 1].split(u':');
            return (mmss[0].toInt() * 60 + mmss[1].toInt()) * 100;
        };
        QCOMPARE(left(1), typed(1) + atStart * 100);
        QCOMPARE(left(2), typed(2) + atStart * 100);
        QCOMPARE(mainUi().tiempo1->text(), clockOf(typed(1) + atStart * 100));
        QCOMPARE(mainUi().tiempo2->text(), clockOf(typed(2) + atStart * 100));
        QCOMPARE(statusLine(), summary + (fields[4] == u"sin etapas"_s ? u" · Jugadas: 0 · 0"_s : u" · Jugadas: 0 · 0 · Etapa: 1 · 1"_s));
        QCOMPARE(moveButtons(), u"start1=on start2=on"_s);

        press(1); // the starting press
        tickN(2, 150);
        press(2);
        tickN(1, 650);
        press(1);
        QCOMPARE(left(1), left1);
        QCOMPARE(left(2), left2);
        QCOMPARE(shown(1), shownOf(left1));
        QCOMPARE(shown(2), shownOf(left2));
        QCOMPARE(statusLine(), summary + u" · "_s + statusAfter);
        QCOMPARE(runningClock(), u"running=2"_s);
        QCOMPARE(messages, QStringList());
    }

    // "Incremento:" stands where "Incremento en la primera pulsación" stood
    // (the row under the stage grid, after stage 3's seconds in the tab
    // order), with its three choices; the one applied is the control's and
    // sets the clocks: 3+2 starts at 3:02 before each move, else at 3:00.
    void incrementStartChoice_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("expected"); // IncrementStart
        QTest::addColumn<int>("start");    // both clocks before the first press
        QTest::addColumn<int>("afterStart1");
        QTest::newRow("Antes de cada jugada (FIDE)") << 0 << int(IncrementStart::BeforeEachMove) << 18200 << 18200;
        QTest::newRow("Después de cada jugada") << 1 << int(IncrementStart::AfterEachMove) << 18000 << 18000;
        QTest::newRow("También en la pulsación inicial") << 2 << int(IncrementStart::AlsoFirstPress) << 18000 << 18200;
    }
    void incrementStartChoice()
    {
        QFETCH(int, item);
        QFETCH(int, expected);
        QFETCH(int, start);
        QFETCH(int, afterStart1);
        QVERIFY(openConfiguration());
        const Ui::SetupEditor &e = editorUi();
        QCOMPARE(e.etiquetaIncremento->text(), u"Incremento:"_s);
        QCOMPARE(e.etiquetaIncremento->buddy(), e.incInicio);
        QCOMPARE(e.incInicio->count(), 3);
        QCOMPARE(e.incInicio->itemText(0), u"Antes de cada jugada (FIDE)"_s);
        QCOMPARE(e.incInicio->itemText(1), u"Después de cada jugada"_s);
        QCOMPARE(e.incInicio->itemText(2), u"También en la pulsación inicial"_s);
        QCOMPARE(e.incInicio->currentIndex(), 2); // the start-up's: as the clock always was
        const auto *grid = qobject_cast<QGridLayout *>(e.filaIncremento->parent());
        QVERIFY(grid);
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(e.filaIncremento), &row, &column, &rows, &columns);
        QCOMPARE((QList<int>{row, column, rows, columns}), (QList<int>{7, 0, 1, 5}));
        QCOMPARE(e.segundosEtapa3->nextInFocusChain(), e.incInicio);
        QCOMPARE(e.incInicio->nextInFocusChain(), e.topeMinutos);

        e.incInicio->setCurrentIndex(item);
        QVERIFY(retype(confUi().minutos1, u"3"_s) && retype(confUi().segundos1, u"00"_s));
        QVERIFY(retype(confUi().minutos2, u"3"_s) && retype(confUi().segundos2, u"00"_s));
        if (!confUi().usarinc->isChecked())
            click(confUi().usarinc);
        QVERIFY(retype(confUi().valor, u"2"_s));
        click(confUi().aplicar);
        QVERIFY(!configuration()->isVisible());
        QCOMPARE(messages, QStringList());
        QCOMPARE(int(estado().control.incrementStart), expected);
        QCOMPARE(left(1), start);
        QCOMPARE(left(2), start);
        QCOMPARE(shown(1), shownOf(start));
        QCOMPARE(shown(2), shownOf(start));
        press(1);
        QCOMPARE(left(1), afterStart1);
        QCOMPARE(left(2), start);

        // Shown again as chosen.
        QVERIFY(openConfiguration());
        QCOMPARE(editorUi().incInicio->currentIndex(), item);
    }

    // "Clásicas 90/40 + 30, +30 s": both clocks start at 90:30, 30 s after
    // every move (none for the starting press), 30 minutes more on each
    // player's own 40th move, not before, not again.
    void classicalSecondStage()
    {
        QVERIFY(choosePreset(u"Clásicas 90/40 + 30, +30 s"_s));
        click(confUi().aplicar);
        QVERIFY(!configuration()->isVisible());

        int model[3] = {0, 543000, 543000};
        QCOMPARE(left(1), model[1]);
        press(1);
        for (int move = 1; move <= 41; ++move) {
            for (const int n : {2, 1}) {
                tickN(n, 100);
                press(n);
                model[n] += -100 + 3000 + (move == 40 ? 30 * 6000 : 0);
                QCOMPARE(left(n), model[n]);
                QCOMPARE(shown(n), shownOf(model[n]));
                QCOMPARE(left(3 - n), model[3 - n]);
                const int moves1 = n == 1 ? move : move - 1;
                const int stage2 = move >= 40 ? 2 : 1, stage1 = moves1 >= 40 ? 2 : 1;
                QCOMPARE(status(), u"Jugadas: %1 · %2 · Etapa: %3 · %4"_s.arg(moves1).arg(move).arg(stage1).arg(stage2));
            }
        }
        QCOMPARE(status(), u"Jugadas: 41 · 41 · Etapa: 2 · 2"_s);
        QCOMPARE(messages, QStringList());
    }

    // Bronstein and simple delay chosen in the window, 1:00 each and 2 s.
    // Player 1 starts; then the moves, player 2 first, last the given ticks.
    void delayModes_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<QStringList>("statusBeforePress");
        QTest::addColumn<QList<int>>("leftAfterPress"); // of the player who pressed
        QTest::newRow("Bronstein: shorter, longer, equal")
            << u"Bronstein"_s << QList<int>{50, 450, 200}
            << QStringList{"Jugadas: 0 · 0", "Jugadas: 0 · 1", "Jugadas: 1 · 1"}
            << QList<int>{6000 - 50 + 50, 6000 - 450 + 200, 6000 - 200 + 200};
        QTest::newRow("simple delay: shorter, longer, almost")
            << u"Retardo simple"_s << QList<int>{50, 450, 199}
            << QStringList{"Jugadas: 0 · 0 · Retardo: 1,5 s", "Jugadas: 0 · 1", "Jugadas: 1 · 1 · Retardo: 0,1 s"}
            << QList<int>{6000, 6000 - 250, 6000};
    }
    void delayModes()
    {
        QFETCH(QString, mode);
        QFETCH(QList<int>, ticks);
        QFETCH(QStringList, statusBeforePress);
        QFETCH(QList<int>, leftAfterPress);
        QVERIFY(openConfiguration());
        editorUi().modo->setCurrentText(mode);
        QCOMPARE(editorUi().modo->currentText(), mode);
        click(confUi().aplicar);
        QVERIFY(applyTimes(u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"2"_s));
        QCOMPARE(estado().incremento, 2);

        press(1);
        QCOMPARE(left(1), 6000); // no Fischer increment on the starting press
        int n = 2;
        for (int i = 0; i < ticks.size(); ++i, n = 3 - n) {
            tickN(n, ticks[i]);
            QCOMPARE(status(), statusBeforePress[i]);
            press(n);
            QCOMPARE(left(n), leftAfterPress[i]);
            QCOMPARE(shown(n), shownOf(leftAfterPress[i]));
        }
        QCOMPARE(messages, QStringList());
    }

    // The simple delay is shown while it runs, through a pause and resume.
    void simpleDelayMarker()
    {
        QVERIFY(openConfiguration());
        editorUi().modo->setCurrentText(u"Retardo simple"_s);
        click(confUi().aplicar);
        QVERIFY(applyTimes(u"1"_s, u"0"_s, u"1"_s, u"0"_s, u"3"_s));
        press(1);
        QCOMPARE(status(), u"Jugadas: 0 · 0 · Retardo: 3,0 s"_s);
        tickN(2, 1);
        QCOMPARE(status(), u"Jugadas: 0 · 0 · Retardo: 3,0 s"_s); // 2.99 s, rounded up
        tickN(2, 9);
        QCOMPARE(status(), u"Jugadas: 0 · 0 · Retardo: 2,9 s"_s);
        mainUi().Pausa2->trigger();
        mainUi().reanudar1->trigger();
        QCOMPARE(status(), u"Jugadas: 0 · 0 · Retardo: 2,9 s"_s);
        tickN(2, 290);
        QCOMPARE(status(), u"Jugadas: 0 · 0"_s);
        QCOMPARE(shown(2), u"01:00.00"_s);
        tickN(2, 1);
        QCOMPARE(shown(2), u"00:59.99"_s);
    }

    // The flag-fall reset sets the game up again: no moves, stage 1.
    void flagFallResetsTheCounter()
    {
        QVERIFY(openConfiguration());
        click(editorUi().usaretapas);
        QVERIFY(retype(editorUi().jugadas1, u"2"_s));
        QVERIFY(retype(editorUi().minutosEtapa2, u"1"_s));
        click(confUi().aplicar);
        QVERIFY(applyTimes(u"0"_s, u"5"_s, u"0"_s, u"5"_s));
        press(1);
        for (int i = 0; i < 2; ++i) {
            press(2);
            press(1);
        }
        QCOMPARE(status(), u"Jugadas: 2 · 2 · Etapa: 2 · 2"_s);
        QCOMPARE(left(2), 6500);
        tickN(2, 6500);
        QCOMPARE(messages, QStringList{info(u"El jugador 1 ha vencido"_s)});
        QCOMPARE(status(), u"Jugadas: 0 · 0 · Etapa: 1 · 1"_s);
        QCOMPARE(left(1), 500);
        QCOMPARE(left(2), 500);
    }

    // The stage fields take input only when they count.
    void stageFieldsFollowTheirSwitches()
    {
        QVERIFY(openConfiguration());
        const auto enabled = [this] {
            QString s;
            for (const QWidget *w : {static_cast<QWidget *>(editorUi().jugadas1), static_cast<QWidget *>(editorUi().jugadas2),
                                     static_cast<QWidget *>(editorUi().minutosEtapa2), static_cast<QWidget *>(editorUi().resto2),
                                     static_cast<QWidget *>(editorUi().minutosEtapa3)})
                s += w->isEnabled() ? u'1' : u'0';
            return s;
        };
        QCOMPARE(enabled(), u"00000"_s);
        click(editorUi().usaretapas);
        QCOMPARE(enabled(), u"10110"_s);
        click(editorUi().resto2);
        QCOMPARE(enabled(), u"11111"_s);
        click(editorUi().usaretapas);
        QCOMPARE(enabled(), u"00000"_s);
    }

    // A new field out of range or unreadable is refused like a time: its
    // message, the field focused and selected, the window open, nothing
    // changed; once corrected the same window applies.
    void refusals_data()
    {
        QTest::addColumn<int>("stages"); // 1: none, 2, 3
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const QString moves1 = u"Las jugadas de la etapa 1 deben estar entre 1 y 255."_s;
        const QString moves2 = u"Las jugadas de la etapa 2 deben estar entre 1 y 255."_s;
        const QString minutes2 = u"Los minutos de la etapa 2 deben estar entre 0 y 255."_s;
        const QString minutes3 = u"Los minutos de la etapa 3 deben estar entre 0 y 255."_s;
        const QString warning1 = u"El aviso de poco tiempo del jugador 1 debe estar entre 0 y 600 segundos."_s;
        const QString warning2 = u"El aviso de poco tiempo del jugador 2 debe estar entre 0 y 600 segundos."_s;
        QTest::newRow("stage 1 moves: 0") << 2 << "jugadas1" << "0" << moves1;
        QTest::newRow("stage 1 moves: text") << 3 << "jugadas1" << "cuarenta" << moves1;
        QTest::newRow("stage 1 moves: empty") << 2 << "jugadas1" << "" << moves1;
        QTest::newRow("stage 2 moves: 256") << 3 << "jugadas2" << "256" << moves2;
        QTest::newRow("stage 2 minutes: -1") << 2 << "minutosEtapa2" << "-1" << minutes2;
        QTest::newRow("stage 3 minutes: 300") << 3 << "minutosEtapa3" << "300" << minutes3;
        QTest::newRow("warning 1: 601") << 1 << "aviso1" << "601" << warning1;
        QTest::newRow("warning 2: text") << 1 << "aviso2" << "x" << warning2;
        QTest::newRow("warning 2: -5") << 3 << "aviso2" << "-5" << warning2;
    }
    void refusals()
    {
        QFETCH(int, stages);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);

        pauseWithButtonsOff();
        QVERIFY(openConfiguration());
        QVERIFY(retype(confUi().minutos1, u"5"_s));
        editorUi().modo->setCurrentText(u"Bronstein"_s);
        if (stages > 1)
            click(editorUi().usaretapas);
        if (stages == 3)
            click(editorUi().resto2);
        auto *edit = configuration()->findChild<QLineEdit *>(field);
        QVERIFY(edit && edit->isEnabled());
        if (text.isEmpty()) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            QVERIFY(retype(edit, text));
        }
        click(confUi().aplicar);

        QCOMPARE(messages, QStringList{error(message)});
        QVERIFY(configuration()->isVisible());
        QCOMPARE(configuration()->focusWidget(), edit);
        QCOMPARE(edit->selectedText(), edit->text());
        QCOMPARE(mainUi().tiempo1->text(), u"60:00"_s);
        QCOMPARE(left(1), 6000 * 60);
        QCOMPARE(estado().control.delayMode, DelayMode::Fischer);
        QCOMPARE(estado().control.stageCount, 1);
        QCOMPARE(moveButtons(), u"start1=off start2=off"_s);

        messages.clear();
        QVERIFY(retype(edit, u"7"_s));
        click(confUi().aplicar);
        QVERIFY(!configuration()->isVisible());
        QCOMPARE(messages, QStringList());
        QCOMPARE(mainUi().tiempo1->text(), u"05:00"_s);
        QCOMPARE(estado().control.delayMode, DelayMode::Bronstein);
        QCOMPARE(estado().control.stageCount, stages);
    }

    // Fields the chosen stages do not use are not read; the warning fields
    // reach the clock state (empty = automatic, 0 = none).
    void unusedFieldsAndWarning()
    {
        QVERIFY(openConfiguration());
        QVERIFY(!editorUi().jugadas2->isEnabled());
        editorUi().jugadas2->setText(u"x"_s); // not read with two stages
        click(editorUi().usaretapas);                 // two stages: stage 2 is the rest
        QVERIFY(retype(editorUi().aviso1, u"0"_s));
        QVERIFY(retype(editorUi().aviso2, u"25"_s));
        click(confUi().aplicar);
        QVERIFY(!configuration()->isVisible());
        QCOMPARE(messages, QStringList());
        QCOMPARE(estado().control.stageCount, 2);
        QCOMPARE(estado().control.stage1Moves, 40);
        QCOMPARE(estado().control.stage2Minutes, 30);
        QCOMPARE(estado().warning.seconds1, 0);
        QCOMPARE(estado().warning.seconds2, 25);

        QVERIFY(openConfiguration());
        QVERIFY(retype(editorUi().aviso1, u" "_s));
        click(confUi().aplicar);
        QCOMPARE(estado().warning.seconds1, kAutomaticWarning);
    }

    // Cancel after a preset leaves the game as it was; the fields keep the
    // preset for a later OK.
    void cancelAfterAPreset()
    {
        QVERIFY(applyTimes(u"2"_s, u"0"_s, u"2"_s, u"0"_s));
        press(2);
        tickN(1, 40);
        QVERIFY(choosePreset(u"Rápidas 10+5"_s));
        click(confUi().cancelar);
        QCOMPARE(left(1), 12000 - 40);
        QCOMPARE(mainUi().tiempo1->text(), u"01:59"_s);
        QCOMPARE(statusLine(), u"En pausa · 2+0 · Jugadas: 0 · 0"_s);
        QCOMPARE(estado().incremento, 0);
        mainUi().reanudar1->trigger();
        QCOMPARE(runningClock(), u"running=1"_s);
        QCOMPARE(statusLine(), u"2+0 · Jugadas: 0 · 0"_s);
        QCOMPARE(messages, QStringList());
    }

    // A set-up of each kind shown in the configuration reads back as the
    // same set-up: the lists give the values their items hold.
    void shownSetupReadsBack_data()
    {
        QTest::addColumn<Setup>("setup");
        const auto classic = [](int minutes, DelayMode mode, int seconds) {
            Setup setup;
            setup.time1 = setup.time2 = {std::uint8_t(minutes), 0};
            setup.incrementOn = true;
            setup.increment = seconds;
            setup.control.delayMode = mode;
            return setup;
        };
        QTest::newRow("Fischer") << classic(5, DelayMode::Fischer, 3);
        Setup fide = classic(3, DelayMode::Fischer, 2);
        fide.control.incrementStart = IncrementStart::BeforeEachMove;
        QTest::newRow("Fischer, the increment before each move") << fide;
        QTest::newRow("Bronstein") << classic(5, DelayMode::Bronstein, 2);
        QTest::newRow("simple delay") << classic(25, DelayMode::SimpleDelay, 5);

        Setup stages;
        stages.time1 = {90, 0};
        stages.time2 = {89, 30};
        stages.control = {DelayMode::Fischer, 3, 40, 20, 60, 15, IncrementStart::AfterEachMove, FlagFallAction::StopClocks};
        stages.method.stageTiming = {{{DelayMode::Fischer, 30}, {DelayMode::Bronstein, 10}, {DelayMode::SimpleDelay, 5}}};
        stages.warning = {30, 0, true};
        QTest::newRow("three stages, mixed modes") << stages;
        Setup twoStages = stages;
        twoStages.control.stageCount = 2;
        twoStages.control.stage2Moves = 0;
        twoStages.control.stage3Minutes = 0;
        twoStages.method.stageTiming = {{{DelayMode::None, 0}, {DelayMode::SimpleDelay, 49}, {}}};
        twoStages.warning = {};
        QTest::newRow("two stages, a delay in the second") << twoStages;

        Setup byoYomi;
        byoYomi.time1 = byoYomi.time2 = {30, 0};
        byoYomi.method.overtime = Overtime::ByoYomi;
        byoYomi.method.periods = 5;
        byoYomi.method.periodSeconds = 30;
        QTest::newRow("byo-yomi") << byoYomi;
        Setup canadian = byoYomi;
        canadian.method = {};
        canadian.method.overtime = Overtime::Canadian;
        canadian.method.canadianMoves = 25;
        canadian.method.canadianMinutes = 5;
        QTest::newRow("Canadian") << canadian;
        Setup hourglass = byoYomi;
        hourglass.time1 = hourglass.time2 = {1, 0};
        hourglass.method = {};
        hourglass.method.overtime = Overtime::Hourglass;
        QTest::newRow("hourglass") << hourglass;
        Setup countUp = hourglass;
        countUp.method.overtime = Overtime::CountUp;
        QTest::newRow("count-up") << countUp;
    }
    void shownSetupReadsBack()
    {
        QFETCH(Setup, setup);
        configuration()->showSetup(setup, true);
        const SetupCheck check = Setup::check(configuration()->setupTexts());
        QVERIFY2(check.accepted, qPrintable(check.message));
        QVERIFY(check.setup.time1 == setup.time1 && check.setup.time2 == setup.time2);
        QCOMPARE(check.setup.incrementOn, setup.incrementOn);
        QCOMPARE(check.setup.increment, setup.increment);
        QVERIFY(check.setup.control == setup.control);
        QVERIFY(check.setup.method == setup.method);
        QVERIFY(check.setup.warning == setup.warning);
    }

    // Cancel after a preset shows the fields as they were, texts that are
    // no set-up included.
    void cancelAfterAPresetShowsTheTypedFields()
    {
        QVERIFY(openConfiguration());
        click(editorUi().usaretapas);
        click(editorUi().resto2);
        editorUi().metodo->setCurrentIndex(editorUi().metodo->findText(u"Byo-yomi"_s));
        const std::pair<QLineEdit *, QString> typed[] = {
            {confUi().nombre1, u"Ana"_s},          {confUi().minutos1, u"abc"_s}, {editorUi().jugadas1, u"cuarenta"_s},
            {editorUi().minutosEtapa3, u""_s},     {editorUi().aviso1, u"-3"_s},  {editorUi().periodos, u"x"_s},
        };
        for (const auto &[field, text] : typed)
            QVERIFY(retype(field, text));
        click(confUi().cancelar);
        const QVariantMap before = fieldsShown();
        QVERIFY(choosePreset(u"Go: 20 min + canadiense 25 jugadas en 5 min"_s));
        QVERIFY(fieldsShown() != before);
        click(confUi().cancelar);
        QCOMPARE(fieldsShown(), before);
        QVERIFY(editorUi().minutosEtapa3->isEnabled() && editorUi().periodos->isEnabled());
        QVERIFY(!editorUi().jugadasPeriodo->isEnabled());
    }
};

QTEST_MAIN(TestTimeControlWindow)
#include "tst_timecontrolwindow.moc"
