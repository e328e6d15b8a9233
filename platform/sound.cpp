// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound.h"

#include "application.h"

#include <QApplication>
#include <QPointer>

#include <atomic>
#include <cstddef>
#include <utility>

#if TAVORIN_SOUND_SERVER
#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#endif

namespace {

std::atomic<bool> &enabled()
{
    static std::atomic<bool> value{true};
    return value;
}

// One bit per event said by something else.
std::atomic<unsigned> &replaced()
{
    static std::atomic<unsigned> value{0};
    return value;
}

unsigned eventBit(SoundEvent event)
{
    return 1U << static_cast<unsigned>(event);
}

constexpr std::size_t kEvents = std::size_t(SoundEvent::Press) + 1;

std::atomic<bool> &eventEnabled(SoundEvent event)
{
    static std::atomic<bool> values[kEvents] = {true, true, true, true, true};
    return values[std::size_t(event)];
}

SoundObserver &observer()
{
    static SoundObserver value;
    return value;
}

void ringBell()
{
    if (enabled())
        QApplication::beep();
}

#if TAVORIN_SOUND_SERVER

// The freedesktop sound-naming ids of an event, the preferred one first, and
// the description the sound server shows for the stream (a text of the
// catalogue, translated where it is played).
struct EventSound
{
    const char *ids[2];
    const char *description;
};

EventSound eventSound(SoundEvent event)
{
    switch (event) {
    case SoundEvent::FlagFall:
        return {{"bell-window-system", "bell"}, QT_TRANSLATE_NOOP("Sound", "Cae la bandera")};
    case SoundEvent::LowTime:
        return {{"dialog-warning", "bell"}, QT_TRANSLATE_NOOP("Sound", "Queda poco tiempo")};
    case SoundEvent::Countdown:
        return {{"audio-volume-change", "bell"}, QT_TRANSLATE_NOOP("Sound", "Cuenta atrás")};
    case SoundEvent::PeriodUsedUp:
        return {{"complete", "bell"}, QT_TRANSLATE_NOOP("Sound", "Periodo agotado")};
    case SoundEvent::Press:
        // Never the bell: a click where the theme has one, else a short blip.
        return {{"button-pressed", "audio-volume-change"}, QT_TRANSLATE_NOOP("Sound", "Pulsación")};
    }
    return {{"bell", nullptr}, ""};
}

// One libcanberra context, used on the sound thread only: opened at the first
// event, and opened afresh after the server went away.
class CanberraContext
{
public:
    CanberraContext(QByteArray applicationName, QByteArray applicationId)
        : m_applicationName(std::move(applicationName))
        , m_applicationId(std::move(applicationId))
    {
    }
    ~CanberraContext() { close(); }
    CanberraContext(const CanberraContext &) = delete;
    CanberraContext &operator=(const CanberraContext &) = delete;

    // True when the event plays, or when the desktop has turned its event
    // sounds off (then the bell stays silent as well).
    bool play(SoundEvent event)
    {
        if (!open())
            return false;
        const EventSound sound = eventSound(event);
        const QByteArray description = QCoreApplication::translate("Sound", sound.description).toUtf8();
        int result = CA_ERROR_NOTFOUND;
        for (const char *id : sound.ids) {
            if (!id)
                break;
            result = ca_context_play(m_context, 0, CA_PROP_EVENT_ID, id, CA_PROP_EVENT_DESCRIPTION,
                                     description.constData(), nullptr);
            if (result != CA_ERROR_NOTFOUND)
                break;
        }
        if (result == CA_SUCCESS || result == CA_ERROR_DISABLED)
            return true;
        if (result != CA_ERROR_NOTFOUND)
            close(); // the server went away: connect afresh next time
        return false;
    }

private:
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

    const QByteArray m_applicationName;
    const QByteArray m_applicationId;
    ca_context *m_context = nullptr;
};

// What the user-interface thread and the sound thread share.
struct SoundQueue
{
    std::mutex mutex;
    std::condition_variable wake;     // an event is pending, or stop
    std::condition_variable finished; // the sound thread has ended
    std::deque<SoundEvent> pending;
    bool stop = false;
    bool ended = false;
};

// Plays the events on a sound thread of its own. Lives on the user-interface
// thread as a child of the application; a fallback bell is handed back to it
// as a queued call. Destroying it stops the sound thread and waits a moment
// for it; a thread that a server which does not answer holds inside the sound
// library is left behind to end with the process, and touches nothing of the
// player when it wakes (the shared queue keeps what it uses alive).
class SoundPlayer : public QObject
{
    Q_OBJECT

public:
    explicit SoundPlayer(QObject *parent)
        : QObject(parent)
        , m_queue(std::make_shared<SoundQueue>())
    {
        std::thread(&SoundPlayer::run, m_queue, this, applicationTitle().toUtf8(),
                    QGuiApplication::desktopFileName().toUtf8())
            .detach();
    }

    ~SoundPlayer() override
    {
        std::unique_lock lock(m_queue->mutex);
        m_queue->stop = true;
        m_queue->wake.notify_one();
        m_queue->finished.wait_for(lock, std::chrono::seconds(1), [this] { return m_queue->ended; });
    }

    void play(SoundEvent event)
    {
        {
            const std::lock_guard lock(m_queue->mutex);
            if (m_queue->pending.size() >= kMaxPending)
                return;
            m_queue->pending.push_back(event);
        }
        m_queue->wake.notify_one();
    }

private:
    static constexpr std::size_t kMaxPending = 4;

    // Queued by name from the sound thread: the call event is then made and
    // handed over inside Qt alone.
    Q_INVOKABLE void ringBellInstead() { ringBell(); }

    static void run(const std::shared_ptr<SoundQueue> &queue, SoundPlayer *owner, QByteArray applicationName,
                    QByteArray applicationId)
    {
        {
            CanberraContext context(std::move(applicationName), std::move(applicationId));
            std::unique_lock lock(queue->mutex);
            for (;;) {
                queue->wake.wait(lock, [&] { return queue->stop || !queue->pending.empty(); });
                if (queue->stop)
                    break;
                const SoundEvent event = queue->pending.front();
                queue->pending.pop_front();
                lock.unlock();
                const bool played = context.play(event);
                lock.lock();
                // Under the lock and before stop the owner still exists.
                if (!played && !queue->stop && event != SoundEvent::Press)
                    QMetaObject::invokeMethod(owner, "ringBellInstead", Qt::QueuedConnection);
            }
        }
        const std::lock_guard lock(queue->mutex);
        queue->ended = true;
        queue->finished.notify_all();
    }

    std::shared_ptr<SoundQueue> m_queue;
};

#endif

} // namespace

#if TAVORIN_SOUND_SERVER
#include "sound.moc"
#endif

void playSound(SoundEvent event)
{
    if (!enabled() || !eventEnabled(event) || (replaced() & eventBit(event)) != 0)
        return;
    if (observer())
        observer()(event);
#if TAVORIN_SOUND_SERVER
    if (QCoreApplication *app = QCoreApplication::instance()) {
        static QPointer<SoundPlayer> player;
        if (!player)
            player = new SoundPlayer(app);
        player->play(event);
        return;
    }
#endif
    if (event != SoundEvent::Press)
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

void setSoundReplaced(SoundEvent event, bool on)
{
    if (on)
        replaced() |= eventBit(event);
    else
        replaced() &= ~eventBit(event);
}

void setSoundEnabled(SoundEvent event, bool on)
{
    eventEnabled(event) = on;
}

bool soundEnabled(SoundEvent event)
{
    return eventEnabled(event);
}

SoundObserver setSoundObserver(SoundObserver next)
{
    return std::exchange(observer(), std::move(next));
}
