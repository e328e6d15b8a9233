// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts read Spanish once the start-up has installed Qt's
// translations, while the clock's own captions stay as they are: the "OK"
// of its message boxes. The clock's texts with a count take the Spanish
// plural forms the start-up installs.
#include "gamejournal.h"
#include "journal.h"
#include "messagebox.h"
#include "startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        installQtTranslations();
        QVERIFY(ClockPlurals::install());
    }

    // The clock's texts with a count say "1 jugada" and "2 jugadas".
    void pluralsInSpanish_data()
    {
        QTest::addColumn<int>("moves");
        QTest::addColumn<QString>("said");
        QTest::newRow("none") << 0 << u"0 jugadas"_s;
        QTest::newRow("one") << 1 << u"1 jugada"_s;
        QTest::newRow("two") << 2 << u"2 jugadas"_s;
    }
    void pluralsInSpanish()
    {
        QFETCH(int, moves);
        QFETCH(QString, said);
        JournalEntry entry;
        entry.names = {u"Ana"_s, u"Luis"_s};
        entry.state.game.moves = {moves / 2, moves - moves / 2};
        entry.running = 0;
        const QString question = GameJournal::question(entry);
        QVERIFY2(question.contains(u", "_s + said + u", en pausa"_s), qPrintable(question));
    }

    void textFieldMenuInSpanish()
    {
        QLineEdit field;
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts << action->text().remove(u'&').section(u'\t', 0, 0);
        QVERIFY2(texts.contains(u"Deshacer"_s) && texts.contains(u"Copiar"_s), qPrintable(texts.join(u", ")));
    }

    void messageBoxKeepsItsOk()
    {
        QString button;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            button = box->buttons().value(0)->text();
            box->accept();
        });
        ShowMessage(u"El jugador 1 ha vencido"_s);
        QCOMPARE(button, u"OK"_s);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
