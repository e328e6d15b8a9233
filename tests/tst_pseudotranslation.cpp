// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a person reads comes from the clock's catalogue. A translator
// rewrites each text of the clock's own contexts into a marked form
// ("⟦Pausa⟧"); every window, menu and message box is opened, and any text
// left without a mark fails, naming the widget and the text; so does the
// offer of a game left in progress at the next start. Times, numbers,
// the names and values typed, Qt's own standard texts (Qt's contexts, the
// standard buttons), the program's name, the "OK" of the clock's boxes and
// the conversion error's English message are no texts of the catalogue.
#include "broadcastwindow.h"
#include "controlsummary.h"
#include "gamejournal.h"
#include "setupfields.h"
#include "journal.h"
#include "presets.h"
#include "savedpresets.h"
#include "startup.h"
#include "windowtestfixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QTreeWidget>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QChar kOpen(0x27E6);  // ⟦
const QChar kClose(0x27E7); // ⟧

// Marks every text of the clock's own contexts; Qt's contexts (all named
// "Q…") are left to Qt's catalogue. The Spanish plural forms come first, so
// a count reads as it would.
class MarkingTranslator : public QTranslator
{
public:
    bool load() { return m_plurals.load(u":/translations/tavorin_es.qm"_s); }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        if (!context || context[0] == 'Q')
            return {};
        QString text = m_plurals.translate(context, sourceText, disambiguation, n);
        if (text.isEmpty())
            text = QString::fromUtf8(sourceText);
        return kOpen + text + kClose;
    }

private:
    QTranslator m_plurals;
};

// What is left of a text once its marked parts (nested ones included) and
// the allowed values are taken out.
QString unmarkedPart(const QString &text, const QStringList &allowed)
{
    QString outside;
    int depth = 0;
    for (const QChar c : text) {
        if (c == kOpen)
            ++depth;
        else if (c == kClose && depth > 0)
            --depth;
        else if (depth == 0)
            outside += c;
    }
    for (const QString &value : allowed)
        outside.remove(value);
    // The conversion error keeps its English words (platform/strtoint.cpp).
    outside.remove(QRegularExpression(u"'[^']*' is not a valid integer value"_s));
    return outside;
}

bool hasWords(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

class TestPseudoTranslation : public QObject, protected WindowTestFixture
{
    Q_OBJECT

    // Every text found without its mark, as "where: text".
    QStringList m_unmarked;
    // Values that are no texts of the catalogue: typed, named or fixed.
    QStringList m_allowed;

    void check(const QString &where, const QString &text)
    {
        if (hasWords(unmarkedPart(text, m_allowed)))
            m_unmarked << where + u": "_s + text;
    }

    static QString nameOf(const QObject *object)
    {
        QStringList path;
        for (; object; object = object->parent()) {
            if (!object->objectName().isEmpty())
                path.prepend(object->objectName());
        }
        return path.join(u'/');
    }

    void checkMenu(const QString &where, const QMenu *menu)
    {
        check(where, menu->title());
        for (const QAction *action : menu->actions()) {
            check(where + u" > item"_s, action->text());
            check(where + u" > tip"_s, action->toolTip() == QString(action->text()).remove(u'&') ? QString()
                                                                                                     : action->toolTip());
            if (action->menu())
                checkMenu(where + u" > "_s + action->text(), action->menu());
        }
    }

    void checkModel(const QString &where, const QAbstractItemModel *model, bool cells)
    {
        for (int c = 0; c < model->columnCount(); ++c)
            check(where + u" header"_s, model->headerData(c, Qt::Horizontal).toString());
        if (!cells)
            return;
        for (int r = 0; r < model->rowCount(); ++r) {
            for (int c = 0; c < model->columnCount(); ++c)
                check(where + u" cell"_s, model->index(r, c).data().toString());
        }
    }

    // A window and everything in it, shown or not.
    void checkWindow(QWidget *window)
    {
        const QString where = nameOf(window);
        check(where + u" title"_s, window->windowTitle());
        const QList<QWidget *> widgets = window->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            const QString name = nameOf(widget);
            check(name + u" tip"_s, widget->toolTip());
            if (auto *label = qobject_cast<QLabel *>(widget))
                check(name, label->text());
            if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
                // Qt's standard buttons carry Qt's own texts.
                const auto *box = qobject_cast<QDialogButtonBox *>(button->parentWidget());
                if (!box || box->standardButton(button) == QDialogButtonBox::NoButton)
                    check(name, button->text());
            }
            if (auto *group = qobject_cast<QGroupBox *>(widget))
                check(name, group->title());
            if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
                for (int i = 0; i < tabs->count(); ++i)
                    check(name + u" tab"_s, tabs->tabText(i));
            }
            if (auto *combo = qobject_cast<QComboBox *>(widget)) {
                for (int i = 0; i < combo->count(); ++i)
                    check(name + u" item"_s, combo->itemText(i));
            }
            if (auto *field = qobject_cast<QLineEdit *>(widget))
                check(name + u" placeholder"_s, field->placeholderText());
            if (auto *list = qobject_cast<QListWidget *>(widget)) {
                for (int i = 0; i < list->count(); ++i)
                    check(name + u" item"_s, list->item(i)->text());
            }
            // The ports found are the system's names: only the headers.
            if (auto *tree = qobject_cast<QTreeWidget *>(widget))
                checkModel(name, tree->model(), false);
            if (auto *table = qobject_cast<QTableView *>(widget))
                checkModel(name, table->model(), true);
            if (auto *menuBar = qobject_cast<QMenuBar *>(widget)) {
                for (const QAction *action : menuBar->actions()) {
                    check(name + u" > menu"_s, action->text());
                    if (action->menu())
                        checkMenu(name + u" > "_s + action->text(), action->menu());
                }
            }
        }
    }

    // The box the next modal dialog is, checked while it is open and then
    // answered.
    void checkNextDialog(const std::function<void(QDialog *)> &answer)
    {
        auto *poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, answer] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                poll->deleteLater();
                checkWindow(dialog);
                answer(dialog);
            }
        });
        poll->start(10);
    }

private Q_SLOTS:
    void initTestCase()
    {
        installQtTranslations();
        static MarkingTranslator marking;
        QVERIFY(marking.load());
        QCoreApplication::installTranslator(&marking);
    }

    void init()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(SavedPresets::file());
        setUpWindows();
        QVERIFY(QTest::qWaitForWindowExposed(index()));
        m_unmarked.clear();
        // The program's name, the "OK" of its boxes, the about window's
        // contact address.
        m_allowed = {u"Tavorin"_s, u"OK"_s, u"contacto@tavorin.org"_s};
    }

    void cleanup()
    {
        tearDownWindows();
        QFile::remove(SavedPresets::file());
    }

    void everyWindowMenuAndMessage()
    {
        // The main window, its menus, a game of three moves.
        checkWindow(index());
        click(mainUi().start2);
        tickN(1, 30);
        click(mainUi().start1);
        tickN(2, 30);
        click(mainUi().start2);

        // The configuration, its key and external-button windows, the
        // message that pauses the game.
        mainUi().Configuracin1->trigger();
        QVERIFY(configuration()->isVisible());
        checkWindow(configuration());
        keyWindow()->show();
        checkWindow(keyWindow());
        keyWindow()->hide();
        externalWindow()->show();
        externalWindow()->testClicked(); // no port chosen: its message
        checkWindow(externalWindow());
        externalWindow()->hide();
        click(confUi().cancelar);

        // About, the adjustment, the record and its export's failure.
        mainUi().creditos->trigger();
        checkWindow(about());
        about()->hide();
        mainUi().ajustar->trigger();
        checkWindow(adjustWindow());
        adjustWindow()->reject();
        mainUi().registro->trigger();
        QTemporaryDir folder;
        recordWindow()->chooseFile = [&folder](QWidget *, const QString &) { return folder.path(); };
        click(recordWindow()->ui.exportar);
        QString header = recordWindow()->ui.cabecera->text();
        // A PGN whose moves are not the record's: its message.
        const QString pgn = folder.filePath(u"partida.pgn"_s);
        QFile pgnFile(pgn);
        QVERIFY(pgnFile.open(QIODevice::WriteOnly));
        pgnFile.write("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Ba4 Nf6 5. O-O Be7 6. Re1 b5 7. Bb3 d6 8. c3 O-O *\n");
        pgnFile.close();
        recordWindow()->choosePgn = [&pgn](QWidget *, const QString &) { return QString(pgn); };
        recordWindow()->choosePgnCopy = [](QWidget *, const QString &) { return QString(); };
        const qsizetype messagesBefore = messages.size();
        click(recordWindow()->ui.tiemposPgn);
        QCOMPARE(messages.size(), messagesBefore + 1);
        checkWindow(recordWindow());
        recordWindow()->hide();

        // The live feed's window, its addresses being addresses.
        mainUi().emision->trigger();
        const QString textFolder =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/emision"_s;
        m_allowed << u"http://127.0.0.1:8410/"_s << QUrl::fromLocalFile(textFolder).toString() << textFolder
                  << u"<a href=\"\">"_s << u"</a>"_s;
        checkWindow(forms().broadcast);
        forms().broadcast->hide();

        // The undo's question, the last set-up not yet applied, the own
        // controls' boxes.
        mainUi().deshacer->trigger();
        checkNextDialog([](QDialog *dialog) {
            static_cast<QInputDialog *>(dialog)->setTextValue(u"Mi control"_s);
            dialog->accept();
        });
        m_allowed << u"Mi control"_s;
        mainUi().controles->findChild<QAction *>(u"guardarControl"_s)->trigger();
        checkNextDialog([](QDialog *dialog) { dialog->reject(); });
        mainUi().controles->findChild<QAction *>(u"borrarControl"_s)->trigger();
        for (QAction *action : mainUi().controles->actions()) {
            if (action->text() == u"Mi control"_s)
                continue;
            if (action->text().contains(u"configuración"_s, Qt::CaseInsensitive))
                action->trigger();
        }
        checkWindow(index());

        for (const QString &message : std::as_const(messages))
            check(u"message"_s, message.section(u": "_s, 1));
        for (const QString &question : std::as_const(questions))
            check(u"question"_s, question);
        QVERIFY2(messages.size() >= 3, qPrintable(messages.join(u'\n')));
        QVERIFY2(!questions.isEmpty(), "the undo asked nothing");
        QVERIFY2(header.contains(kOpen), qPrintable(header));
        QVERIFY2(m_unmarked.isEmpty(), qPrintable(u"\n"_s + m_unmarked.join(u'\n')));
    }

    // The offer of a game left in progress at the next start.
    void interruptedGameOffer()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(u"partida-en-curso.json"_s);
        auto *journal = new GameJournal(*forms().game, *forms().setUpFields, forms().mainWindow(), forms().quitCommand(), path);
        QVERIFY(journal->start());
        press(2);
        tickN(1, 30);
        press(1);
        QCoreApplication::processEvents();
        journal->journal()->flush();
        tearDownWindows();
        setUpWindows();
        answer = false;
        QVERIFY((new GameJournal(*forms().game, *forms().setUpFields, forms().mainWindow(), forms().quitCommand(), path))->start());
        QCOMPARE(questions.size(), 1);
        check(u"question"_s, questions.constFirst());
        for (const QString &message : std::as_const(messages))
            check(u"message"_s, message.section(u": "_s, 1));
        QVERIFY2(m_unmarked.isEmpty(), qPrintable(u"\n"_s + m_unmarked.join(u'\n')));
    }
};

QTEST_MAIN(TestPseudoTranslation)
#include "tst_pseudotranslation.moc"
