// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes, shown, found while they are open, and closed with
// their OK button: the information box of ShowMessage and the application's
// default error box. Both are captioned "Tavorin", have one "OK" button, show
// their text as plain text and the error box the error icon, with exactly one
// full stop at the end of its text.
#include "application.h"
#include "handleexception.h"
#include "windowtestfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// What a box looked like while it was open.
struct SeenBox
{
    bool seen = false;
    bool modal = false;
    QString caption;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    QString readText; // what a screen reader is given for the text
};

// From inside the box's own event loop: finds the open box, notes what it
// shows and closes it by clicking its OK button.
void inspectAndClose(SeenBox &seen, int triesLeft = 100)
{
    QTimer::singleShot(triesLeft == 100 ? 0 : 20, [&seen, triesLeft] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            if (triesLeft > 0)
                inspectAndClose(seen, triesLeft - 1);
            return;
        }
        seen.seen = true;
        seen.modal = box->isModal();
        seen.caption = box->windowTitle();
        for (QAbstractButton *button : box->buttons())
            seen.buttons << button->text().remove(u'&');
        seen.icon = box->icon();
        seen.text = box->text();
        if (auto *label = box->findChild<QLabel *>(u"qt_msgbox_label"_s))
            seen.readText = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
    });
}

// The box was shown modal, captioned "Tavorin", with one "OK" button, the
// icon and the text, read by a screen reader as it is shown.
void verifyBox(const SeenBox &seen, QMessageBox::Icon icon, const QString &text)
{
    QVERIFY(seen.seen);
    QVERIFY(seen.modal);
    QCOMPARE(seen.caption, u"Tavorin"_s);
    QCOMPARE(seen.buttons, QStringList{u"OK"_s});
    QCOMPARE(seen.icon, icon);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.readText, text);
}

} // namespace

class TestMessageBox : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setApplicationTitle(u"Tavorin"_s); }
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup() { tearDownWindows(); }

    void showMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a message") << u"La partida será pausada"_s;
        QTest::newRow("a typed name") << u"<b>Ana</b> ha vencido"_s;
    }
    void showMessage()
    {
        QFETCH(QString, text);
        setMessagePresenter({}); // the real boxes from here on
        SeenBox seen;
        inspectAndClose(seen);
        ShowMessage(text);
        verifyBox(seen, QMessageBox::NoIcon, text);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!QApplication::activeModalWidget());
    }

    // The default error box of a handler: a minute field that holds no
    // integer ends the apply with the conversion error.
    void defaultErrorBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("letters") << u"cinco"_s;
        QTest::newRow("markup") << u"<b>5</b>"_s;
    }
    void defaultErrorBox()
    {
        QFETCH(QString, typed);
        QVERIFY(openConfiguration());
        QVERIFY(retype(confUi().minutos1, typed));
        setMessagePresenter({}); // the real boxes from here on
        SeenBox seen;
        inspectAndClose(seen);
        click(confUi().aplicar);
        verifyBox(seen, QMessageBox::Critical, u"'"_s + typed + u"' is not a valid integer value."_s);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(configuration()->isVisible()); // nothing applied
        QCOMPARE(mainUi().tiempo1->text(), u"60:00"_s);
    }

    // Exactly one full stop at the end, whether the error brings one or not.
    void oneFullStop_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("shown");
        QTest::newRow("without") << u"Algo falló"_s << u"Algo falló."_s;
        QTest::newRow("with") << u"Algo falló."_s << u"Algo falló."_s;
    }
    void oneFullStop()
    {
        QFETCH(QString, what);
        QFETCH(QString, shown);
        setMessagePresenter({}); // the real boxes from here on
        SeenBox seen;
        inspectAndClose(seen);
        guarded([&] { throw std::runtime_error(what.toStdString()); });
        verifyBox(seen, QMessageBox::Critical, shown);
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
