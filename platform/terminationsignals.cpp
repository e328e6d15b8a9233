// SPDX-License-Identifier: GPL-3.0-or-later
#include "terminationsignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler writes to the first end and the notifier reads from the second; -1 means the pair
// has not been made yet.
int g_pipe[2] = {-1, -1};

extern "C" void notifyTermination(int)
{
    const char byte = 1;
    // Only async-signal-safe calls here; the notifier does the rest.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[0], &byte, 1);
}

} // namespace

void onTerminationSignal(QObject *context, std::function<void()> onSignal)
{
    // The pair must exist before the handlers are installed. If it cannot be made, the signals
    // keep the handling they had.
    if (g_pipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0)
        return;

    auto *notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [onSignal = std::move(onSignal)] {
        char byte;
        // Takes one byte per activation; a byte left by another signal activates the notifier
        // again.
        [[maybe_unused]] const ssize_t read = ::read(g_pipe[1], &byte, 1);
        onSignal();
    });

    struct sigaction action = {};
    action.sa_handler = notifyTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}
