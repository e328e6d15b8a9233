// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblestatus.h"

#include "announcer.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

namespace {

// The status bar's label, which assistive technologies take for a
// notification: something to say without being asked.
class StatusNote : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
};

class StatusNoteAccessible : public QAccessibleWidget
{
public:
    explicit StatusNoteAccessible(StatusNote *note)
        : QAccessibleWidget(note, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *statusNoteInterface(const QString &, QObject *object)
{
    if (auto *note = qobject_cast<StatusNote *>(object))
        return new StatusNoteAccessible(note);
    return nullptr;
}

} // namespace

AccessibleStatus::AccessibleStatus(const Game &game, QMainWindow *window)
    : QObject(window)
    , m_window(window)
    , m_announcer(new Announcer(game, this))
    , m_bar(new QStatusBar)
    , m_note(new StatusNote)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(statusNoteInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    m_bar->setObjectName(QStringLiteral("accessibleStatus"));
    m_bar->setSizeGripEnabled(false);
    m_bar->setAccessibleName(tr("Estado de la partida"));
    m_note->setContentsMargins(6, 0, 6, 0);
    m_bar->addWidget(m_note, 1);
    m_bar->setVisible(false);
    window->setStatusBar(m_bar);

    connect(m_announcer, &Announcer::say, this, &AccessibleStatus::post);
    QAccessible::installActivationObserver(this);
    accessibilityActiveChanged(QAccessible::isActive());
}

AccessibleStatus::~AccessibleStatus()
{
    QAccessible::removeActivationObserver(this);
}

void AccessibleStatus::setAnnouncements(const Announcements &announcements, bool voiceAnnounces)
{
    Announcements said = announcements;
    said.on = true;
    m_announcer->setAnnouncements(said);
    m_voiceAnnounces = voiceAnnounces;
}

void AccessibleStatus::accessibilityActiveChanged(bool active)
{
    if (m_bar->isVisibleTo(m_window) == active)
        return;
    // The window gains or loses the bar's height; the form keeps its own.
    const int height = m_window->height();
    const int barHeight = active ? m_bar->sizeHint().height() : m_bar->height();
    m_bar->setVisible(active);
    if (!(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_window->resize(m_window->width(), height + (active ? barHeight : -barHeight));
}

void AccessibleStatus::post(const QString &text)
{
    // Phrases that come at the same moment are shown as one change.
    if (m_posted.isEmpty())
        QTimer::singleShot(0, this, &AccessibleStatus::showPosted);
    m_posted.append(text);
}

void AccessibleStatus::showPosted()
{
    m_note->setText(m_posted.join(QStringLiteral(". ")));
    m_posted.clear();
    // Shown afresh, so that it is said again even if its text is the same.
    if (m_note->isVisible() && !m_voiceAnnounces) {
        m_note->hide();
        m_note->show();
    }
}

#include "accessiblestatus.moc"
