// SPDX-License-Identifier: GPL-3.0-or-later
// Report: merges the result files of the other commands into one, prints the
// figures against their targets, and says which are met.
#include "commands.h"
#include "common.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

// Merges the result files into one JSON object, looks up each figure in it by a dotted path, holds
// it against an upper limit, prints the table and writes the merged object with the verdicts
// added. A figure that is not found gets no row, so "all_targets_met" speaks only for the rows
// present and is true when there are none. Rows marked "(reference)" are printed but not judged.
// The return value is 0 also when a target is missed; the verdict is in the table and the written
// file.
int runReport(const QStringList &files, const QString &out)
{
    QJsonObject all;
    for (const QString &path : files) {
        QFile file(path);
        // A file that cannot be opened is passed over, and its figures drop out of the table.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The file's name becomes the first part of the paths below: "results/cost.json" is stored
        // as "cost", where "cost.vm_hwm_mib" finds it. A later file with the same base name
        // replaces the earlier one.
        const QString key = QFileInfo(path).completeBaseName();
        // Text that does not parse as a JSON object gives an empty object, so its figures count as
        // not found.
        all[key] = QJsonDocument::fromJson(file.readAll()).object();
    }

    // One row of the table. The limit is kept as the text to print, since met is settled when the
    // row is added.
    struct Target
    {
        QString what;
        double value;
        QString unit;
        QString limit;
        bool met;
    };
    std::vector<Target> targets;
    // Goes down one object per part of the path: "serial.idle.wrong_switches" opens "serial", then
    // "idle", then reads "wrong_switches". A part that is absent, or a step into something that is
    // not an object, gives nothing, which keeps a missing figure apart from a measured 0.
    const auto get = [&](const QString &path) -> std::optional<double> {
        QJsonValue v = all;
        for (const QString &part : path.split(u'.')) {
            if (!v.isObject() || !v.toObject().contains(part))
                return std::nullopt;
            v = v.toObject().value(part);
        }
        return v.toDouble();
    };
    // The comparison is strictly less than, so a target that includes its bound passes a limit
    // slightly above it: with 10.0001, an error of 10 is met and 10.001 is not. With absolute set,
    // -12 is judged as 12 but still printed as -12.
    const auto add = [&](const QString &what, const QString &path, const QString &unit, double limit, bool absolute, const QString &limitText) {
        if (const std::optional<double> v = get(path))
            targets.push_back({what, *v, unit, limitText, (absolute ? std::abs(*v) : *v) < limit});
    };
    // The run's name serves both as the file's base name and as the start of the path, giving
    // "timekeeping_idle.threaded_timer.error_ms" for the first row.
    for (const QString &run : {QStringLiteral("timekeeping_idle"), QStringLiteral("timekeeping_loaded")}) {
        const QString label = run == QStringLiteral("timekeeping_idle") ? QStringLiteral("idle") : QStringLiteral("loaded");
        add(u"counted time error, %1"_s.arg(label), run + u".threaded_timer.error_ms"_s, u"ms"_s, 10.0001, true, u"|e| <= 10"_s);
        // It is the text "(reference)" that exempts a row from judgement; 1e300 only fills the
        // limit's place.
        add(u"counted time error, naive design, %1"_s.arg(label), run + u".naive_sleep_after_handler.error_ms"_s, u"ms"_s, 1e300, true, u"(reference)"_s);
    }
    add(u"game of 400 presses: worst player's error"_s, u"game.phase_kept.worst_error_ms"_s, u"ms"_s, 10.0001, true, u"|e| <= 10"_s);
    add(u"the same game, journal on: worst player's error"_s, u"game.phase_kept_journal_on.worst_error_ms"_s, u"ms"_s, 10.0001, true, u"|e| <= 10"_s);
    add(u"journal: main thread per press, p99"_s, u"journal.main_thread_ms.p99"_s, u"ms"_s, 1e300, false, u"(reference)"_s);
    add(u"journal: writer thread per press, p99"_s, u"journal.writer_thread_ms.p99"_s, u"ms"_s, 1e300, false, u"(reference)"_s);
    add(u"the same, schedule restarted at each press"_s, u"game.restarted_at_each_press.worst_error_ms"_s, u"ms"_s, 1e300, true, u"(reference)"_s);
    // Here the bound itself is excluded, so the limit is the plain number: a p99 of exactly 3 ms
    // is not met.
    add(u"tick lateness p99, idle"_s, u"timekeeping_idle.threaded_timer.lateness_ms.p99"_s, u"ms"_s, 3, false, u"< 3"_s);
    // What a running clock costs is only a figure offscreen, where nothing
    // reaches a screen; on a display it is held against a bare 60 Hz label
    // measured in the same run.
    add(u"CPU while a clock runs (offscreen)"_s, u"cost.cpu_percent_of_one_core"_s, u"% of a core"_s, 1e300, false, u"(reference)"_s);
    add(u"resident memory VmHWM (offscreen)"_s, u"cost.vm_hwm_mib"_s, u"MiB"_s, 60, false, u"< 60"_s);
    add(u"start to window shown (offscreen)"_s, u"cost.window_shown_ms"_s, u"ms"_s, 300, false, u"< 300"_s);
    add(u"running clock on Xvfb, with the X server"_s, u"display.clock_percent_median"_s, u"% of a core"_s, 1e300, false, u"(reference)"_s);
    add(u"bare 60 Hz label on Xvfb, with the X server"_s, u"display.reference_percent_median"_s, u"% of a core"_s, 1e300, false, u"(reference)"_s);
    // The ratio is read as recorded, not worked out from the two medians above. It has no unit,
    // hence the empty string.
    add(u"clock / bare label on Xvfb, median ratio"_s, u"display.ratio_median"_s, QString(), 0.8000001, false, u"<= 0.8"_s);
    // "Centésimas → Nunca": woken when a shown digit changes, not each frame.
    add(u"clock, hundredths never shown / bare label"_s, u"display.no_hundredths_ratio_median"_s, QString(), 0.1000001, false, u"<= 0.1"_s);
    add(u"the same: window wake-ups per second"_s, u"display.wakes_per_second_median.no_hundredths_window"_s, u"/ s"_s, 1e300, false, u"(reference)"_s);
    add(u"hundredths shown: window wake-ups per second"_s, u"display.wakes_per_second_median.clock_window"_s, u"/ s"_s, 1e300, false, u"(reference)"_s);
    // Judged with its sign, so memory that shrank meets the target.
    add(u"soak: resident memory growth"_s, u"soak.rss_growth_mib"_s, u"MiB"_s, 1.0000001, false, u"<= 1"_s);
    // For a count that must be 0, a limit of 0.5 lets 0 pass and stops 1.
    add(u"soak: ticks lost"_s, u"soak.ticks_lost"_s, QString(), 0.5, false, u"0"_s);
    // An external button's byte on a virtual serial port to the clocks switched.
    add(u"external button to clocks switched p99, idle"_s, u"serial.idle.latency_ms.p99"_s, u"ms"_s, 5.0000001, false, u"<= 5"_s);
    add(u"external button p99, 10000 noise bytes/s"_s, u"serial.noise_10000_bytes_per_s.latency_ms.p99"_s, u"ms"_s, 5.0000001, false, u"<= 5"_s);
    add(u"external button p99, both cores busy"_s, u"serial.both_cores_busy.latency_ms.p99"_s, u"ms"_s, 1e300, false, u"(reference)"_s);
    add(u"external button presses that switched wrongly"_s, u"serial.idle.wrong_switches"_s, QString(), 0.5, false, u"0"_s);
    // A move button acts when it goes down; a key on the key going down.
    add(u"live feed, 200 viewers: press to viewer p99"_s, u"feed.press_to_viewer_ms.p99"_s, u"ms"_s, 1e300, false, u"(reference)"_s);
    add(u"live feed, 200 viewers: counted time error"_s, u"feed.counted_error_ms"_s, u"ms"_s, 1e300, true, u"(reference)"_s);
    add(u"live feed, 200 viewers: memory growth"_s, u"feed.rss_growth_kib"_s, u"KiB"_s, 1e300, false, u"(reference)"_s);
    // "button" and "key" are the names runPress reports under, and have to stay the same in both
    // places.
    add(u"move button press to the other clock running p99"_s, u"press.button.latency_ms.p99"_s, u"ms"_s, 5.0000001, false, u"<= 5"_s);
    add(u"player's key to the other clock running p99"_s, u"press.key.latency_ms.p99"_s, u"ms"_s, 5.0000001, false, u"<= 5"_s);
    // Over the 2 x N starts of the leaving runs (offscreen).
    add(u"start to window shown, median of the leave runs"_s, u"leaving.salir.window_shown_ms.p50"_s, u"ms"_s, 300, false, u"< 300"_s);
    add(u"start to window shown, worst of the leave runs"_s, u"leaving.salir.window_shown_ms.max"_s, u"ms"_s, 1e300, false, u"(reference)"_s);
    add(u"Salir to exit, median of the runs"_s, u"leaving.salir.exit_ms.p50"_s, u"ms"_s, 1e300, false, u"(reference)"_s);
    // The worst run is judged here, not the median, so a single exit of 100 ms or more misses the
    // target.
    add(u"Salir to exit, worst of the runs"_s, u"leaving.salir.exit_ms.max"_s, u"ms"_s, 100, false, u"< 100"_s);
    add(u"Salir: hangs"_s, u"leaving.salir.hangs"_s, QString(), 0.5, false, u"0"_s);
    add(u"Salir: unclean exits or failed starts"_s, u"leaving.salir.unclean_exits"_s, QString(), 0.5, false, u"0"_s);
    add(u"SIGTERM to exit, median of the runs"_s, u"leaving.sigterm.exit_ms.p50"_s, u"ms"_s, 1e300, false, u"(reference)"_s);
    add(u"SIGTERM to exit, worst of the runs"_s, u"leaving.sigterm.exit_ms.max"_s, u"ms"_s, 1e300, false, u"(reference)"_s);
    add(u"SIGTERM: hangs"_s, u"leaving.sigterm.hangs"_s, QString(), 0.5, false, u"0"_s);
    add(u"SIGTERM: unclean exits or failed starts"_s, u"leaving.sigterm.unclean_exits"_s, QString(), 0.5, false, u"0"_s);

    std::printf("\n%-44s %12s %-12s %-12s %s\n", "figure", "measured", "unit", "target", "");
    QJsonArray checks;
    bool allMet = true;
    for (const Target &t : targets) {
        // Compared as text, so the rows above must spell it exactly like this to stay out of the
        // verdict.
        const bool reference = t.limit == QStringLiteral("(reference)");
        // The value is rounded to three decimals for print only: 5.0004 ms against "<= 5" shows as
        // 5.000 and still reads "NOT MET".
        std::printf("%-44s %12.3f %-12s %-12s %s\n", qPrintable(t.what), t.value, qPrintable(t.unit), qPrintable(t.limit),
                    reference ? "" : t.met ? "met" : "NOT MET");
        if (!reference) {
            allMet = allMet && t.met;
            checks.append(QJsonObject{{QStringLiteral("figure"), t.what}, {QStringLiteral("value"), t.value},
                                      {QStringLiteral("target"), t.limit}, {QStringLiteral("met"), t.met}});
        }
    }
    // Added after the lookups, beside the files' own objects; a result file with the base name
    // "targets" would be overwritten here.
    all[QStringLiteral("targets")] = checks;
    all[QStringLiteral("all_targets_met")] = allMet;
    writeJson(out, all);
    return 0;
}

