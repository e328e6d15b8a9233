// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound.h"

#include "application.h"

#include <QApplication>
#include <QPointer>

#include <atomic>

#if TAVORIN_SOUND_SERVER
#include <canberra.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#endif

namespace {

std::atomic<bool> &enabled()
{
    static std::atomic<bool> value{true};
    return value;
}

void ringBell()
{
    if (enabled())
        QApplication::beep();
}

#if TAVORIN_SOUND_SERVER

// The freedesktop sound-naming ids of an event, the preferred one first (the
// theme lookup also falls back along the dashes of an id by itself), and the
// description the sound server shows for the stream.
struct EventSound
{
    const char *ids[2];
    const char *description;
};

EventSound eventSound(SoundEvent event)
{
    switch (event) {
    case SoundEvent::FlagFall:
        return {{"bell-window-system", "bell"}, "Cae la bandera"};
    case SoundEvent::LowTime:
        return {{"dialog-warning", "bell"}, "Queda poco tiempo"};
    }
    return {{"bell", nullptr}, ""};
}

// Plays the events on a thread of its own through one libcanberra context,
// opened at the first event and opened again after a failure. Lives on the
// user-interface thread as a child of the application, so it is gone (its
// thread joined) before the application is; a fallback bell is handed back to
// the user-interface thread as a queued call on this object.
class SoundPlayer : public QObject
{
public:
    explicit SoundPlayer(QObject *parent)
        : QObject(parent)
        , m_applicationName(applicationTitle().toUtf8())
        , m_applicationId(QGuiApplication::desktopFileName().toUtf8())
        , m_thread([this] { run(); })
    {
    }

    ~SoundPlayer() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void play(SoundEvent event)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (m_pending.size() >= kMaxPending)
                return;
            m_pending.push_back(event);
        }
        m_wake.notify_one();
    }

private:
    static constexpr std::size_t kMaxPending = 4;

    void run()
    {
        for (;;) {
            SoundEvent event;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || !m_pending.empty(); });
                if (m_stop)
                    break;
                event = m_pending.front();
                m_pending.pop_front();
            }
            if (!playOnServer(event))
                QMetaObject::invokeMethod(this, &ringBell, Qt::QueuedConnection);
        }
        close();
    }

    bool open()
    {
        if (m_context)
            return true;
        if (ca_context_create(&m_context) != CA_SUCCESS) {
            m_context = nullptr;
            return false;
        }
        ca_context_change_props(m_context, CA_PROP_APPLICATION_NAME, m_applicationName.constData(),
                                CA_PROP_APPLICATION_ID, m_applicationId.constData(),
                                CA_PROP_APPLICATION_ICON_NAME, m_applicationId.constData(), nullptr);
        if (ca_context_open(m_context) != CA_SUCCESS) {
            close();
            return false;
        }
        return true;
    }

    void close()
    {
        if (m_context)
            ca_context_destroy(m_context);
        m_context = nullptr;
    }

    // True when the event plays, or when the desktop has turned its event
    // sounds off (then the bell stays silent as well).
    bool playOnServer(SoundEvent event)
    {
        if (!open())
            return false;
        const EventSound sound = eventSound(event);
        int result = CA_ERROR_NOTFOUND;
        for (const char *id : sound.ids) {
            if (!id)
                break;
            result = ca_context_play(m_context, 0, CA_PROP_EVENT_ID, id, CA_PROP_EVENT_DESCRIPTION,
                                     sound.description, nullptr);
            if (result != CA_ERROR_NOTFOUND)
                break;
        }
        if (result == CA_SUCCESS || result == CA_ERROR_DISABLED)
            return true;
        if (result != CA_ERROR_NOTFOUND)
            close(); // the server went away: connect afresh next time
        return false;
    }

    const QByteArray m_applicationName;
    const QByteArray m_applicationId;
    ca_context *m_context = nullptr; // used on the sound thread only
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<SoundEvent> m_pending;
    bool m_stop = false;
    std::thread m_thread; // last: starts once everything it uses exists
};

#endif

} // namespace

void playSound(SoundEvent event)
{
    if (!enabled())
        return;
#if TAVORIN_SOUND_SERVER
    if (QCoreApplication *app = QCoreApplication::instance()) {
        static QPointer<SoundPlayer> player;
        if (!player)
            player = new SoundPlayer(app);
        player->play(event);
        return;
    }
#else
    Q_UNUSED(event)
#endif
    ringBell();
}

void setSoundsEnabled(bool on)
{
    enabled() = on;
}

bool soundsEnabled()
{
    return enabled();
}
