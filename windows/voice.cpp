// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice.h"

#include "announcer.h"
#include "game.h"
#include "savedpresets.h"
#include "sound.h"
#include "speech.h"
#include "voicewindow.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

// Joins the announcer's phrases to the speech service and keeps the menu, the settings window and
// the stored settings in step with them. Announcements flow by signal from announcer to speech,
// and the menu's requests fetch a phrase and speak it directly. Settings take effect through
// apply(), whether read at start, chosen or restored after Cancel; m_settings holds those in
// force.
Voice::Voice(const Game &game, const Commands &commands, QWidget *window, const QString &engine)
    : QObject(window)
    , m_commands(commands)
    , m_announcer(new Announcer(game, this))
    , m_speech(new Speech(engine, this))
    , m_window(new VoiceWindow(window))
{
    connect(m_announcer, &Announcer::say, m_speech, &Speech::say);
    connect(commands.player1, &QAction::triggered, this, [this] { m_speech->say(m_announcer->playerPhrase(1), true); });
    connect(commands.player2, &QAction::triggered, this, [this] { m_speech->say(m_announcer->playerPhrase(2), true); });
    connect(commands.state, &QAction::triggered, this, [this] { m_speech->say(m_announcer->statePhrase(), true); });
    connect(commands.silence, &QAction::triggered, m_speech, &Speech::stop);
    connect(commands.settings, &QAction::triggered, this, [this] {
        // The voices are listed once the engine has opened.
        m_speech->open();
        m_window->setVoices(m_speech->voices());
        m_window->showSettings(m_settings);
    });
    connect(m_speech, &Speech::voicesChanged, this, [this] { m_window->setVoices(m_speech->voices()); });
    connect(m_speech, &Speech::unavailable, this, &Voice::showProblem);
    connect(m_window, &VoiceWindow::settingsChosen, this, &Voice::choose);
    // The tried voice, rate and volume go straight to the speech service and leave m_settings
    // alone, which is what lets a later Cancel restore them.
    connect(m_window, &VoiceWindow::tryWanted, this, [this](const VoiceSettings &tried) {
        m_speech->setVoice(tried.voice);
        m_speech->setRate(tried.rate);
        m_speech->setVolume(tried.volume);
        m_speech->say(m_announcer->statePhrase(), true);
    });
    // Cancel after "Probar": the voice as it was.
    connect(m_window, &QDialog::rejected, this, [this] { apply(m_settings); });

    QSettings stored(SavedPresets::file(), QSettings::IniFormat);
    // changed() is emitted here before a caller can have connected to it, so the first state has
    // to be read through announces().
    apply(VoiceSettings::read(stored));
}

Voice::~Voice()
{
    // The replacement is set outside this object and would outlast it, leaving the countdown
    // silent.
    setSoundReplaced(SoundEvent::Countdown, false);
}

void Voice::apply(const VoiceSettings &settings)
{
    m_settings = settings;
    m_announcer->setAnnouncements(settings.announcements);
    m_speech->setVoice(settings.voice);
    m_speech->setRate(settings.rate);
    m_speech->setVolume(settings.volume);
    const Announcements &a = settings.announcements;
    // The ticks give way only if announcements and count are both on and no problem is known. This
    // precedes open(), so a failure reported from there reaches showProblem(), which brings the
    // ticks back.
    setSoundReplaced(SoundEvent::Countdown, a.on && a.count && m_speech->problem().isEmpty());
    // The voice that announces is ready before the first thing it says.
    if (a.on)
        m_speech->open();
    Q_EMIT changed();
}

bool Voice::announces() const
{
    return m_settings.announcements.on && m_speech->problem().isEmpty();
}

void Voice::choose(const VoiceSettings &settings)
{
    apply(settings);
    QSettings stored(SavedPresets::file(), QSettings::IniFormat);
    settings.write(stored);
    stored.sync();
}

void Voice::showProblem(const QString &message)
{
    setSoundReplaced(SoundEvent::Countdown, false);
    m_window->setProblem(message);
    Q_EMIT changed();
    // A further report updates the window's text but adds no second menu entry; the entry keeps
    // the first message.
    if (m_problem)
        return;
    m_problem = new QAction(message, this);
    m_problem->setEnabled(false);
    // On an empty menu value(0) gives null, and insertAction then appends.
    m_commands.menu->insertAction(m_commands.menu->actions().value(0), m_problem);
}
