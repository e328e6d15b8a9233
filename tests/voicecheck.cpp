// SPDX-License-Identifier: GPL-3.0-or-later
// The voice through the real windows and the real speech service of its
// environment, for scripts/checks/voice.sh. Not a unit test: it speaks
// wherever speech-dispatcher and the sound server of its environment are.
//
//   voicecheck f7       asks for the whole state (F7) once the engine opened
//   voicecheck count    plays a game of three seconds with the voice on, to
//                       the flag fall: the last seconds counted aloud
//
// Prints
//   asked-epoch-ms <when F7 or the game's start was asked, ms since the epoch>
//   spoken <each text handed to the engine>
//   unavailable <the voice's message, when it has none>
//   menu <the first entry of "Opciones → Voz">
//   flag-fall <1 when the flag fell>
// and leaves with 0 when it did what it was asked (F7 handed to the engine,
// or the flag fell), 1 otherwise.
#include "Conf.h"
#include "Index.h"
#include "announcer.h"
#include "application.h"
#include "forms.h"
#include "game.h"
#include "messagebox.h"
#include "speech.h"
#include "voice.h"

#include <QApplication>
#include <QDateTime>
#include <QMenu>
#include <QTimer>

#include <cstdio>

namespace {

void report(const char *what, const QString &text)
{
    std::printf("%s %s\n", what, qPrintable(text));
    std::fflush(stdout);
}

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool count = app.arguments().contains(QStringLiteral("count"));
    QApplication::setApplicationName(QStringLiteral("tavorin"));
    setApplicationTitle(QStringLiteral("Tavorin"));
    bool flagFell = false;
    setMessagePresenter([&](MessageKind, const QString &) {});

    Forms forms;
    TIndex &index = *forms.Index;
    index.show();
    Voice &voice = *forms.voice;
    QObject::connect(forms.game.get(), &Game::flagFell, &app, [&] { flagFell = true; });
    QObject::connect(voice.speech(), &Speech::spokenAsked, &app, [](const QString &text) { report("spoken", text); });
    QObject::connect(voice.speech(), &Speech::unavailable, &app, [](const QString &text) { report("unavailable", text); });
    bool f7Asked = false;

    if (count) {
        VoiceSettings settings = voice.settings();
        settings.announcements.on = true;
        settings.announcements.count = true;
        settings.announcements.countSeconds = 3;
        settings.announcements.moments = false;
        voice.choose(settings);
        index.ui.Configuracin1->trigger();
        Ui::Tconfigurar &conf = forms.configurar->ui;
        conf.minutos1->setText(QStringLiteral("00"));
        conf.segundos1->setText(QStringLiteral("04"));
        conf.aplicar->click();
        // The engine opens before the game starts.
        QTimer::singleShot(3000, &app, [&] {
            std::printf("asked-epoch-ms %lld\n", now());
            index.ui.start2->click();
        });
        QTimer::singleShot(3000 + 4000 + 3000, &app, &QCoreApplication::quit);
    } else {
        const auto askF7 = [&] {
            if (f7Asked)
                return;
            f7Asked = true;
            std::printf("asked-epoch-ms %lld\n", now());
            index.ui.sayState->trigger();
        };
        // The first F7 opens the engine; the measured one comes when it is open.
        voice.speech()->open();
        QObject::connect(voice.speech(), &Speech::opened, &app, [&] { QTimer::singleShot(300, &app, askF7); });
        QTimer::singleShot(12000, &app, &QCoreApplication::quit);
        QObject::connect(voice.speech(), &Speech::spokenAsked, &app,
                         [&] { QTimer::singleShot(4000, &app, &QCoreApplication::quit); });
        QObject::connect(voice.speech(), &Speech::unavailable, &app,
                         [&] { QTimer::singleShot(500, &app, &QCoreApplication::quit); });
    }
    QApplication::exec();

    report("menu", index.ui.voiceMenu->actions().value(0)->text());
    std::printf("flag-fall %d\n", flagFell ? 1 : 0);
    std::fflush(stdout);
    return (count ? flagFell : f7Asked) ? 0 : 1;
}
