// SPDX-License-Identifier: GPL-3.0-or-later
// What the players type is shown exactly as typed: a name with markup in it
// is no rich text on the main window. The oracle is what a screen reader is
// given for the label, which Qt derives from the text as the label shows it
// (rich text is read without its tags).
#include "plurals.h"
#include "windowtestfixture.h"

#include <QAccessible>

using namespace Qt::StringLiterals;

namespace {

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class TestPlainText : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private Q_SLOTS:
    // The singulars ("una hora"), as the program's start-up installs them.
    void initTestCase() { QVERIFY(ClockPlurals::install()); }

    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup() { tearDownWindows(); }

    void names_data()
    {
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QString>("name2");
        QTest::newRow("bold tags") << u"<b>Ana</b>"_s << u"<i>Luis</i>"_s;
        QTest::newRow("an image") << u"<img src=\"/usr/share/pixmaps/x.png\">"_s << u"<u>Eva"_s;
        QTest::newRow("a table") << u"<table><tr><td>Ana</td></tr></table>"_s << u"<br>Luis"_s;
        QTest::newRow("no markup") << u"Ana"_s << u"Luis Pérez"_s;
    }
    void names()
    {
        QFETCH(QString, name1);
        QFETCH(QString, name2);
        QVERIFY(openConfiguration());
        QVERIFY(retype(confUi().nombre1, name1));
        QVERIFY(retype(confUi().nombre2, name2));
        click(confUi().aplicar);
        QVERIFY(messages.isEmpty());

        QCOMPARE(mainUi().nombre1->text(), name1);
        QCOMPARE(mainUi().nombre2->text(), name2);
        QCOMPARE(accessibleName(mainUi().nombre1), name1);
        QCOMPARE(accessibleName(mainUi().nombre2), name2);
    }

    // The labels are read by their shown text, their role is the description;
    // the clocks by their time in words.
    void labelsReadTheirText_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // The clocks are named by their time in words (a speech engine reads
        // "60:00" as a time of day), their role with it in the description;
        // the hundredths keep one name, so that a screen reader is not told
        // of each.
        for (const QString &n : {u"1"_s, u"2"_s}) {
            QTest::addRow("nombre%s", qPrintable(n)) << u"nombre"_s + n << u" JUGADOR "_s + n + u' '
                                                    << u"Nombre del jugador "_s + n;
            QTest::addRow("tiempo%s", qPrintable(n)) << u"tiempo"_s + n << u"una hora"_s
                                                    << u"Reloj del jugador "_s + n + u": una hora"_s;
            QTest::addRow("centesimas%s", qPrintable(n)) << u"centesimas"_s + n << u"Centésimas del jugador "_s + n
                                                        << QString();
        }
    }
    void labelsReadTheirText()
    {
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(QString, description);
        auto *widget = index()->findChild<QLabel *>(label);
        QVERIFY(widget);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
        QCOMPARE(accessible->text(QAccessible::Description), description);
    }

    void moveButtonsKeepTheirNames()
    {
        QCOMPARE(accessibleName(mainUi().start1), u"Jugador 1"_s);
        QCOMPARE(accessibleName(mainUi().start2), u"Jugador 2"_s);
    }
};

QTEST_MAIN(TestPlainText)
#include "tst_plaintext.moc"
