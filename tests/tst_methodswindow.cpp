// SPDX-License-Identifier: GPL-3.0-or-later
// The timing methods through the real windows: the presets of "Controles
// habituales", the "Tiempo extra" tab and the stage grid's modes with their
// refusals, "Ajustar tiempos…" in overtime and the low-time sound of the
// byo-yomi and Canadian periods.
#include "progress.h"
#include "sound.h"
#include "windowtestfixture.h"

#include <QComboBox>
#include <QMenu>

using namespace Qt::StringLiterals;

class TestMethodsWindow : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    int lowTimeSounds = 0;
    QStringList periodSounds; // "10" … "1" counted, "P" a period used up

    Ui::AdjustWindow &adjUi() const { return adjustWindow()->ui; }

    // Chooses a preset, applies it, and starts the game: player 2's clock runs.
    [[nodiscard]] bool startPreset(const QString &name)
    {
        if (!choosePreset(name))
            return false;
        click(confUi().aplicar);
        press(1);
        return !configuration()->isVisible() && messages.isEmpty();
    }

    // "Ajustar tiempos…" with player 1's minutes, seconds and periods or
    // moves left, and "En periodo" when given; true when it was accepted.
    [[nodiscard]] bool adjust1(const QString &minutes, const QString &seconds, const QString &left,
                               std::optional<bool> inPeriod = std::nullopt)
    {
        mainUi().ajustar->trigger();
        if (!adjustWindow()->isVisible())
            return false;
        if (inPeriod)
            adjUi().periodo1->setChecked(*inPeriod);
        if (!retype(adjUi().minutos1, minutes) || !retype(adjUi().segundos1, seconds)
            || !retype(adjUi().restantes1, left))
            return false;
        click(adjUi().aceptar);
        return !adjustWindow()->isVisible();
    }

private Q_SLOTS:
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
        lowTimeSounds = 0;
        periodSounds.clear();
        setSoundObserver([this](SoundEvent event) {
            lowTimeSounds += event == SoundEvent::LowTime;
            if (event == SoundEvent::Countdown)
                periodSounds << u"tick"_s;
            if (event == SoundEvent::PeriodUsedUp)
                periodSounds << u"P"_s;
        });
    }
    void cleanup()
    {
        setSoundObserver({});
        tearDownWindows();
    }

    // The four presets follow the others in the menu, in this order.
    void presetsInTheMenu()
    {
        QStringList names;
        for (QAction *action : mainUi().controles->actions())
            names << action->text();
        const QStringList methods{u"Go: 30 min + byo-yomi 5×30 s"_s, u"Go: 20 min + canadiense 25 jugadas en 5 min"_s,
                                  u"Reloj de arena 1 min"_s, u"Sin límite (cuenta hacia arriba)"_s};
        const qsizetype first = names.indexOf(methods.first());
        QCOMPARE(names.mid(first, 4), methods);
        QCOMPARE(names.indexOf(u"Rápidas 25, retardo simple 5 s"_s), first - 1);
    }

    // Each preset fills "Tiempo extra"; OK sets the game up; player 1 starts,
    // player 2 moves in 150 ticks, player 1 in 650.
    void presets_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("fields"); // times, method, its enabled fields
        QTest::addColumn<int>("left1");
        QTest::addColumn<int>("left2");
        QTest::addColumn<QString>("statusAfter");

        QTest::newRow("byo-yomi") << u"Go: 30 min + byo-yomi 5×30 s"_s
                                  << QStringList{"30:00", "30:00", "Byo-yomi", "5", "30"}
                                  << 180000 - 650 << 180000 - 150 << u"Jugadas: 1 · 1 · Byo-yomi: 5 × 0:30"_s;
        QTest::newRow("canadian") << u"Go: 20 min + canadiense 25 jugadas en 5 min"_s
                                  << QStringList{"20:00", "20:00", "Canadiense", "25", "5"}
                                  << 120000 - 650 << 120000 - 150
                                  << u"Jugadas: 1 · 1 · Canadiense: 25 jugadas en 5:00"_s;
        // Player 2's 150 ticks go to player 1, player 1's 650 to player 2.
        QTest::newRow("hourglass") << u"Reloj de arena 1 min"_s << QStringList{"1:00", "1:00", "Reloj de arena"}
                                   << 6000 + 150 - 650 << 6000 - 150 + 650 << u"Jugadas: 1 · 1 · Reloj de arena"_s;
        QTest::newRow("count-up") << u"Sin límite (cuenta hacia arriba)"_s
                                  << QStringList{"0:00", "0:00", "Cuenta hacia arriba"} << 650 << 150
                                  << u"Jugadas: 1 · 1 · Cuenta hacia arriba"_s;
    }
    void presets()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, fields);
        QFETCH(int, left1);
        QFETCH(int, left2);
        QFETCH(QString, statusAfter);

        QVERIFY(choosePreset(name));
        const Ui::Tconfigurar &c = confUi();
        const Ui::SetupEditor &e = editorUi();
        QStringList shown{c.minutos1->text() + u':' + c.segundos1->text(), c.minutos2->text() + u':' + c.segundos2->text(),
                          e.metodo->currentText()};
        for (QLineEdit *field : {e.periodos, e.segundosPeriodo, e.jugadasPeriodo, e.minutosPeriodo}) {
            if (field->isEnabled())
                shown << field->text();
        }
        QCOMPARE(shown, fields);
        QCOMPARE(e.modoEtapa1->currentText(), u"Ninguno"_s);
        QVERIFY(!e.usaretapas->isChecked());
        click(confUi().aplicar);
        QCOMPARE(messages, QStringList());
        QVERIFY(!configuration()->isVisible());

        press(1);
        tickN(2, 150);
        press(2);
        tickN(1, 650);
        press(1);
        QCOMPARE(left(1), left1);
        QCOMPARE(left(2), left2);
        QCOMPARE(status(), statusAfter);
        QCOMPARE(estado().record.back().credit, 0);
        QCOMPARE(messages, QStringList());
    }

    // A preset of "Usar incremento" puts the timing methods' fields back to none.
    void plainPresetClearsTheMethod()
    {
        QVERIFY(choosePreset(u"Go: 30 min + byo-yomi 5×30 s"_s));
        click(confUi().cancelar);
        QVERIFY(choosePreset(u"Relámpago 3+2"_s));
        QCOMPARE(editorUi().metodo->currentText(), u"Ninguno"_s);
        QVERIFY(!editorUi().periodos->isEnabled());
    }

    // 40 moves, then 60 minutes with a 5 s delay (1 move and 1 minute here),
    // typed into the stage grid.
    void stageModeTyped()
    {
        QVERIFY(openConfiguration());
        Ui::Tconfigurar &c = confUi();
        const Ui::SetupEditor &e = editorUi();
        QVERIFY(retype(c.minutos1, u"0"_s) && retype(c.segundos1, u"10"_s));
        QVERIFY(retype(c.minutos2, u"0"_s) && retype(c.segundos2, u"10"_s));
        QVERIFY(!e.modoEtapa2->isEnabled());
        click(e.usaretapas);
        QVERIFY(e.resto2->isChecked()); // stage 2 is the rest of the game
        QVERIFY(e.modoEtapa2->isEnabled() && !e.modoEtapa3->isEnabled());
        QVERIFY(retype(e.jugadas1, u"1"_s) && retype(e.minutosEtapa2, u"1"_s));
        QVERIFY(!e.segundosEtapa2->isEnabled());
        e.modoEtapa2->setCurrentIndex(e.modoEtapa2->findText(u"Retardo"_s));
        QVERIFY(e.segundosEtapa2->isEnabled());
        QVERIFY(retype(e.segundosEtapa2, u"5"_s));
        click(c.aplicar);
        QCOMPARE(messages, QStringList());
        press(2);
        tickN(1, 100);
        press(1);
        QCOMPARE(left(1), 900 + 6000); // no delay in stage 1, stage 2's minute
        press(2); // player 2 moves at once: its stage-2 minute
        tickN(1, 600);
        QCOMPARE(status(), u"Jugadas: 1 · 1 · Etapa: 2 · 2"_s);
        QCOMPARE(left(1), 6900 - 100); // 5 s waited, 1 s counted
        press(1);
        QCOMPARE(estado().record.back().credit, 500);
    }

    // "Go: 10 min + 15 s, tope 10 min": stage 1's mode "Fischer con tope", 15 s,
    // the cap of 10 minutes; played, the increment never takes a clock
    // beyond 10:00.
    void cappedFischerPreset()
    {
        QVERIFY(choosePreset(u"Go: 10 min + 15 s, tope 10 min"_s));
        const Ui::SetupEditor &e = editorUi();
        QCOMPARE(e.modoEtapa1->currentText(), u"Fischer con tope"_s);
        QCOMPARE(e.segundosEtapa1->text(), u"15"_s);
        QVERIFY(e.topeMinutos->isEnabled());
        QCOMPARE(e.topeMinutos->text(), u"10"_s);
        QCOMPARE(e.metodo->currentText(), u"Ninguno"_s);
        click(confUi().aplicar);
        QCOMPARE(messages, QStringList());
        QVERIFY(!configuration()->isVisible());
        QCOMPARE(status(), u"Jugadas: 0 · 0"_s);
        QVERIFY(mainUi().jugadas->text().startsWith(u"10+15, tope 10 min"_s));

        press(2); // player 1's clock starts; the starting press gives nothing
        QCOMPARE(left(2), 60000);
        tickN(1, 500);
        press(1); // 9:55 + 15 s is cut to 10:00
        QCOMPARE(left(1), 60000);
        QCOMPARE(estado().record.back().credit, 500);
        tickN(2, 3000);
        press(2); // 9:30 + 15 s
        QCOMPARE(left(2), 58500);
        tickN(1, 1000);
        press(1); // 9:50 + 15 s is cut to 10:00
        QCOMPARE(left(1), 60000);
    }

    // The cap takes input only while a stage played has "Fischer con tope".
    void capFieldFollowsTheModes()
    {
        QVERIFY(openConfiguration());
        const Ui::SetupEditor &e = editorUi();
        QVERIFY(!e.topeMinutos->isEnabled());
        e.modoEtapa1->setCurrentIndex(e.modoEtapa1->findText(u"Fischer con tope"_s));
        QVERIFY(e.topeMinutos->isEnabled());
        e.modoEtapa1->setCurrentIndex(e.modoEtapa1->findText(u"Fischer"_s));
        QVERIFY(!e.topeMinutos->isEnabled());
        e.modoEtapa2->setCurrentIndex(e.modoEtapa2->findText(u"Fischer con tope"_s));
        QVERIFY(!e.topeMinutos->isEnabled()); // stage 2 is not played without stages
        click(e.usaretapas);
        QVERIFY(e.topeMinutos->isEnabled());
        QCOMPARE(e.etiquetaTope->buddy(), e.topeMinutos);
        QCOMPARE(e.incInicio->nextInFocusChain(), e.topeMinutos);
    }

    // Bad fields are refused like the others: the message, the tab, the field
    // focused and selected; nothing is applied.
    void refusals_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stages");
        QTest::addColumn<QString>("message");
        QTest::newRow("periods") << u"Byo-yomi"_s << u"periodos"_s << u"0"_s << false
                                 << u"Los periodos del byo-yomi deben estar entre 1 y 99."_s;
        QTest::newRow("period seconds") << u"Byo-yomi"_s << u"segundosPeriodo"_s << u"x"_s << false
                                        << u"Los segundos de cada periodo deben estar entre 1 y 600."_s;
        QTest::newRow("canadian moves") << u"Canadiense"_s << u"jugadasPeriodo"_s << u"0"_s << false
                                        << u"Las jugadas de cada periodo deben estar entre 1 y 255."_s;
        QTest::newRow("canadian minutes") << u"Canadiense"_s << u"minutosPeriodo"_s << u""_s << false
                                          << u"Los minutos de cada periodo deben estar entre 1 y 255."_s;
        QTest::newRow("stage seconds") << u"Ninguno"_s << u"segundosEtapa1"_s << u"50"_s << false
                                       << u"Los segundos de la etapa 1 deben estar entre 0 y 49."_s;
        // Stage 1 has a mode and good seconds too: the refusal is stage 2's
        // or stage 3's, and so is the field focused.
        QTest::newRow("stage 2's seconds") << u"Ninguno"_s << u"segundosEtapa2"_s << u"50"_s << true
                                           << u"Los segundos de la etapa 2 deben estar entre 0 y 49."_s;
        QTest::newRow("stage 3's seconds") << u"Ninguno"_s << u"segundosEtapa3"_s << u"x"_s << true
                                           << u"Los segundos de la etapa 3 deben estar entre 0 y 49."_s;
        QTest::newRow("cap 0 min") << u"Ninguno"_s << u"topeMinutos"_s << u"0"_s << false
                                   << u"El tope del Fischer con tope debe estar entre 1 y 255 minutos."_s;
        QTest::newRow("cap empty") << u"Ninguno"_s << u"topeMinutos"_s << QString() << false
                                   << u"El tope del Fischer con tope debe estar entre 1 y 255 minutos."_s;
        QTest::newRow("overtime with stages") << u"Reloj de arena"_s << u"metodo"_s << QString() << true
                                              << u"El byo-yomi, el canadiense, el reloj de arena y la cuenta hacia "
                                                 "arriba se juegan sin etapas ni incremento."_s;
    }
    void refusals()
    {
        QFETCH(QString, method);
        QFETCH(QString, fieldName);
        QFETCH(QString, text);
        QFETCH(bool, stages);
        QFETCH(QString, message);

        QVERIFY(openConfiguration());
        Ui::Tconfigurar &c = confUi();
        const Ui::SetupEditor &e = editorUi();
        e.metodo->setCurrentIndex(e.metodo->findText(method));
        if (stages)
            click(e.usaretapas);
        if (fieldName == u"segundosEtapa1"_s)
            e.modoEtapa1->setCurrentIndex(e.modoEtapa1->findText(u"Fischer"_s));
        if (fieldName == u"segundosEtapa2"_s || fieldName == u"segundosEtapa3"_s) {
            if (fieldName == u"segundosEtapa3"_s && e.resto2->isChecked())
                click(e.resto2); // three stages
            e.modoEtapa1->setCurrentIndex(e.modoEtapa1->findText(u"Fischer"_s));
            QVERIFY(retype(e.segundosEtapa1, u"5"_s));
            QComboBox *const mode = fieldName == u"segundosEtapa2"_s ? e.modoEtapa2 : e.modoEtapa3;
            mode->setCurrentIndex(mode->findText(u"Bronstein"_s));
        }
        if (fieldName == u"topeMinutos"_s)
            e.modoEtapa1->setCurrentIndex(e.modoEtapa1->findText(u"Fischer con tope"_s));
        auto *field = configuration()->findChild<QWidget *>(fieldName);
        QVERIFY(field);
        if (auto *line = qobject_cast<QLineEdit *>(field))
            QVERIFY(retype(line, text));
        e.opciones->setCurrentIndex(0);
        click(c.aplicar);
        QCOMPARE(messages, QStringList{error(message)});
        QVERIFY(configuration()->isVisible());
        QVERIFY(e.opciones->currentWidget()->isAncestorOf(field));
        QCOMPARE(configuration()->focusWidget(), field);
        if (auto *line = qobject_cast<QLineEdit *>(field))
            QCOMPARE(line->selectedText(), line->text());
        QCOMPARE(estado().method.overtime, Overtime::None);
    }

    // The tab's fields have their labels and names, in order top to bottom.
    void overtimeTab()
    {
        const Ui::SetupEditor &e = editorUi();
        QVERIFY(openConfiguration());
        e.opciones->setCurrentWidget(e.tiempoExtra);
        QCOMPARE(e.opciones->tabText(e.opciones->indexOf(e.tiempoExtra)), u"Tiempo extra"_s);
        QCOMPARE(e.opciones->indexOf(e.tiempoExtra), e.opciones->indexOf(e.avisos) + 1);
        QCOMPARE(e.metodo->count(), 5);
        QWidget *const order[] = {e.metodo, e.periodos, e.segundosPeriodo, e.jugadasPeriodo, e.minutosPeriodo};
        for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
            QCOMPARE(order[i]->nextInFocusChain(), order[i + 1]);
            QVERIFY(order[i]->y() < order[i + 1]->y());
            QVERIFY(!order[i + 1]->accessibleName().isEmpty());
        }
        const QLabel *const labels[] = {e.etiquetaMetodo, e.etiquetaPeriodos, e.etiquetaSegundosPeriodo,
                                        e.etiquetaJugadasPeriodo, e.etiquetaMinutosPeriodo};
        for (std::size_t i = 0; i < std::size(order); ++i)
            QCOMPARE(labels[i]->buddy(), order[i]);
        QWidget *const grid[] = {e.jugadas1, e.modoEtapa1, e.segundosEtapa1, e.jugadas2, e.minutosEtapa2, e.modoEtapa2, e.segundosEtapa2};
        for (std::size_t i = 0; i + 1 < std::size(grid); ++i)
            QCOMPARE(grid[i]->nextInFocusChain(), grid[i + 1]);
    }

    // Byo-yomi: player 1 set to 0:00 is in overtime with the periods given;
    // the last ten seconds of each period tick and a period used up has its
    // own sound, none with "Sonido" off; the figures are red in the last
    // ten seconds only.
    void adjustIntoByoYomi()
    {
        QVERIFY(startPreset(u"Go: 30 min + byo-yomi 5×30 s"_s));
        press(2); // player 1's clock runs
        mainUi().ajustar->trigger();
        QVERIFY(adjUi().restantes1->isEnabled());
        QCOMPARE(adjUi().restantes1->text(), u"5"_s);
        QCOMPARE(adjUi().etiquetaRestantes->text(), u"Periodos restantes"_s);
        click(adjUi().cancelar);
        QVERIFY(!adjust1(u"0"_s, u"0"_s, u"6"_s));
        QCOMPARE(messages, QStringList{error(u"Los periodos del jugador 1 deben estar entre 1 y 5."_s)});
        QCOMPARE(adjustWindow()->focusWidget(), adjUi().restantes1);
        messages.clear();
        QVERIFY(retype(adjUi().restantes1, u"3"_s));
        click(adjUi().aceptar);
        QVERIFY(!adjustWindow()->isVisible());
        QCOMPARE(left(1), 3000);
        mainUi().reanudar1->trigger();
        tickN(1, 1999);
        QVERIFY(periodSounds.isEmpty());
        QVERIFY(!isLow(estado(), 1));
        tickN(1, 1);
        QVERIFY(isLow(estado(), 1)); // 10.00 left
        tickN(1, 1000);
        QCOMPARE(periodSounds, QStringList(10, u"tick"_s) << u"P"_s);
        QVERIFY(!isLow(estado(), 1)); // a fresh period
        QCOMPARE(lowTimeSounds, 0);
        QCOMPARE(status(), u"Jugadas: 0 · 1 · Byo-yomi: 2 × 0:30"_s);
        // in overtime the minutes and seconds are the period's
        QVERIFY(!adjust1(u"0"_s, u"31"_s, u"2"_s));
        QCOMPARE(messages, QStringList{error(u"El tiempo del periodo del jugador 1 debe estar entre 0:01 y 0:30."_s)});
        messages.clear();
        click(adjUi().cancelar);
        mainUi().reanudar1->trigger();
        mainUi().sonido->setChecked(false);
        tickN(1, 3000);
        QCOMPARE(periodSounds.size(), 11);
        QCOMPARE(status(), u"Jugadas: 0 · 1 · Byo-yomi: 1 × 0:30"_s);
        mainUi().sonido->setChecked(true);
    }

    // OK with the values shown keeps the time as it is, in the last second
    // of a period too; "En periodo" unchecked puts a player back into main
    // time, the periods left kept.
    void adjustKeepsOrGivesBackMainTime()
    {
        QVERIFY(startPreset(u"Go: 30 min + byo-yomi 5×30 s"_s));
        press(2); // player 1's clock runs
        QVERIFY(adjust1(u"0"_s, u"0"_s, u"3"_s)); // into the periods
        mainUi().reanudar1->trigger();
        tickN(1, 2950);
        mainUi().Pausa2->trigger();
        QCOMPARE(left(1), 50);

        mainUi().ajustar->trigger();
        QCOMPARE(adjUi().minutos1->text(), u"00"_s);
        QCOMPARE(adjUi().segundos1->text(), u"00"_s);
        QVERIFY(adjUi().periodo1->isEnabled() && adjUi().periodo1->isChecked());
        QVERIFY(!adjUi().periodo2->isChecked());
        click(adjUi().aceptar);
        QCOMPARE(messages, QStringList());
        QVERIFY(!adjustWindow()->isVisible());
        QCOMPARE(left(1), 50);
        QCOMPARE(estado().game.timing[0].periodsLeft, 3);

        QVERIFY(adjust1(u"5"_s, u"0"_s, u"3"_s, false));
        QCOMPARE(messages, QStringList());
        QCOMPARE(left(1), 30000);
        QVERIFY(!estado().game.timing[0].inOvertime);
        QCOMPARE(estado().game.timing[0].periodsLeft, 3);
        // and into a period again, where the time must be a period's
        QVERIFY(!adjust1(u"5"_s, u"0"_s, u"3"_s, true));
        QCOMPARE(messages, QStringList{error(u"El tiempo del periodo del jugador 1 debe estar entre 0:01 y 0:30."_s)});
        messages.clear();
        QVERIFY(retype(adjUi().minutos1, u"0"_s) && retype(adjUi().segundos1, u"20"_s));
        click(adjUi().aceptar);
        QCOMPARE(left(1), 2000);
        QVERIFY(estado().game.timing[0].inOvertime);
    }

    // Canadian: the last 10 s of a period tick each second; the moves left
    // adjusted.
    void canadianWarning()
    {
        QVERIFY(startPreset(u"Go: 20 min + canadiense 25 jugadas en 5 min"_s));
        press(2);
        QVERIFY(adjust1(u"0"_s, u"0"_s, u"2"_s));
        QCOMPARE(left(1), 30000);
        QCOMPARE(status(), u"Jugadas: 0 · 1 · Canadiense: 2 jugadas en 5:00"_s);
        mainUi().reanudar1->trigger();
        tickN(1, 28999);
        QVERIFY(periodSounds.isEmpty());
        tickN(1, 1);
        QCOMPARE(periodSounds.size(), 1); // 10.00
        tickN(1, 500);
        QCOMPARE(periodSounds.size(), 6); // 5.00
        QCOMPARE(lowTimeSounds, 0);
        press(1);
        press(2);
        press(1); // the second move: a fresh period
        QCOMPARE(left(1), 30000);
        // The move's row ends on the time the move left, the period's row
        // gives the fresh period's time: told once.
        const std::vector<RecordRow> &record = estado().record;
        QCOMPARE(record.back().event, RecordEvent::PeriodStarted);
        QCOMPARE(record.back().added, 29500);
        QCOMPARE(record[record.size() - 2].event, RecordEvent::Move);
        QCOMPARE(record[record.size() - 2].added, 0);
    }

    // Count-up at 255:59: the message, the game paused, no flag.
    void countUpStops()
    {
        QVERIFY(startPreset(u"Sin límite (cuenta hacia arriba)"_s));
        mainUi().ajustar->trigger();
        QVERIFY(!adjUi().restantes2->isEnabled());
        QVERIFY(retype(adjUi().minutos2, u"255"_s));
        QVERIFY(retype(adjUi().segundos2, u"59"_s));
        click(adjUi().aceptar);
        mainUi().reanudar1->trigger();
        tickN(2, 99);
        QCOMPARE(messages, QStringList{info(u"El reloj del jugador 2 ha llegado a 255:59 y se detiene."_s)});
        QCOMPARE(runningClock(), u"running=none"_s);
        QVERIFY(mainUi().jugadas->text().contains(u"En pausa"_s));
        QCOMPARE(left(2), (255 * 60 + 59) * 100 + 99);
    }
};

QTEST_MAIN(TestMethodsWindow)
#include "tst_methodswindow.moc"
