// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the window tests: a fresh set of the four windows per test
// function, the main window shown, message boxes replaced by a recorder, and
// helpers that click, type and tick the way the players do.
//
// Ticks are given by calling the tick handlers directly, so no test waits on
// the wall clock. The real tick sources still run and are checked through
// their Enabled state, but their deliveries are cut off from the main window,
// so a stray tick can never change a clock while a test processes events.
#pragma once

#include "Conf.h"
#include "adjustwindow.h"
#include "buttonsdriver.h"
#include "externalbuttonswindow.h"
#include "fonts.h"
#include "forms.h"
#include "Index.h"
#include "messagebox.h"
#include "plata.h"
#include "recordwindow.h"
#include "savedpresets.h"
#include "teclado.h"
#include "threadedtimer.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>
#include <memory>

inline const QColor kLime(0, 255, 0);
inline const QColor kRed(255, 0, 0);

class WindowTestFixture
{
protected:
    // --- set-up, from the test class's init() and cleanup() -----------------

    void setUpWindows()
    {
        silencePlatformNotices();
        installFontSubstitutes();
        // Saved controls are read from a test folder, never a player's.
        QStandardPaths::setTestModeEnabled(true);
        messages.clear();
        onMessage = nullptr;
        m_previousPresenter = setMessagePresenter([this](MessageKind kind, const QString &text) {
            const QString entry = kind == MessageKind::Error ? error(text) : info(text);
            messages.append(entry);
            if (onMessage)
                onMessage(entry);
        });
        questions.clear();
        answer = true;
        m_previousQuestions = setQuestionPresenter([this](const QString &text) {
            questions.append(text);
            return answer;
        });
        m_forms = std::make_unique<Forms>();
        QObject::disconnect(index()->timer1, &TThreadedTimer::OnTimer, nullptr, nullptr);
        QObject::disconnect(index()->timer2, &TThreadedTimer::OnTimer, nullptr, nullptr);
        index()->show();
    }

    // The same on settings that no earlier test left: the saved controls
    // and options of the test folder removed first.
    void setUpWindowsAfresh()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(SavedPresets::file());
        setUpWindows();
    }

    void tearDownWindows()
    {
        m_forms.reset();
        setMessagePresenter(std::move(m_previousPresenter));
        setQuestionPresenter(std::move(m_previousQuestions));
        onMessage = nullptr;
    }

    // --- the windows ---------------------------------------------------

    Forms &forms() const { return *m_forms; }
    TIndex *index() const { return m_forms->Index; }
    Tconfigurar *configuration() const { return m_forms->configurar; }
    TTeclas *keyWindow() const { return m_forms->Teclas; }
    Tlaplata *about() const { return m_forms->laplata; }
    AdjustWindow *adjustWindow() const { return m_forms->adjust; }
    RecordWindow *recordWindow() const { return m_forms->record; }
    ExternalButtonsWindow *externalWindow() const { return m_forms->externalButtons; }
    const ClockState &estado() const { return m_forms->Index->game()->state(); }
    Game *game() const { return m_forms->Index->game(); }
    Ui::TIndex &mainUi() const { return m_forms->Index->ui; }
    Ui::Tconfigurar &confUi() const { return m_forms->configurar->ui; }
    Ui::SetupEditor &editorUi() const { return m_forms->configurar->ui.editor->ui; }
    Ui::TTeclas &keysUi() const { return m_forms->Teclas->ui; }

    // --- messages -------------------------------------------------------------

    // Every message shown, in order, as "info: <text>" or "error: <text>".
    QStringList messages;
    // Every question asked, in order, and the answer each one gets ("Sí").
    QStringList questions;
    bool answer = true;
    // Runs inside the recorder, at the moment the box would be open.
    std::function<void(const QString &entry)> onMessage;

    static QString info(const QString &text) { return QStringLiteral("info: ") + text; }
    static QString error(const QString &text) { return QStringLiteral("error: ") + text; }

    // --- the players' and the user's actions ----------------------------------

    // Player n's tick source delivers count ticks.
    void tickN(int side, int count)
    {
        for (int i = 0; i < count; ++i) {
            if (side == 1)
                index()->Timer1Timer();
            else
                index()->timer2Timer();
        }
    }

    bool running(int side) const
    {
        return (side == 1 ? index()->timer1 : index()->timer2)->isEnabled();
    }

    // Which clock runs, in one text: "running=none", "running=1",
    // "running=2" (or "running=1+2", which never should be).
    QString runningClock() const
    {
        if (running(1) && running(2))
            return QStringLiteral("running=1+2");
        if (running(1) || running(2))
            return QStringLiteral("running=%1").arg(running(1) ? 1 : 2);
        return QStringLiteral("running=none");
    }

    // Which move buttons take a click, in one text: "start1=on start2=off".
    QString moveButtons() const
    {
        const auto onOff = [](const QWidget *button) {
            return button->isEnabled() ? QStringLiteral("on") : QStringLiteral("off");
        };
        return QStringLiteral("start1=%1 start2=%2").arg(onOff(mainUi().start1), onOff(mainUi().start2));
    }

    // A left click in the middle of a push button, or on the indicator of a
    // check box or radio button.
    static void click(QAbstractButton *button)
    {
        QPoint at;
        if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QStyle::SubElement indicator = qobject_cast<QRadioButton *>(button)
                ? QStyle::SE_RadioButtonIndicator
                : QStyle::SE_CheckBoxIndicator;
            at = button->style()->subElementRect(indicator, &option, button).center();
        }
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, at);
    }

    // Types each character of text into the widget as one key press.
    static void typeText(QWidget *widget, const QString &text)
    {
        for (const QChar c : text) {
            const char16_t upper = c.toUpper().unicode();
            const Qt::Key key = upper < 0x80 ? Qt::Key(upper) : Qt::Key_unknown;
            const Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
            QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), modifiers);
        }
    }

    // Replaces what a field holds by text, as a user selecting all and typing.
    [[nodiscard]] static bool retype(QLineEdit *field, const QString &text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        typeText(field, text);
        return field->text() == text;
    }

    // Types characters on the main window, which holds the keyboard focus.
    [[nodiscard]] bool typeOnMainWindow(const QString &text)
    {
        index()->activateWindow();
        if (!QTest::qWaitForWindowActive(index()))
            return false;
        typeText(index(), text);
        return true;
    }

    // Both move buttons off, as "Pausa" leaves them: player 2's button
    // starts player 1's clock, and "Pausa" stops it.
    void pauseWithButtonsOff()
    {
        click(mainUi().start2);
        mainUi().Pausa2->trigger();
    }

    // The arbiter's undo: "Pausa", "Deshacer jugada" (answered with `answer`),
    // then "reanudar" when a clock had run.
    void undoInPause()
    {
        const bool wasRunning = runningClock() != QStringLiteral("running=none");
        mainUi().Pausa2->trigger();
        mainUi().deshacer->trigger();
        if (wasRunning)
            mainUi().reanudar1->trigger();
    }

    // Player n's time in hundredths, read from the counters.
    int left(int n) const
    {
        const ClockState &s = estado();
        return n == 1 ? (s.minuto1 * 60 + s.segundo1) * 100 + s.centesima1
                      : (s.minuto2 * 60 + s.segundo2) * 100 + s.centesima2;
    }

    // The status line from its move counter on; the time control in force
    // and "En pausa" before it are checked where they matter.
    QString status() const
    {
        const QString line = mainUi().jugadas->text();
        return line.mid(line.indexOf(QStringLiteral("Jugadas: ")));
    }

    // Player n ends a move with the button under their clock.
    void press(int n) { click(n == 1 ? mainUi().start1 : mainUi().start2); }

    // An item of "Controles habituales"; true when it paused the game with
    // its message and opened the configuration window. Forgets the message.
    [[nodiscard]] bool choosePreset(const QString &name)
    {
        QAction *item = nullptr;
        for (QAction *action : mainUi().controles->actions()) {
            if (action->text() == name)
                item = action;
        }
        if (!item)
            return false;
        const qsizetype before = messages.size();
        item->trigger();
        if (messages.size() != before + 1 || messages.last() != info(QStringLiteral("La partida será pausada")))
            return false;
        messages.removeLast();
        return configuration()->isVisible();
    }

    // "Configuración" from the menu; true when it paused the game with its
    // message and opened the configuration window. Forgets the message.
    [[nodiscard]] bool openConfiguration()
    {
        const qsizetype before = messages.size();
        mainUi().Configuracin1->trigger();
        if (messages.size() != before + 1 || messages.last() != info(QStringLiteral("La partida será pausada")))
            return false;
        messages.removeLast();
        return configuration()->isVisible();
    }

    // Opens the configuration, types the four times (and, when given, turns
    // increments on with that increment) and presses OK.
    [[nodiscard]] bool applyTimes(const QString &minutos1, const QString &segundos1,
                                  const QString &minutos2, const QString &segundos2,
                                  const QString &increment = {})
    {
        if (!openConfiguration())
            return false;
        if (!retype(confUi().minutos1, minutos1) || !retype(confUi().segundos1, segundos1)
            || !retype(confUi().minutos2, minutos2) || !retype(confUi().segundos2, segundos2))
            return false;
        if (!increment.isEmpty()) {
            if (!confUi().usarinc->isChecked())
                click(confUi().usarinc);
            if (!retype(confUi().valor, increment))
                return false;
        }
        click(confUi().aplicar);
        return !configuration()->isVisible();
    }

    // Chooses "Teclado", types each player's key into the key window and
    // presses its OK; the configuration window is then left with Cancel.
    [[nodiscard]] bool assignKeys(const QString &key1, const QString &key2)
    {
        if (!openConfiguration())
            return false;
        if (confUi().tecladoss->isChecked())
            click(confUi().mouse);
        click(confUi().tecladoss);
        if (!keyWindow()->isVisible())
            return false;
        typeText(keysUi().tecla1, key1);
        typeText(keysUi().tecla2, key2);
        click(keysUi().BitBtn1);
        click(confUi().cancelar);
        return !keyWindow()->isVisible() && !configuration()->isVisible() && estado().modoTeclado == 1;
    }

private:
    // The offscreen platform warns at every raise() and size hint; those
    // warnings say nothing about the clock and would bury the ones that do.
    static void silencePlatformNotices()
    {
        static QtMessageHandler previous = nullptr;
        static bool installed = false;
        if (installed)
            return;
        installed = true;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
                return;
            previous(type, context, text);
        });
    }

    std::unique_ptr<Forms> m_forms;
    MessagePresenter m_previousPresenter;
    QuestionPresenter m_previousQuestions;
};
