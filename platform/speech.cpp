// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

#include <memory>

namespace {

// At most this many texts wait their turn; a voice far behind the clock is
// no use.
constexpr int kMostWaiting = 4;

} // namespace

// The engine and what waits to be said, on the speech thread only.
class SpeechEngine : public QObject
{
    Q_OBJECT

public:
    // Only keeps the name: the QTextToSpeech itself is made in open(), which runs on the speech
    // thread, so that it belongs to that thread.
    explicit SpeechEngine(QString engine)
        : m_engineName(std::move(engine))
    {
    }
    ~SpeechEngine() override { close(); }

    void open()
    {
        const QStringList engines = QTextToSpeech::availableEngines();
        // With no engine m_tts stays null, and that alone makes every later say() return early.
        if (engines.isEmpty()) {
            Q_EMIT failed(QCoreApplication::translate("Speech", "no hay ningún motor de voz instalado"));
            return;
        }
        const QString name = m_engineName.isEmpty() ? engines.first() : m_engineName;
        m_tts = new QTextToSpeech(name, this);
        // Looked at directly because the signals are connected only below; an error raised during
        // construction would otherwise go unnoticed.
        if (m_tts->engine().isEmpty() || m_tts->state() == QTextToSpeech::Error) {
            fail();
            return;
        }
        connect(m_tts, &QTextToSpeech::stateChanged, this, &SpeechEngine::stateChanged);
        connect(m_tts, &QTextToSpeech::errorOccurred, this, [this] { fail(); });
        QStringList voices;
        QList<QLocale> locales = m_tts->availableLocales();
        // Spanish first: Spain's, then the others'.
        std::stable_sort(locales.begin(), locales.end(), [](const QLocale &a, const QLocale &b) {
            // Ranks 0, 1 and 2; the stable sort keeps the engine's order within a rank. For
            // example en_US, es_MX, es_ES becomes es_ES, es_MX, en_US.
            const auto rank = [](const QLocale &l) {
                if (l.language() != QLocale::Spanish)
                    return 2;
                return l.territory() == QLocale::Spain ? 0 : 1;
            };
            return rank(a) < rank(b);
        });
        for (const QLocale &locale : std::as_const(locales)) {
            // availableVoices() covers the current locale only, so each locale is selected in
            // turn. The locale is kept beside the name because applyVoice() has to select it
            // again.
            m_tts->setLocale(locale);
            for (const QVoice &voice : m_tts->availableVoices()) {
                voices << voice.name();
                m_voices.append({voice.name(), locale});
            }
        }
        // The loop above leaves the last locale selected; this goes back to the best ranked one
        // before a chosen voice may override it.
        if (!locales.isEmpty())
            m_tts->setLocale(locales.first());
        // Voice, rate and volume may have been set before there was an engine; the stored values
        // take effect here.
        applyVoice();
        m_tts->setRate(m_rate);
        m_tts->setVolume(m_volume);
        Q_EMIT opened(voices);
    }

    void say(const QString &text, bool interrupt)
    {
        if (!m_tts || m_failed)
            return;
        if (interrupt) {
            // Emptied before the stop: the Ready state that follows would otherwise make
            // stateChanged() speak an old waiting text.
            m_waiting.clear();
            if (m_tts->state() == QTextToSpeech::Speaking)
                m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
            speak(text);
            return;
        }
        // Spoken directly only when nothing waits either, so a new text cannot overtake an earlier
        // one.
        if (m_tts->state() != QTextToSpeech::Speaking && m_waiting.isEmpty()) {
            speak(text);
            return;
        }
        m_waiting << text;
        // The oldest goes first: with B, C, D and E waiting, adding F drops B and leaves C, D, E
        // and F.
        while (m_waiting.size() > kMostWaiting)
            m_waiting.removeFirst();
    }

    void stop()
    {
        m_waiting.clear();
        if (m_tts && !m_failed)
            m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
    }

    void setRate(double rate)
    {
        m_rate = rate;
        if (m_tts)
            m_tts->setRate(rate);
    }

    void setVolume(double volume)
    {
        m_volume = volume;
        if (m_tts)
            m_tts->setVolume(volume);
    }

    void setVoice(const QString &name)
    {
        m_voiceName = name;
        if (m_tts)
            applyVoice();
    }

    // Runs from the destructor, which deleteLater brings about on the speech thread once that has
    // been started. A failed engine is deleted without being asked to stop.
    void close()
    {
        m_waiting.clear();
        if (m_tts && !m_failed && m_tts->state() == QTextToSpeech::Speaking)
            m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
        delete m_tts;
        m_tts = nullptr;
    }

Q_SIGNALS:
    void opened(const QStringList &voices);
    void failed(const QString &reason);
    void asked(const QString &text);

private:
    // The caller has checked that m_tts exists. asked() marks a text handed to the engine, not one
    // that has been heard to its end.
    void speak(const QString &text)
    {
        m_tts->say(text);
        Q_EMIT asked(text);
    }

    void stateChanged(QTextToSpeech::State state)
    {
        if (state == QTextToSpeech::Error) {
            fail();
            return;
        }
        // Ready means the previous text has ended. One text is taken per change; the rest wait for
        // the next Ready.
        if (state == QTextToSpeech::Ready && !m_waiting.isEmpty())
            speak(m_waiting.takeFirst());
    }

    // One failure can arrive both as an Error state and as errorOccurred, so only the first call
    // reports it. m_tts may be the sender of the signal being handled, so it is left for close()
    // to delete. The failed mark is not cleared again.
    void fail()
    {
        if (m_failed)
            return;
        m_failed = true;
        m_waiting.clear();
        QString reason = m_tts ? m_tts->errorString() : QString();
        if (reason.isEmpty())
            reason = QCoreApplication::translate("Speech", "el servicio de voz no responde");
        Q_EMIT failed(reason);
    }

    // The locale is selected first because the voice objects can only be listed for the current
    // one. If two locales share a voice name, the better ranked locale is tried first. A name that
    // matches nothing changes neither locale nor voice.
    void applyVoice()
    {
        for (const auto &[name, locale] : std::as_const(m_voices)) {
            if (name == m_voiceName) {
                m_tts->setLocale(locale);
                for (const QVoice &voice : m_tts->availableVoices()) {
                    if (voice.name() == name) {
                        m_tts->setVoice(voice);
                        return;
                    }
                }
            }
        }
    }

    QString m_engineName;
    QTextToSpeech *m_tts = nullptr;
    bool m_failed = false;
    QStringList m_waiting;
    QList<std::pair<QString, QLocale>> m_voices;
    QString m_voiceName;
    double m_rate = 0;
    double m_volume = 1;
};

// The engine is made without a parent, since Qt does not move an object that has one to another
// thread. Its signals then cross threads as queued calls, so the slots here run on this object's
// thread.
Speech::Speech(const QString &engine, QObject *parent)
    : QObject(parent)
    , m_thread(new QThread)
    , m_engine(new SpeechEngine(engine))
{
    m_thread->setObjectName(QStringLiteral("speech"));
    m_engine->moveToThread(m_thread);
    connect(m_engine, &SpeechEngine::opened, this, &Speech::engineOpened);
    connect(m_engine, &SpeechEngine::failed, this, &Speech::engineFailed);
    connect(m_engine, &SpeechEngine::asked, this, &Speech::spokenAsked);
    connect(m_thread, &QThread::finished, m_engine, &QObject::deleteLater);
}

void Speech::open()
{
    // A thread that has finished is not started again, as its engine is deleted when it ends.
    if (m_thread->isRunning() || m_thread->isFinished())
        return;
    m_thread->start();
    // Calls queued earlier, such as setRate(), were posted to the same object and run before this
    // one; they only store their values, which SpeechEngine::open() then applies.
    QMetaObject::invokeMethod(m_engine, &SpeechEngine::open, Qt::QueuedConnection);
}

Speech::~Speech()
{
    // A thread that was never started emits no finished(), so deleteLater would not run; both
    // objects are deleted here instead.
    if (!m_thread->isRunning()) {
        delete m_engine;
        delete m_thread;
        return;
    }
    // From here on no signal of the engine may reach this object, which is being destroyed while
    // the speech thread may still be working.
    disconnect(m_engine, nullptr, this, nullptr);
    // The engine goes with its thread's end (~SpeechEngine stops the voice).
    m_thread->quit();
    if (m_thread->wait(QDeadlineTimer(1000))) {
        delete m_thread;
        return;
    }
    // Held by a service that does not answer: left behind (see the header).
}

void Speech::say(const QString &text, bool interrupt)
{
    if (!m_problem.isEmpty() || text.isEmpty())
        return;
    // Must come before the call below is queued, so that the engine is opened before it is asked
    // to speak.
    open();
    // The lambda holds the engine and a copy of the text but not this object, so it does not
    // depend on the Speech still existing when it runs.
    QMetaObject::invokeMethod(m_engine, [engine = m_engine, text, interrupt] { engine->say(text, interrupt); },
                              Qt::QueuedConnection);
}

void Speech::stop()
{
    QMetaObject::invokeMethod(m_engine, [engine = m_engine] { engine->stop(); }, Qt::QueuedConnection);
}

void Speech::setRate(double rate)
{
    QMetaObject::invokeMethod(m_engine, [engine = m_engine, rate] { engine->setRate(rate); }, Qt::QueuedConnection);
}

void Speech::setVolume(double volume)
{
    QMetaObject::invokeMethod(m_engine, [engine = m_engine, volume] { engine->setVolume(volume); },
                              Qt::QueuedConnection);
}

void Speech::setVoice(const QString &name)
{
    QMetaObject::invokeMethod(m_engine, [engine = m_engine, name] { engine->setVoice(name); }, Qt::QueuedConnection);
}

void Speech::engineOpened(const QStringList &voices)
{
    m_open = true;
    m_voices = voices;
    Q_EMIT opened();
    Q_EMIT voicesChanged();
}

void Speech::engineFailed(const QString &reason)
{
    // A non-empty m_problem both marks the failure as reported and makes say() return at once.
    if (!m_problem.isEmpty())
        return;
    m_problem = QCoreApplication::translate("Speech", "Voz no disponible: %1").arg(reason);
    Q_EMIT unavailable(m_problem);
}

#include "speech.moc"
