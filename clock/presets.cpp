// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets.h"

#include <QCoreApplication>

namespace {

// A name as the menu shows it, from the catalogue.
QString shownName(const char *name)
{
    // The context "Presets" must match the one given to QT_TRANSLATE_NOOP below, or the lookup
    // finds nothing and returns the source text.
    return QCoreApplication::translate("Presets", name);
}

// Both players get the same whole minutes. The seconds in increment serve as increment or as
// delay, depending on mode, and 0 leaves the switch off.
Preset sameTime(const char *name, int minutes, int increment, DelayMode mode = DelayMode::Fischer)
{
    Preset p;
    p.name = shownName(name);
    Setup &s = p.setup;
    s.time1 = s.time2 = StartingTime{static_cast<std::uint8_t>(minutes), 0};
    s.increment = increment;
    s.incrementOn = increment > 0;
    s.control.delayMode = mode;
    // The increment as FIDE counts it: both clocks start with it, each
    // completed move adds it, the press that starts the game gives none.
    s.control.incrementStart = IncrementStart::BeforeEachMove;
    return p;
}

// Leaves the increment and the time control at Setup's defaults; a method with fields of its own
// gets them from the caller, on the returned copy.
Preset withMethod(const char *name, int minutes, Overtime overtime)
{
    Preset p;
    p.name = shownName(name);
    p.setup.time1 = p.setup.time2 = StartingTime{static_cast<std::uint8_t>(minutes), 0};
    p.setup.method.overtime = overtime;
    return p;
}

std::vector<Preset> makePresets()
{
    std::vector<Preset> list{
        sameTime(QT_TRANSLATE_NOOP("Presets", "Bala 1+0"), 1, 0),
        sameTime(QT_TRANSLATE_NOOP("Presets", "Relámpago 3+2"), 3, 2),
        sameTime(QT_TRANSLATE_NOOP("Presets", "Relámpago 5+3"), 5, 3),
        sameTime(QT_TRANSLATE_NOOP("Presets", "Rápidas 10+5"), 10, 5),
        sameTime(QT_TRANSLATE_NOOP("Presets", "Rápidas 15+10"), 15, 10),
    };

    // Both start with 90 minutes; 40 moves make up the first stage and the second brings 30
    // minutes more, while the 30 s increment comes from sameTime().
    Preset classical = sameTime(QT_TRANSLATE_NOOP("Presets", "Clásicas 90/40 + 30, +30 s"), 90, 30);
    classical.setup.control.stageCount = 2;
    classical.setup.control.stage1Moves = 40;
    classical.setup.control.stage2Minutes = 30;
    list.push_back(classical);

    Preset armageddon = sameTime(QT_TRANSLATE_NOOP("Presets", "Armagedón 5 contra 4"), 5, 0);
    // Replaces player 2's time alone, which gives 5 minutes against 4.
    armageddon.setup.time2 = StartingTime{4, 0};
    list.push_back(armageddon);

    list.push_back(sameTime(QT_TRANSLATE_NOOP("Presets", "Relámpago 5, Bronstein 3 s"), 5, 3, DelayMode::Bronstein));
    list.push_back(sameTime(QT_TRANSLATE_NOOP("Presets", "Rápidas 25, retardo simple 5 s"), 25, 5, DelayMode::SimpleDelay));

    // The timing methods' games follow.
    Preset byoYomi = withMethod(QT_TRANSLATE_NOOP("Presets", "Go: 30 min + byo-yomi 5×30 s"), 30, Overtime::ByoYomi);
    byoYomi.setup.method.periods = 5;
    byoYomi.setup.method.periodSeconds = 30;
    Preset canadian = withMethod(QT_TRANSLATE_NOOP("Presets", "Go: 20 min + canadiense 25 jugadas en 5 min"), 20, Overtime::Canadian);
    canadian.setup.method.canadianMoves = 25;
    canadian.setup.method.canadianMinutes = 5;
    list.push_back(byoYomi);
    list.push_back(canadian);
    list.push_back(withMethod(QT_TRANSLATE_NOOP("Presets", "Reloj de arena 1 min"), 1, Overtime::Hourglass));
    list.push_back(withMethod(QT_TRANSLATE_NOOP("Presets", "Sin límite (cuenta hacia arriba)"), 0, Overtime::CountUp));

    // Fischer with a cap, as Go plays it: the stage's own mode.
    Preset capped = withMethod(QT_TRANSLATE_NOOP("Presets", "Go: 10 min + 15 s, tope 10 min"), 10, Overtime::None);
    // Index 0 is the first stage. The 15 seconds belong to the stage's mode, so setup.increment
    // stays untouched.
    capped.setup.method.stageTiming[0] = {DelayMode::CappedFischer, 15};
    capped.setup.method.capMinutes = 10;
    // withMethod() does not set this, unlike sameTime(), so it is set here.
    capped.setup.control.incrementStart = IncrementStart::BeforeEachMove;
    list.push_back(capped);
    return list;
}

} // namespace

const std::vector<Preset> &Preset::readyMade()
{
    // Built once, on the first call, with the names translated at that moment: a translator
    // installed later does not change them.
    static const std::vector<Preset> list = makePresets();
    return list;
}
