// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey test's harness beside the shared window fixture: its seeded
// random choices and its own model of what the configuration's apply and a
// flag fall must do. The model is the test's, worked out from the clock's
// rules with the texts of tests/textmodel.h, never from the program's own
// functions.
#pragma once

#include "textmodel.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace monkey {

constexpr int kMaxMinutes = 255;
constexpr int kMaxSeconds = 59;
constexpr int kMaxTotalSeconds = kMaxMinutes * 60 + kMaxSeconds;

// Random choices that a seed replays exactly (QRandomGenerator's engine is
// the same on every platform).
class Random
{
public:
    explicit Random(std::uint64_t seed = 0)
    {
        const quint32 words[] = {quint32(seed), quint32(seed >> 32)};
        m_generator = QRandomGenerator(words, 2);
    }
    int below(int n) { return int(m_generator.bounded(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template<typename T, std::size_t N>
    const T &pick(const T (&items)[N]) { return items[below(int(N))]; }

private:
    QRandomGenerator m_generator;
};

// Minutes and seconds as the model reads them.
struct Time
{
    int minutes = 0, seconds = 0;
    friend bool operator==(const Time &a, const Time &b) { return a.minutes == b.minutes && a.seconds == b.seconds; }
};

// A starting time from its two texts: both integers, minutes 0..255,
// seconds 0..59.
inline std::optional<Time> startingTime(const QString &minutes, const QString &seconds)
{
    const std::optional<std::int32_t> m = textmodel::integer(minutes);
    const std::optional<std::int32_t> s = textmodel::integer(seconds);
    if (!m || !s || *m < 0 || *m > kMaxMinutes || *s < 0 || *s > kMaxSeconds)
        return std::nullopt;
    return Time{*m, *s};
}

// "El jugador 2 ha vencido" when player 1's flag fell, and the other way round.
inline QString winner(int fallenSide)
{
    return QStringLiteral("El jugador %1 ha vencido").arg(3 - fallenSide);
}

// What OK in the configuration window must do with what was typed.
struct Apply
{
    // The messages, in order, as the fixture records them ("info: ...",
    // "error: ..."); a kind alone ("info: ") when only the kind is pinned
    // here (the increment's texts are pinned by the configuration's tests).
    QStringList messages;
    bool applies = true;
    int increment = 0;
    bool incrementRefused = false;
    // The time fields afterwards, in the reading order minutes 1, minutes 2,
    // seconds 1, seconds 2 (a field read gets its leading zero).
    QString texts[4];
    Time time1, time2;
};

// The increment is read first (no integer: its error ends the apply;
// outside 0..49: an information, 0 instead, and the apply goes on), then the
// four times in the reading order (the first that is no integer ends the
// apply with its error; a single character below 10 gets a "0" in front),
// then the first time outside its range is refused with an error.
inline Apply expectApply(const QString &valor, const QString (&typed)[4])
{
    Apply a;
    for (int i = 0; i < 4; ++i)
        a.texts[i] = typed[i];
    const std::optional<std::int32_t> increment = textmodel::integer(valor);
    if (!increment) {
        a.messages << QStringLiteral("error: ") + textmodel::conversionError(valor) + QLatin1Char('.');
        a.applies = false;
        return a;
    }
    a.increment = *increment;
    if (a.increment >= 50 || a.increment < 0) {
        a.messages << QStringLiteral("info: ");
        a.increment = 0;
        a.incrementRefused = true;
    }
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const std::optional<std::int32_t> v = textmodel::integer(typed[i]);
        if (!v) {
            a.messages << QStringLiteral("error: ") + textmodel::conversionError(typed[i]) + QLatin1Char('.');
            a.applies = false;
            return a;
        }
        values[i] = *v;
        if (*v < 10 && typed[i].size() < 2)
            a.texts[i] = QLatin1Char('0') + typed[i];
    }
    const int highest[4] = {kMaxMinutes, kMaxMinutes, kMaxSeconds, kMaxSeconds};
    const char *const what[4] = {"minutos", "minutos", "segundos", "segundos"};
    for (int i = 0; i < 4; ++i) {
        if (values[i] < 0 || values[i] > highest[i]) {
            a.messages << QStringLiteral("error: Los %1 del jugador %2 deben estar entre 0 y %3.")
                              .arg(QLatin1String(what[i]))
                              .arg(i % 2 + 1)
                              .arg(highest[i]);
            a.applies = false;
            return a;
        }
    }
    a.time1 = {values[0], values[2]};
    a.time2 = {values[1], values[3]};
    return a;
}

// ---- the time control ----------------------------------------------------

// What the configuration's time control fields hold, as typed.
struct ControlTexts
{
    int mode = 0; // 0 Fischer, 1 Bronstein, 2 simple delay: the list's order
    bool stages = false, rest = true;
    QString moves1, moves2, minutes2, minutes3, warning1, warning2;
};

// The time control as the monkey understands it.
struct Control
{
    int mode = 0;
    int stageCount = 1;
    int moves1 = 0, moves2 = 0, minutes2 = 0, minutes3 = 0;

    // The stage of a player who has completed m moves.
    int stage(int m) const
    {
        if (stageCount < 2 || m < moves1)
            return 1;
        return stageCount == 2 || m < moves1 + moves2 ? 2 : 3;
    }
    // The minutes a player gets on completing move number m.
    int minutesOnMove(int m) const
    {
        if (stageCount >= 2 && m == moves1)
            return minutes2;
        if (stageCount == 3 && m == moves1 + moves2)
            return minutes3;
        return 0;
    }
};

// Once the times are accepted, the fields the chosen stages use are read in
// the order stage 1 moves, stage 2 moves (three stages), stage 2 minutes,
// stage 3 minutes (three stages), then the two warnings (empty or blanks =
// automatic); the first that is no integer or out of range refuses the
// apply (moves 1..255, minutes 0..255, warning seconds 0..600).
inline std::optional<Control> expectControl(const ControlTexts &t)
{
    Control c;
    c.mode = t.mode;
    c.stageCount = !t.stages ? 1 : t.rest ? 2 : 3;
    const auto in = [](const QString &text, int low, int high, int &value) {
        const std::optional<std::int32_t> v = textmodel::integer(text);
        if (!v || *v < low || *v > high)
            return false;
        value = *v;
        return true;
    };
    if (c.stageCount >= 2
        && (!in(t.moves1, 1, 255, c.moves1) || (c.stageCount == 3 && !in(t.moves2, 1, 255, c.moves2))
            || !in(t.minutes2, 0, 255, c.minutes2) || (c.stageCount == 3 && !in(t.minutes3, 0, 255, c.minutes3))))
        return std::nullopt;
    int warning = 0;
    for (const QString &w : {t.warning1, t.warning2}) {
        if (!w.trimmed().isEmpty() && !in(w, 0, 600, warning))
            return std::nullopt;
    }
    return c;
}

// "Jugadas: 12 · 11", with stages " · Etapa: 1 · 2".
inline QString movesLine(const Control &c, const int (&moves)[3])
{
    QString text = QStringLiteral("Jugadas: %1 · %2").arg(moves[1]).arg(moves[2]);
    if (c.stageCount > 1)
        text += QStringLiteral(" · Etapa: %1 · %2").arg(c.stage(moves[1])).arg(c.stage(moves[2]));
    return text;
}

// What OK in the adjustment window must do with the six texts, in the order
// minutes 1, seconds 1, moves 1, minutes 2, seconds 2, moves 2: the first
// that is no integer or out of range (minutes 0..255, seconds 0..59, moves
// 0..999) is refused with an error naming it; else all are applied.
struct Adjust
{
    QString message; // "error: ..." when refused, else empty
    int refused = -1;
    Time time1, time2;
    int moves1 = 0, moves2 = 0;
};

inline Adjust expectAdjust(const QString (&typed)[6])
{
    static const int highest[3] = {kMaxMinutes, kMaxSeconds, 999};
    static const char *const what[3] = {"Los minutos", "Los segundos", "Las jugadas"};
    Adjust a;
    int values[6] = {};
    for (int i = 0; i < 6; ++i) {
        const std::optional<std::int32_t> v = textmodel::integer(typed[i]);
        if (!v || *v < 0 || *v > highest[i % 3]) {
            a.refused = i;
            a.message = QStringLiteral("error: %1 del jugador %2 deben estar entre 0 y %3.")
                            .arg(QLatin1String(what[i % 3]))
                            .arg(i / 3 + 1)
                            .arg(highest[i % 3]);
            return a;
        }
        values[i] = *v;
    }
    a.time1 = {values[0], values[1]};
    a.moves1 = values[2];
    a.time2 = {values[3], values[4]};
    a.moves2 = values[5];
    return a;
}

} // namespace monkey
