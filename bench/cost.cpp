// SPDX-License-Identifier: GPL-3.0-or-later
// Cost: the program as a child process on the current platform (offscreen or
// the display in DISPLAY): the time until its main window is shown, the CPU
// time and memory of the whole process while a clock runs, the time "Salir"
// takes to end it, and where the CPU time goes (the same process hidden,
// idle, and bare tick sources).
#include "commands.h"
#include "common.h"
#include "process.h"

#include <QJsonObject>

#include <cstdio>

#include <sys/wait.h>

using namespace Qt::StringLiterals;

int runCost(int seconds, const QString &out)
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM", u"xcb"_s);
    const std::optional<CostRun> main = costRun(u"program"_s, seconds);
    if (!main)
        return 1;
    std::printf("program (%s): window shown after %.1f ms (exposed %.1f ms); a running clock costs %.3f %% of one core "
                "(%.3f s CPU in %.2f s, %d hundredths counted); VmHWM %.1f MiB, VmRSS %.1f MiB; Salir to exit %.1f ms\n",
                qPrintable(platform), main->shownMs, main->exposedMs, main->percent(), main->cpu, main->wall, main->counted,
                main->hwm / 1024.0, main->rss / 1024.0, main->exitMs);

    // Where the cost goes: the same process without painting, without a
    // running clock, and a bare tick source.
    QJsonObject breakdown;
    std::printf("  cost breakdown (%% of one core):");
    for (const QString &mode : {u"program-hidden"_s, u"program-idle"_s, u"ticks-only"_s, u"qtimer-only"_s}) {
        if (const std::optional<CostRun> run = costRun(mode, seconds)) {
            breakdown[mode] = round3(run->percent());
            std::printf("  %s %.3f", qPrintable(mode), run->percent());
        }
    }
    std::printf("\n");
    std::fflush(stdout);
    writeJson(out, {
        {u"platform"_s, platform},
        {u"window_shown_ms"_s, round3(main->shownMs)},
        {u"window_exposed_ms"_s, round3(main->exposedMs)},
        {u"seconds"_s, round3(main->wall)},
        {u"cpu_seconds"_s, round3(main->cpu)},
        {u"cpu_percent_of_one_core"_s, round3(main->percent())},
        {u"hundredths_counted"_s, main->counted},
        {u"vm_hwm_mib"_s, round3(main->hwm / 1024.0)},
        {u"vm_rss_mib"_s, round3(main->rss / 1024.0)},
        {u"salir_to_exit_ms"_s, round3(main->exitMs)},
        {u"clean_exit"_s, main->cleanExit},
        {u"cpu_percent_breakdown"_s, breakdown},
    });
    return 0;
}

