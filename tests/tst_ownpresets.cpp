// SPDX-License-Identifier: GPL-3.0-or-later
// The players' own time controls in "Controles habituales": saved under a
// typed name, listed after the ready-made ones in this run and the next,
// deleted; the file is written only by a save or a delete, and a file that
// cannot be read never stops the clock.
#include "savedpresets.h"
#include "startup.h"
#include "windowtestfixture.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QFileInfo>
#include <QInputDialog>
#include <QMenu>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

class TestOwnPresets : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    // The items of "Controles habituales", separators left out.
    QStringList menuItems() const
    {
        QStringList items;
        for (QAction *action : mainUi().controles->actions()) {
            if (!action->isSeparator())
                items << action->text();
        }
        return items;
    }
    static QStringList readyMade()
    {
        QStringList names;
        for (const Preset &p : Preset::readyMade())
            names << p.name;
        return names;
    }
    static QStringList commands()
    {
        return {u"Guardar como control habitual…"_s, u"Borrar un control propio…"_s, u"Última configuración"_s,
                u"Empezar con la última configuración"_s};
    }
    QAction *item(const QString &text) const
    {
        for (QAction *action : mainUi().controles->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // Answers the next input dialog the way a player would.
    static void answerDialog(const std::function<void(QInputDialog *)> &answer)
    {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
            if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
                poll->deleteLater();
                answer(dialog);
            }
        });
        poll->start(10);
    }
    [[nodiscard]] bool saveAs(const QString &name)
    {
        answerDialog([name](QInputDialog *dialog) {
            dialog->setTextValue(name);
            dialog->accept();
        });
        QAction *guardar = item(commands()[0]);
        if (!guardar)
            return false;
        guardar->trigger();
        return true;
    }

    void restart()
    {
        tearDownWindows();
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void writeFile(const QByteArray &text)
    {
        QVERIFY(QDir().mkpath(QFileInfo(SavedPresets::file()).path()));
        QFile f(SavedPresets::file());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

private Q_SLOTS:
    // Qt's own texts in Spanish, as the program has them: a standard button
    // left as it is would read "Aceptar".
    void initTestCase() { installQtTranslations(); }

    void init()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(SavedPresets::file());
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup()
    {
        tearDownWindows();
        QFile::remove(SavedPresets::file());
    }

    void nothingSavedNothingWritten()
    {
        QVERIFY(SavedPresets::file().contains(u"qttest"_s));
        QCOMPARE(menuItems(), readyMade() + commands());
        QVERIFY(!item(commands()[1])->isEnabled()); // nothing to delete
        QCoreApplication::processEvents();
        QCOMPARE(messages, QStringList());
        restart();
        QVERIFY(!QFile::exists(SavedPresets::file()));
    }

    void saveChooseAndDelete()
    {
        // a game of 3:00 against 2:30 with 2 s Bronstein is in force
        QVERIFY(openConfiguration());
        editorUi().modo->setCurrentIndex(editorUi().modo->findData(QVariant::fromValue(DelayMode::Bronstein)));
        click(confUi().aplicar);
        QVERIFY(applyTimes(u"3"_s, u"0"_s, u"2"_s, u"30"_s, u"2"_s));
        {
            // The file keeps the last set-up applied (lastsetup.h), no control.
            QSettings settings(SavedPresets::file(), QSettings::IniFormat);
            QVERIFY(SavedPresets::read(settings).presets.empty());
        }

        QVERIFY(saveAs(u"  Club martes  "_s));
        QVERIFY(QFile::exists(SavedPresets::file()));
        QCOMPARE(menuItems(), readyMade() + QStringList{u"Club martes"_s} + commands());
        QVERIFY(item(commands()[1])->isEnabled());

        // kept for the next run, and chosen like a ready-made one
        restart();
        QCOMPARE(menuItems(), readyMade() + QStringList{u"Club martes"_s} + commands());
        QVERIFY(openConfiguration());
        QVERIFY(retype(confUi().minutos1, u"9"_s));
        click(confUi().cancelar);
        messages.clear();
        item(u"Club martes"_s)->trigger();
        QCOMPARE(messages, QStringList{info(u"La partida será pausada"_s)});
        QCOMPARE(confUi().minutos1->text(), u"3"_s);
        QCOMPARE(confUi().segundos2->text(), u"30"_s);
        QCOMPARE(confUi().valor->text(), u"2"_s);
        QVERIFY(confUi().usarinc->isChecked());
        QCOMPARE(editorUi().modo->currentData().value<DelayMode>(), DelayMode::Bronstein);
        click(confUi().aplicar);
        QCOMPARE(mainUi().jugadas->text(), u"3:00 contra 2:30, Bronstein 2 s · Jugadas: 0 · 0"_s);

        // saved again under the same name: replaced, not added
        QVERIFY(saveAs(u"Club martes"_s));
        QVERIFY(saveAs(u"Otro"_s));
        QCOMPARE(menuItems(), readyMade() + (QStringList{u"Club martes"_s, u"Otro"_s}) + commands());

        // deleted: gone now and in the next run
        answerDialog([](QInputDialog *dialog) {
            const QStringList offered{u"Club martes"_s, u"Otro"_s};
            QCOMPARE(dialog->comboBoxItems(), offered);
            dialog->setTextValue(u"Club martes"_s);
            dialog->accept();
        });
        item(commands()[1])->trigger();
        QCOMPARE(menuItems(), readyMade() + QStringList{u"Otro"_s} + commands());
        restart();
        QCOMPARE(menuItems(), readyMade() + QStringList{u"Otro"_s} + commands());
        QCOMPARE(messages, QStringList());
    }

    // A control of a timing method comes back whole: its method, and the
    // warning and flag-fall choice in force when it was saved.
    void methodControlComesBack_data()
    {
        QTest::addColumn<QString>("readyMade");
        QTest::addColumn<QString>("summary");
        QTest::newRow("byo-yomi") << u"Go: 30 min + byo-yomi 5×30 s"_s << u"30 min + byo-yomi 5 × 0:30"_s;
        QTest::newRow("Canadian") << u"Go: 20 min + canadiense 25 jugadas en 5 min"_s
                                  << u"20 min + canadiense 25 en 5:00"_s;
        QTest::newRow("hourglass") << u"Reloj de arena 1 min"_s << u"Reloj de arena 1:00"_s;
    }
    void methodControlComesBack()
    {
        QFETCH(QString, readyMade);
        QFETCH(QString, summary);
        item(readyMade)->trigger();
        editorUi().aviso1->setText(u"25"_s);
        editorUi().alCaer->setCurrentIndex(editorUi().alCaer->findData(QVariant::fromValue(FlagFallAction::StopClocks)));
        click(confUi().aplicar);
        const Setup saved = game()->setupInForce();
        QVERIFY(saveAs(u"Mío"_s));
        restart();

        item(u"Bala 1+0"_s)->trigger(); // another game and warning in between
        editorUi().aviso1->clear();
        click(confUi().aplicar);
        QVERIFY(game()->setupInForce() != saved);

        item(u"Mío"_s)->trigger();
        click(confUi().aplicar);
        QVERIFY(game()->setupInForce() == saved);
        QVERIFY2(mainUi().jugadas->text().startsWith(summary + u" · "_s), qPrintable(mainUi().jugadas->text()));
    }

    // A name shows in the menu as typed, "&" included; a ready-made
    // control's name is refused with a message, and nothing is written.
    void namesAsTypedAndNoTwins()
    {
        QVERIFY(saveAs(u"Blitz & Co"_s));
        QCOMPARE(menuItems(), readyMade() + QStringList{u"Blitz && Co"_s} + commands());
        QCOMPARE(item(u"Blitz && Co"_s)->iconText(), u"Blitz & Co"_s);
        QVERIFY(QFile::remove(SavedPresets::file()));
        const QString readyName = readyMade().constFirst();
        QVERIFY(saveAs(readyName));
        QCOMPARE(messages, QStringList{error(u"«%1» es el nombre de un control habitual ya hecho. Elija otro nombre."_s
                                                 .arg(readyName))});
        QCOMPARE(menuItems().count(readyName), 1);
        QVERIFY(!QFile::exists(SavedPresets::file()));
    }

    // The name box says "OK" like the clock's windows and is wide enough for
    // its whole title, with room beside it for the title bar's buttons.
    void saveBoxShowsItsTitleWhole()
    {
        QString okText;
        int width = 0;
        QString title;
        answerDialog([&](QInputDialog *dialog) {
            const auto *buttons = dialog->findChild<QDialogButtonBox *>();
            okText = buttons ? buttons->button(QDialogButtonBox::Ok)->text() : QString();
            width = dialog->width();
            title = dialog->windowTitle();
            dialog->reject();
        });
        item(commands()[0])->trigger();
        QCOMPARE(okText, u"OK"_s);
        QCOMPARE(title, u"Guardar como control habitual"_s);
        const QFontMetrics metrics(QApplication::font());
        const int titleBarButtons = 150;
        QVERIFY2(width >= metrics.horizontalAdvance(title) + titleBarButtons, qPrintable(QString::number(width)));
    }

    void cancelSavesNothing()
    {
        answerDialog([](QInputDialog *dialog) {
            dialog->setTextValue(u"No"_s);
            dialog->reject();
        });
        item(commands()[0])->trigger();
        QCOMPARE(menuItems(), readyMade() + commands());
        QVERIFY(!QFile::exists(SavedPresets::file()));
    }

    // A hand-edited file: the readable controls are listed, one message says
    // the rest were skipped, and the clock plays.
    void unreadableControlsAreSkipped()
    {
        tearDownWindows();
        writeFile("[controles]\n"
                  "1\\nombre=Bueno\n1\\minutos1=7\n1\\segundos1=0\n1\\minutos2=7\n1\\segundos2=0\n"
                  "1\\incremento=0\n1\\modo=0\n1\\etapas=1\n"
                  "2\\nombre=Malo\n2\\minutos1=siete\n"
                  "3\\nombre=Peor\n3\\etapas=9\n"
                  "size=3\n");
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
        QTRY_COMPARE(messages, QStringList{info(u"Algunos controles propios guardados no se pudieron leer y no se muestran."_s)});
        QCOMPARE(menuItems(), readyMade() + QStringList{u"Bueno"_s} + commands());
        messages.clear();
        QVERIFY(applyTimes(u"1"_s, u"0"_s, u"1"_s, u"0"_s));
        click(mainUi().start1);
        QCOMPARE(runningClock(), u"running=2"_s);
        QCoreApplication::processEvents();
        QCOMPARE(messages, QStringList()); // said once
    }

    // A file that cannot be read at all: no own controls, one message.
    void unreadableFile()
    {
        tearDownWindows();
        writeFile("[controles\n1\\nombre=Roto\nsize=1\n");
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
        QTRY_COMPARE(messages, QStringList{info(u"Algunos controles propios guardados no se pudieron leer y no se muestran."_s)});
        QCOMPARE(menuItems(), readyMade() + commands());
        messages.clear();
        QVERIFY(applyTimes(u"1"_s, u"0"_s, u"1"_s, u"0"_s));
        QCOMPARE(messages, QStringList());
    }
};

QTEST_MAIN(TestOwnPresets)
#include "tst_ownpresets.moc"
