// SPDX-License-Identifier: GPL-3.0-or-later
// "Voz…": the voice's settings. Every control is reached by Tab and named
// for a screen reader (its label's buddy, or its own accessible name), so a
// blind player sets the voice up alone. OK hands the settings shown over
// (settingsChosen) and closes; Cancel and Escape change nothing. "Probar"
// asks for the settings shown to be heard (tryWanted) without keeping them.
// "Rápida" puts the rate at the fast setting. The moments' field takes
// seconds separated by blanks; empty is "by the time control", and a text
// that does not read is refused in the window, the field focused.
#pragma once

#include "ui_voicewindow.h"
#include "voicesettings.h"

#include <QDialog>

class VoiceWindow : public QDialog
{
    Q_OBJECT

public:
    explicit VoiceWindow(QWidget *parent = nullptr);

    Ui::VoiceWindow ui;

    // Fills the fields and shows the window.
    void showSettings(const VoiceSettings &settings);
    // The settings as the fields hold them.
    VoiceSettings shown() const;
    // The engine's voices, Spanish first; the first entry is always "the
    // engine's Spanish voice".
    void setVoices(const QStringList &voices);
    // Why there is no voice, or nothing.
    void setProblem(const QString &problem);

    void accept() override;

Q_SIGNALS:
    void settingsChosen(const VoiceSettings &settings);
    void tryWanted(const VoiceSettings &settings);

private:
    void selectVoice(const QString &name);
};
