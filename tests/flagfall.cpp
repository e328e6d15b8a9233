// SPDX-License-Identifier: GPL-3.0-or-later
// Brings a clock to a flag fall through the real windows, the real tick
// sources and the real Beep, for scripts/checks/sound.sh. Not a unit test: it
// plays the flag-fall sound wherever the sound server of its environment is.
//
//   flagfall [--sound off]
//
// Sets player 1's clock to one second in the configuration window, turns
// "Sonido" off when asked, starts player 1's clock with player 2's button and
// waits for the flag fall, whose message is recorded instead of shown. Prints
//   flag-fall-epoch-ms <when the flag-fall message came, ms since the epoch>
//   flag-fall-delay-ms <from the end of the tick before to that message>
//   message <each message, in order>
// then keeps running for a while so the sound can play, and leaves with 0 when
// the flag fell and announced player 2 as the winner, 1 otherwise.
#include "Conf.h"
#include "application.h"
#include "fonts.h"
#include "forms.h"
#include "gameface.h"
#include "Index.h"
#include "messagebox.h"
#include "threadedtimer.h"
#include "game.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool soundOff = app.arguments().contains(QStringLiteral("off"));
    QApplication::setApplicationName(QStringLiteral("tavorin"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tavorin.Tavorin"));
    setApplicationTitle(QStringLiteral("Tavorin"));
    installFontSubstitutes();

    QElapsedTimer clock;
    clock.start();
    qint64 lastTickEnd = -1;
    qint64 flagFallDelay = -1;
    QStringList messages;
    setMessagePresenter([&](MessageKind, const QString &text) {
        if (text == GameFace::winnerMessage(1) && flagFallDelay < 0) {
            flagFallDelay = clock.elapsed() - lastTickEnd;
            std::printf("flag-fall-epoch-ms %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
        }
        messages << text;
    });

    Forms forms;
    TIndex &index = *forms.Index;
    index.show();
    // After the window's own handler: the end of each tick of player 1.
    QObject::connect(index.timer1, &TThreadedTimer::OnTimer, &app, [&] { lastTickEnd = clock.elapsed(); });

    index.ui.Configuracin1->trigger();
    Ui::Tconfigurar &conf = forms.configurar->ui;
    conf.minutos1->setText(QStringLiteral("00"));
    conf.segundos1->setText(QStringLiteral("01"));
    conf.aplicar->click();
    if (soundOff)
        index.ui.sonido->trigger();
    index.ui.start2->click();

    QTimer::singleShot(1000 + 300 + 1500, &app, &QCoreApplication::quit);
    QApplication::exec();

    std::printf("flag-fall-delay-ms %lld\n", static_cast<long long>(flagFallDelay));
    for (const QString &message : messages)
        std::printf("message %s\n", qPrintable(message));
    return flagFallDelay >= 0 && messages.contains(GameFace::winnerMessage(1)) ? 0 : 1;
}
