// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears without asking: the moments the clock's voice
// announces (the game's start, a pause and its end, the moments before the
// flag, the last seconds counted, the overtime and its periods, a stage, the
// flag) are put, as they happen, in a notification in the main window's
// status bar, where a screen reader says it at once and where its "read the
// status bar" command finds the last one again.
//
// - It changes at those moments only, never once a tick: each change is a
//   notification shown afresh, with the phrase as its name and its text.
//   Phrases that come at the same moment are shown together, once.
// - Which moments: those the voice's settings choose, in the voice's
//   phrasing, whether the voice announces them or not. While the clock's
//   own voice announces them, the notification takes each phrase without
//   being shown afresh: the status bar still holds the last one, and a
//   screen reader does not say it a second time.
// - The status bar is there only while an assistive technology listens
//   (QAccessible::isActive()); the window then grows by the bar's height, so
//   that its controls keep their places and sizes. Otherwise the window is
//   as it has always been.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QStringList>

struct Announcements;
class Announcer;
class Game;
class QLabel;
class QMainWindow;
class QStatusBar;

class AccessibleStatus : public QObject, private QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    // Follows game; its bar goes into window, which it becomes a child of.
    AccessibleStatus(const Game &game, QMainWindow *window);
    ~AccessibleStatus() override;

    // The voice's settings: which moments, and how they are said;
    // `voiceAnnounces`: the clock's own voice says them.
    void setAnnouncements(const Announcements &announcements, bool voiceAnnounces = false);

    QStatusBar *bar() const { return m_bar; }
    // The notification, as a screen reader finds it.
    QLabel *note() const { return m_note; }

private:
    void accessibilityActiveChanged(bool active) override;
    void post(const QString &text);
    void showPosted();

    QMainWindow *m_window;
    Announcer *m_announcer;
    QStatusBar *m_bar;
    QLabel *m_note;
    QStringList m_posted;
    bool m_voiceAnnounces = false;
};
