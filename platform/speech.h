// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's voice: text said aloud by the desktop's speech service (Qt
// TextToSpeech on speech-dispatcher, with espeak-ng in Debian).
//
// Contract:
// - Opened at the first say() or open(), not before: a clock whose voice
//   is never used starts no thread and asks no service.
// - Asked, never waited on: the engine is opened, spoken to and stopped on a
//   thread of its own. say(), stop() and the setters return at once; a
//   slow, absent or hung service never delays a press, a tick or a flag.
// - A Spanish voice first: the engine speaks Spanish (Spain, else any
//   Spanish) unless a voice is chosen by name; voices() lists the engine's
//   voices, the Spanish ones first, once it has opened (voicesChanged()).
// - say(text): said after what is being said and what waits (a few at
//   most; the oldest waiting are dropped). say(text, true) cuts what is
//   being said and what waits, and says text at once. stop() silences at
//   once and empties what waits.
// - No engine, or one that fails to open or to speak: unavailable() says
//   it once, with a message "Voz no disponible: …" (problem() keeps it);
//   say() then does nothing. Nothing else of the clock depends on it.
// - Leaving: the destructor stops the voice and waits for its thread a
//   second at most; a thread held by a service that never answers is left
//   behind, never waited on, so the program leaves on time.
// - spokenAsked() is told of each text handed to the engine (for the
//   tests and the bench), on the caller's thread.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QThread;
class SpeechEngine;

class Speech : public QObject
{
    Q_OBJECT

public:
    // `engine`: a Qt TextToSpeech engine by name; empty: the platform's
    // default (speech-dispatcher here).
    explicit Speech(const QString &engine = {}, QObject *parent = nullptr);
    ~Speech() override;

    void open();
    void say(const QString &text, bool interrupt = false);
    void stop();
    // -1 (slowest) .. 0 (normal) .. 1 (fastest).
    void setRate(double rate);
    // 0 .. 1.
    void setVolume(double volume);
    // A name from voices(); empty: Spanish as the engine chooses.
    void setVoice(const QString &name);

    bool isOpen() const { return m_open; }
    QString problem() const { return m_problem; }
    QStringList voices() const { return m_voices; }

Q_SIGNALS:
    void opened();
    void unavailable(const QString &message);
    void voicesChanged();
    void spokenAsked(const QString &text);

private:
    void engineOpened(const QStringList &voices);
    void engineFailed(const QString &reason);

    QThread *m_thread = nullptr;
    SpeechEngine *m_engine = nullptr;
    bool m_open = false;
    QString m_problem;
    QStringList m_voices;
};
