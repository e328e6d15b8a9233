// SPDX-License-Identifier: GPL-3.0-or-later
// Every window fits a small screen: a 1280x720 screen with a 32 px panel.
// The configuration window keeps its designed controls where they were
// designed, puts the added ones in a column beside them (never below OK and
// Cancel), tabs through the designed fields first, never stops on a hidden
// control, opens on the screen and stays readable at twice the size.
#include "formscaler.h"
#include "screenfit.h"
#include "windowtestfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

// The small screen less its panel, and what a window manager adds around a
// window: a title bar of at most 32 px and borders of at most 4 px.
const QSize kAvailable(1280, 720 - 32);
const QSize kFrame(2 * 4, 32 + 2 * 4);

// The configuration window's designed controls, relative to their parents.
struct Designed
{
    const char *name;
    QRect geometry;
};
const Designed kDesigned[] = {
    {"tiempos", {16, 16, 345, 169}},   {"jugador1", {16, 24, 153, 129}}, {"Label3", {8, 24, 51, 13}},
    {"nombre1", {80, 24, 57, 21}},     {"Label1", {8, 56, 50, 13}},      {"minutos1", {80, 56, 57, 21}},
    {"Label2", {8, 88, 63, 13}},       {"segundos1", {80, 88, 57, 21}},  {"GroupBox3", {176, 24, 153, 129}},
    {"Label9", {8, 24, 51, 13}},       {"nombre2", {80, 24, 57, 21}},    {"Label7", {8, 56, 50, 13}},
    {"minutos2", {80, 56, 57, 21}},    {"Label8", {8, 88, 63, 13}},      {"segundos2", {80, 88, 57, 21}},
    {"GroupBox1", {16, 200, 169, 145}}, {"usarinc", {16, 40, 129, 17}},  {"valor", {24, 80, 49, 21}},
    {"Label4", {80, 85, 63, 13}},      {"GroupBox2", {216, 200, 145, 145}}, {"mouse", {16, 40, 89, 17}},
    {"tecladoss", {16, 72, 73, 17}},   {"puerto", {16, 104, 113, 17}},   {"cancelar", {48, 368, 97, 33}},
    {"aplicar", {232, 368, 105, 33}},
};

// The tab chain of the designed fields, as designed (a radio button group
// is one stop, at its selected button; disabled fields are passed over).
const QStringList kDesignedChain{u"minutos1"_s, u"segundos1"_s, u"nombre1"_s, u"minutos2"_s, u"segundos2"_s,
                                 u"nombre2"_s,  u"aplicar"_s,   u"mouse"_s,   u"cancelar"_s,  u"usarinc"_s};

bool isDesigned(const QWidget *widget)
{
    for (const Designed &d : kDesigned) {
        if (widget->objectName() == QLatin1String(d.name))
            return true;
    }
    return false;
}

} // namespace

class TestScreenFit : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    // Presses Tab from minutos1 until the focus comes back to it; the names
    // of the stops, the tab bar by its tab widget's name.
    QStringList tabChain()
    {
        confUi().minutos1->setFocus();
        QStringList chain;
        for (int i = 0; i < 60; ++i) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus)
                return chain << u"(no focus)"_s;
            if (!chain.isEmpty() && focus == confUi().minutos1)
                return chain;
            const bool visible = focus->isVisible()
                && configuration()->rect().contains(QRect(focus->mapTo(configuration(), QPoint()), focus->size()));
            const QWidget *named = qobject_cast<QTabBar *>(focus) ? focus->parentWidget() : focus;
            chain << named->objectName() + (visible ? QString() : u" (hidden)"_s);
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        return chain << u"(no way back)"_s;
    }

private Q_SLOTS:
    void init()
    {
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
    }
    void cleanup() { tearDownWindows(); }

    // --- the rule that places a window --------------------------------------

    void placedOnScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        const QRect small(0, 32, 1280, 688); // a panel at the top
        QTest::newRow("fits: stays where designed") << QRect(202, 101, 761, 461) << small << QPoint(202, 101);
        QTest::newRow("touching the edges: stays") << QRect(0, 32, 1280, 688) << small << QPoint(0, 32);
        QTest::newRow("past the right edge") << QRect(900, 101, 761, 461) << small << QPoint(1280 - 761, 101);
        QTest::newRow("past the bottom") << QRect(202, 400, 761, 461) << small << QPoint(202, 720 - 461);
        QTest::newRow("under the panel") << QRect(202, 10, 761, 461) << small << QPoint(202, 32);
        QTest::newRow("left of a second screen") << QRect(100, 101, 761, 461) << QRect(1280, 0, 1920, 1080)
                                                 << QPoint(1280, 101);
        QTest::newRow("higher than the screen: its top shows") << QRect(202, 101, 761, 800) << small << QPoint(202, 32);
        QTest::newRow("wider than the screen: its left shows") << QRect(202, 101, 1400, 461) << small << QPoint(0, 101);
    }
    void placedOnScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(::placedOnScreen(frame, available), expected);
    }

    // --- every window -------------------------------------------------------------

    void everyWindowFitsTheSmallScreen()
    {
        QStringList windows;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isWindow() || qobject_cast<QMenu *>(window))
                continue;
            const QSize needed = window->size().expandedTo(window->minimumSize()) + kFrame;
            windows << window->objectName();
            QVERIFY2(needed.width() <= kAvailable.width() && needed.height() <= kAvailable.height(),
                     qPrintable(u"%1 needs %2x%3"_s.arg(window->objectName()).arg(needed.width()).arg(needed.height())));
        }
        // the program's six windows were all seen
        for (const QWidget *window : {static_cast<QWidget *>(index()), static_cast<QWidget *>(configuration()),
                                      static_cast<QWidget *>(keyWindow()), static_cast<QWidget *>(about()),
                                      static_cast<QWidget *>(adjustWindow()), static_cast<QWidget *>(recordWindow())})
            QVERIFY2(windows.contains(window->objectName()), qPrintable(window->objectName()));
    }

    // --- the configuration window ----------------------------------------

    void configurationOpensOnTheScreen()
    {
        QVERIFY(openConfiguration());
        const QRect available = configuration()->screen()->availableGeometry();
        QVERIFY2(available.contains(configuration()->frameGeometry()),
                 qPrintable(u"%1,%2 %3x%4"_s.arg(configuration()->x()).arg(configuration()->y())
                                .arg(configuration()->width()).arg(configuration()->height())));
    }

    void designedControlsKeepTheirPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        for (const Designed &d : kDesigned)
            QTest::newRow(d.name) << QString::fromLatin1(d.name) << d.geometry;
    }
    void designedControlsKeepTheirPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QVERIFY(openConfiguration());
        const auto *control = configuration()->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
    }

    // The window is no taller than designed, and everything added lies in
    // the column right of the designed controls, none of it below OK.
    void addedControlsBesideTheDesignedOnes()
    {
        QVERIFY(openConfiguration());
        QCOMPARE(configuration()->height(), 421);
        const int designedRight = 16 + 345;
        for (QWidget *control : configuration()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (isDesigned(control) || !control->isVisible())
                continue;
            QVERIFY2(control->x() > designedRight, qPrintable(control->objectName()));
            QVERIFY2(control->geometry().bottom() <= confUi().aplicar->geometry().bottom(),
                     qPrintable(control->objectName()));
            QVERIFY2(configuration()->rect().contains(control->geometry()), qPrintable(control->objectName()));
        }
        // the warning fields say whose they are
        QCOMPARE(editorUi().jugadorAviso1->text(), u"Jugador 1"_s);
        QCOMPARE(editorUi().jugadorAviso1->buddy(), editorUi().aviso1);
        QCOMPARE(editorUi().jugadorAviso2->text(), u"Jugador 2"_s);
        QCOMPARE(editorUi().jugadorAviso2->buddy(), editorUi().aviso2);
        QCOMPARE(editorUi().aviso1->accessibleName(), u"Aviso de poco tiempo del jugador 1, en segundos"_s);
        QCOMPARE(editorUi().aviso2->accessibleName(), u"Aviso de poco tiempo del jugador 2, en segundos"_s);
        QCOMPARE(editorUi().opciones->tabText(0), u"Control de tiempo"_s);
        QCOMPARE(editorUi().opciones->tabText(1), u"Avisos"_s);
    }

    // Tab runs through the designed fields as designed, then through the
    // added ones on the tab shown, top to bottom, and back to the start.
    void tabOrder_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("stages");
        QTest::addColumn<bool>("increment");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("time control") << 0 << false << false
                                      << QStringList{u"opciones"_s, u"modo"_s, u"usaretapas"_s, u"modoEtapa1"_s, u"incInicio"_s};
        QTest::newRow("increment on") << 0 << false << true
                                      << QStringList{u"valor"_s, u"opciones"_s, u"modo"_s, u"usaretapas"_s, u"modoEtapa1"_s, u"incInicio"_s};
        QTest::newRow("two stages") << 0 << true << false
                                    << QStringList{u"opciones"_s, u"modo"_s, u"usaretapas"_s, u"jugadas1"_s,
                                                   u"modoEtapa1"_s, u"minutosEtapa2"_s, u"modoEtapa2"_s, u"resto2"_s, u"incInicio"_s};
        QTest::newRow("warnings") << 1 << false << false
                                  << QStringList{u"opciones"_s, u"aviso1"_s, u"aviso2"_s, u"alCaer"_s, u"contarPrincipal"_s};
        QTest::newRow("overtime") << 2 << false << false << QStringList{u"opciones"_s, u"metodo"_s};
    }
    void tabOrder()
    {
        QFETCH(int, tab);
        QFETCH(bool, stages);
        QFETCH(bool, increment);
        QFETCH(QStringList, added);
        QVERIFY(openConfiguration());
        QVERIFY(QTest::qWaitForWindowActive(configuration()));
        editorUi().opciones->setCurrentIndex(tab);
        editorUi().usaretapas->setChecked(stages);
        confUi().usarinc->setChecked(increment);
        QCOMPARE(tabChain(), kDesignedChain + added);
    }

    // A refused field on a tab not shown is shown, focused and selected.
    void refusedFieldIsShown()
    {
        QVERIFY(openConfiguration());
        editorUi().opciones->setCurrentIndex(0);
        QVERIFY(retype(editorUi().aviso2, u"-3"_s));
        click(confUi().aplicar);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(editorUi().opciones->currentIndex(), 1);
        QVERIFY(editorUi().aviso2->isVisible());
        QCOMPARE(configuration()->focusWidget(), editorUi().aviso2);
    }

    // At twice its size (the way the main window scales) every control of
    // the configuration lies inside its parent, overlaps none of its
    // neighbours and shows its whole text.
    void readableAtTwiceTheSize_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("time control, one and a half") << 0 << 1.5;
        QTest::newRow("time control, twice") << 0 << 2.0;
        QTest::newRow("warnings, twice") << 1 << 2.0;
        QTest::newRow("overtime, twice") << 2 << 2.0;
    }
    void readableAtTwiceTheSize()
    {
        QFETCH(int, tab);
        QFETCH(qreal, scale);
        editorUi().usaretapas->setChecked(true);
        editorUi().resto2->setChecked(false);
        editorUi().opciones->setCurrentIndex(tab);
        QVERIFY(openConfiguration());
        auto *scaler = new FormScaler(configuration(), configuration()->size());
        const QSize size = (QSizeF(configuration()->size()) * scale).toSize();
        configuration()->resize(size);
        QTRY_COMPARE(configuration()->size(), size);
        QVERIFY(qAbs(scaler->scale() - scale) < 0.01);
        QCoreApplication::processEvents(); // the tab widget lays its tabs out again

        QStringList faults;
        const auto check = [&faults](const QWidget *control) {
            const QWidget *parent = control->parentWidget();
            const QString name = control->objectName();
            if (!parent->rect().contains(control->geometry()))
                faults << name + u" is cut off by "_s + parent->objectName();
            for (const QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (other != control && other->isVisible() && !other->objectName().startsWith(u"qt_"_s)
                    && other->geometry().intersects(control->geometry()) && name < other->objectName())
                    faults << name + u" overlaps "_s + other->objectName();
            }
            const QFontMetrics metrics = control->fontMetrics();
            QString text;
            int room = control->width();
            if (const auto *label = qobject_cast<const QLabel *>(control))
                text = label->text();
            else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
                room = control->width() - (button->sizeHint().width() - metrics.horizontalAdvance(button->text()));
            if (const auto *button = qobject_cast<const QAbstractButton *>(control))
                text = button->text().trimmed(); // a trailing blank shows nothing
            if (!text.isEmpty() && metrics.horizontalAdvance(text) > room)
                faults << name + u" does not show all of \""_s + text + u"\" (%1 > %2)"_s.arg(metrics.horizontalAdvance(text)).arg(room);
            if (metrics.ascent() + metrics.descent() > control->height())
                faults << name + u" is lower than its letters"_s;
        };
        for (const QWidget *control : configuration()->findChildren<QWidget *>()) {
            if (control->isVisible() && !control->objectName().isEmpty()
                && !control->objectName().startsWith(u"qt_"_s)
                && control->parentWidget()->objectName() != u"qt_tabwidget_stackedwidget"_s)
                check(control);
        }
        // the added fields and the tabs' titles grow with the designed ones
        QCOMPARE(editorUi().aviso1->font(), confUi().minutos1->font());
        QCOMPARE(editorUi().opciones->tabBar()->font().pointSizeF(), confUi().minutos1->font().pointSizeF() * 10 / 8);
        // the tabs' titles are shown whole
        const QTabBar *tabs = editorUi().opciones->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->rect().contains(tabs->tabRect(i)) || tabs->tabRect(i).width() < tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
                faults << u"the tab "_s + tabs->tabText(i) + u" is cut off"_s;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"; "_s)));
    }
};

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
