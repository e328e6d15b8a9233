// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the clock opens whole on a small screen, title bar
// included, under a real window manager: run by scripts/checks/placement.sh
// on an X server of 1024x600 with openbox. Elsewhere (no window manager to
// put the frames on) it is skipped.
#include "windowtestfixture.h"

#include <QGuiApplication>
#include <QScreen>

using namespace Qt::StringLiterals;

class TestPlacement : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    QWidget *window(const QString &name) const
    {
        if (name == u"main")
            return index();
        if (name == u"configuration")
            return configuration();
        if (name == u"keys")
            return keyWindow();
        if (name == u"about")
            return about();
        if (name == u"adjustment")
            return adjustWindow();
        if (name == u"record")
            return recordWindow();
        return externalWindow();
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != u"xcb" || qEnvironmentVariableIsEmpty("TAVORIN_WINDOW_MANAGER")) {
            QTest::qSkip("needs an X server with a window manager (scripts/checks/placement.sh)", __FILE__, __LINE__);
            return;
        }
    }
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup() { tearDownWindows(); }

    void opensWhole_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"main", "configuration", "keys", "about", "adjustment", "record", "external buttons"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void opensWhole()
    {
        QFETCH(QString, name);
        QWidget *shown = window(name);
        if (name == u"adjustment")
            mainUi().ajustar->trigger();
        else if (shown != index())
            Forms::open(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QRect available = shown->screen()->availableGeometry();
        // The window manager frames a window after it shows: the frame is
        // known once it is larger than the window.
        QTRY_VERIFY_WITH_TIMEOUT(shown->frameGeometry().height() > shown->height(), 5000);
        QTRY_VERIFY2_WITH_TIMEOUT(available.contains(shown->frameGeometry()),
                                  qPrintable(u"frame %1,%2 %3x%4 on %5x%6"_s.arg(shown->frameGeometry().x())
                                                 .arg(shown->frameGeometry().y())
                                                 .arg(shown->frameGeometry().width())
                                                 .arg(shown->frameGeometry().height())
                                                 .arg(available.width())
                                                 .arg(available.height())),
                                  3000);
    }
};

QTEST_MAIN(TestPlacement)
#include "tst_placement.moc"
