// SPDX-License-Identifier: GPL-3.0-or-later
// The clock's voice as the root wires it: the announcer (announcer.h)
// follows the game and speaks through the speech service (speech.h);
// "Opciones → Voz" asks for player 1's time (F5), player 2's (F6), the
// whole state (F7), silences the voice at once (F8) and opens "Voz…". The
// settings are read at start-up and written when "Voz…" is accepted.
//
// - With the voice off (the default) nothing is said but what F5–F7 ask
//   for, and no speech service is asked for anything until then.
// - While the voice counts the last seconds, the count's ticks are not
//   sounded: the voice replaces them.
// - No speech service, or a broken one: the "Voz" menu says so once, with
//   the service's reason ("Voz no disponible: …"), as a disabled entry at
//   its top, and so does "Voz…"; the rest of the clock is untouched.
#pragma once

#include "voicesettings.h"

#include <QObject>

class Announcer;
class Game;
class QAction;
class QMenu;
class QWidget;
class Speech;
class VoiceWindow;

class Voice : public QObject
{
    Q_OBJECT

public:
    struct Commands
    {
        QMenu *menu = nullptr;
        QAction *player1 = nullptr;
        QAction *player2 = nullptr;
        QAction *state = nullptr;
        QAction *silence = nullptr;
        QAction *settings = nullptr;
    };

    // `window`: the settings window's parent. `engine`: the speech engine by
    // name, empty for the platform's.
    Voice(const Game &game, const Commands &commands, QWidget *window, const QString &engine = {});
    ~Voice() override;

    Announcer *announcer() const { return m_announcer; }
    Speech *speech() const { return m_speech; }
    VoiceWindow *window() const { return m_window; }
    const VoiceSettings &settings() const { return m_settings; }
    // The voice says the announcements: switched on, and the speech
    // service not known to be unavailable.
    bool announces() const;

    // Puts the settings in force and keeps them for the next run.
    void choose(const VoiceSettings &settings);
    // Puts the settings in force for this run only (the bench).
    void apply(const VoiceSettings &settings);

Q_SIGNALS:
    // New settings are in force, or the voice has turned out unavailable.
    void changed();

private:
    void showProblem(const QString &message);

    Commands m_commands;
    Announcer *m_announcer = nullptr;
    Speech *m_speech = nullptr;
    VoiceWindow *m_window = nullptr;
    VoiceSettings m_settings;
    QAction *m_problem = nullptr;
};
