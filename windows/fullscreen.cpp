// SPDX-License-Identifier: GPL-3.0-or-later
#include "fullscreen.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

// Switches a main window in and out of full screen and adapts it to the resulting state change.
// toggle() and leave() only alter the window state; eventFilter() then hides or shows the menu bar
// and enables or disables Escape, so changes made elsewhere are followed too. The menus must be
// filled before construction, since their shortcuts are gathered once, here.
FullScreen::FullScreen(QMainWindow *window, QAction *toggle)
    : QObject(window)
    , m_window(window)
{
    toggle->setShortcuts(keys());
    toggle->setShortcutContext(Qt::WindowShortcut);
    connect(toggle, &QAction::triggered, this, &FullScreen::toggle);

    // Escape leaves full screen, and does nothing else.
    m_leave = new QAction(window);
    m_leave->setObjectName(QStringLiteral("salirPantallaCompleta"));
    m_leave->setShortcut(QKeySequence(Qt::Key_Escape));
    m_leave->setShortcutContext(Qt::WindowShortcut);
    m_leave->setEnabled(false);
    connect(m_leave, &QAction::triggered, this, &FullScreen::leave);
    window->addAction(m_leave);

    // Every item of the menus, reachable by its key with the menu bar hidden.
    const auto addItems = [window](const QList<QAction *> &actions, const auto &self) -> void {
        // Submenus are walked to any depth; the lambda is handed itself as self because it cannot
        // use its own name while its type is being deduced.
        for (QAction *action : actions) {
            if (action->menu())
                self(action->menu()->actions(), self);
            else if (!action->isSeparator() && !action->shortcuts().isEmpty())
                window->addAction(action);
        }
    };
    addItems(window->menuBar()->actions(), addItems);

    window->installEventFilter(this);
}

QList<QKeySequence> FullScreen::keys()
{
    QList<QKeySequence> platform = QKeySequence::keyBindings(QKeySequence::FullScreen);
    if (platform.contains(QKeySequence(Qt::Key_F11)))
        return platform;
    return {QKeySequence(Qt::Key_F11)};
}

void FullScreen::toggle()
{
    // Flipping this one bit keeps the others, so a maximised window comes back maximised.
    m_window->setWindowState(m_window->windowState() ^ Qt::WindowFullScreen);
}

void FullScreen::leave()
{
    // Without this test, a call outside full screen would enter it.
    if (m_window->isFullScreen())
        toggle();
}

bool FullScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowStateChange) {
        const bool full = m_window->isFullScreen();
        m_window->menuBar()->setVisible(!full);
        m_leave->setEnabled(full);
    }
    return QObject::eventFilter(watched, event);
}
