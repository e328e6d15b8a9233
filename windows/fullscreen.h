// SPDX-License-Identifier: GPL-3.0-or-later
// Full screen for the table: the window fills the screen without its menu
// bar, so the clocks get the whole screen; F11 (or the platform's full
// screen key, where that is F11) and Escape leave it, and the menu bar comes
// back with the window however full screen was left. The menu item that
// switches it shows its key in its caption. The menu's actions are added to
// the window itself, so that their keys (Ctrl+Z) still work while the menu
// bar is hidden.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QAction;
class QMainWindow;

class FullScreen : public QObject
{
    Q_OBJECT

public:
    // toggle is the menu's item; owned by window.
    FullScreen(QMainWindow *window, QAction *toggle);

    // The keys that switch full screen: the platform's when F11 is one of
    // them, else F11 alone.
    static QList<QKeySequence> keys();

    void toggle();
    void leave();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMainWindow *m_window;
    QAction *m_leave;
};
