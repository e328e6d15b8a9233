// SPDX-License-Identifier: GPL-3.0-or-later
// tavorin_bench: measures the clock. It links the real windows and starts the
// program as windows/tavorin.cpp does; what a person would do (start a clock,
// choose "Salir") it does by calling the same handlers. One command a run:
//
//   timekeeping [--seconds S] [--load N]   a clock's counted time and tick
//                                          lateness against the monotonic clock
//   game [--presses N] [--seed S]         a game of N random moves: each
//                                          player's counted against true time,
//                                          also with the game's journal on
//   journal [--presses N]                  the journal's write per press
//   cost [--seconds S]                     the program's CPU, memory, start
//                                          and exit on the current platform
//   display [--seconds S] [--rounds R]     a running clock on Xvfb against a
//                                          bare 60 Hz QLabel, same run
//   leaving [--runs N]                     leaving through "Salir" and SIGTERM
//   soak [--hours H] [--interval MS]       hours of game time: memory, ticks
//   serial [--presses N]                   an external button's byte on a
//                                          virtual serial port to the clocks
//                                          switching
//   press [--presses N]                    a move button's press and a key
//                                          to the other clock running
//   voice [--presses N] [--runs N]         a press with the voice off and on;
//                                          F7 to its first sound on the server
//   feed [--seconds S] [--viewers N]       the live feed under load
//   report FILE...                         merges results, checks targets
//
// Every command takes --out FILE for its JSON figures (standard output
// otherwise). `child` is the bench's own child process (child.cpp).
#include "commands.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    const char *command = argc > 1 ? argv[1] : "";
    if (std::strcmp(command, "child") == 0) {
        if (argc < 5)
            return 2;
        QApplication app(argc, argv);
        return runChild(QString::fromLocal8Bit(argv[2]), std::atoll(argv[3]), std::atoi(argv[4]));
    }
    // The commands that run the windows in this process need a QApplication.
    const bool windows = std::strcmp(command, "timekeeping") == 0 || std::strcmp(command, "soak") == 0
        || std::strcmp(command, "game") == 0
        || std::strcmp(command, "serial") == 0 || std::strcmp(command, "press") == 0
        || std::strcmp(command, "voice") == 0 || std::strcmp(command, "feed") == 0;
    std::unique_ptr<QCoreApplication> app;
    if (windows)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Measures the Tavorin chess clock."_s);
    parser.addHelpOption();
    parser.addPositionalArgument(u"command"_s, u"timekeeping, game, journal, cost, display, leaving, soak, serial, press, voice, feed or report"_s);
    parser.addPositionalArgument(u"files"_s, u"report: the result files to merge"_s, u"[FILE...]"_s);
    const QCommandLineOption seconds(u"seconds"_s, u"Length of each run in seconds (timekeeping 60, cost 20, display 10)."_s, u"S"_s);
    const QCommandLineOption load(u"load"_s, u"timekeeping: busy processes during the run (0)."_s, u"N"_s);
    const QCommandLineOption rounds(u"rounds"_s, u"display: alternated rounds (5)."_s, u"R"_s);
    const QCommandLineOption runs(u"runs"_s, u"leaving: leaves of each kind (100); voice: F7s to the first sound (30)."_s, u"N"_s);
    const QCommandLineOption viewers(u"viewers"_s, u"feed: WebSocket viewers (200)."_s, u"N"_s);
    const QCommandLineOption hours(u"hours"_s, u"soak: hours of game time (10)."_s, u"H"_s);
    const QCommandLineOption interval(u"interval"_s, u"soak: milliseconds per tick (1)."_s, u"MS"_s);
    const QCommandLineOption presses(u"presses"_s, u"game and journal: presses after the first (400); serial: presses of each run (1000); press: of each kind (500); voice: with the voice off and on (500)."_s, u"N"_s);
    const QCommandLineOption seed(u"seed"_s, u"game: seed of the moves' lengths (1)."_s, u"S"_s);
    const QCommandLineOption out(u"out"_s, u"Write the figures to FILE (standard output otherwise)."_s, u"FILE"_s);
    parser.addOptions({seconds, load, rounds, runs, viewers, hours, interval, presses, seed, out});
    parser.process(*app);

    const QStringList positional = parser.positionalArguments();
    const QString name = positional.value(0);
    const QString outFile = parser.value(out);
    // A number option's value, or the command's default when not given.
    // Every number must be positive, but the busy processes may be none.
    const auto number = [&](const QCommandLineOption &option, double fallback) {
        if (!parser.isSet(option))
            return fallback;
        bool ok = false;
        const double value = parser.value(option).toDouble(&ok);
        if (!ok || value < 0 || (value == 0 && option.names() != load.names())) {
            std::fprintf(stderr, "tavorin_bench: --%s needs a positive number, not \"%s\"\n",
                         qPrintable(option.names().first()), qPrintable(parser.value(option)));
            std::exit(2);
        }
        return value;
    };
    if (name == u"timekeeping")
        return runTimekeeping(int(number(seconds, 60)), int(number(load, 0)), outFile);
    if (name == u"game")
        return runGame(int(number(presses, 400)), quint32(number(seed, 1)), outFile);
    if (name == u"journal")
        return runJournal(int(number(presses, 400)), outFile);
    if (name == u"cost")
        return runCost(int(number(seconds, 20)), outFile);
    if (name == u"display")
        return runDisplay(int(number(seconds, 10)), int(number(rounds, 5)), outFile);
    if (name == u"leaving")
        return runLeaving(int(number(runs, 100)), outFile);
    if (name == u"soak")
        return runSoak(number(hours, 10), int(number(interval, 1)), outFile);
    if (name == u"serial")
        return runSerial(int(number(presses, 1000)), outFile);
    if (name == u"press")
        return runPress(int(number(presses, 500)), outFile);
    if (name == u"voice")
        return runVoice(int(number(presses, 500)), int(number(runs, 30)), outFile);
    if (name == u"feed")
        return runFeed(int(number(seconds, 60)), int(number(viewers, 200)), outFile);
    if (name == u"report")
        return runReport(positional.mid(1), outFile);
    parser.showHelp(2);
}
