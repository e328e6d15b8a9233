// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets.h"

namespace {

Preset sameTime(const char16_t *name, int minutes, int increment, DelayMode mode = DelayMode::Fischer)
{
    Preset p;
    p.name = QString::fromUtf16(name);
    Setup &s = p.setup;
    s.time1 = s.time2 = StartingTime{static_cast<std::uint8_t>(minutes), 0};
    s.increment = increment;
    s.incrementOn = increment > 0;
    s.control.delayMode = mode;
    // Each player gets the increment after their own moves: the press that
    // starts the game gives none.
    s.control.firstPressIncrement = false;
    return p;
}

Preset withMethod(const char16_t *name, int minutes, Overtime overtime)
{
    Preset p;
    p.name = QString::fromUtf16(name);
    p.setup.time1 = p.setup.time2 = StartingTime{static_cast<std::uint8_t>(minutes), 0};
    p.setup.method.overtime = overtime;
    return p;
}

std::vector<Preset> makePresets()
{
    std::vector<Preset> list{
        sameTime(u"Bala 1+0", 1, 0),
        sameTime(u"Relámpago 3+2", 3, 2),
        sameTime(u"Relámpago 5+3", 5, 3),
        sameTime(u"Rápidas 10+5", 10, 5),
        sameTime(u"Rápidas 15+10", 15, 10),
    };

    Preset classical = sameTime(u"Clásicas 90/40 + 30, +30 s", 90, 30);
    classical.setup.control.stageCount = 2;
    classical.setup.control.stage1Moves = 40;
    classical.setup.control.stage2Minutes = 30;
    list.push_back(classical);

    Preset armageddon = sameTime(u"Armagedón 5 contra 4", 5, 0);
    armageddon.setup.time2 = StartingTime{4, 0};
    list.push_back(armageddon);

    list.push_back(sameTime(u"Relámpago 5, Bronstein 3 s", 5, 3, DelayMode::Bronstein));
    list.push_back(sameTime(u"Rápidas 25, retardo simple 5 s", 25, 5, DelayMode::SimpleDelay));

    // The timing methods' games follow.
    Preset byoYomi = withMethod(u"Go: 30 min + byo-yomi 5×30 s", 30, Overtime::ByoYomi);
    byoYomi.setup.method.periods = 5;
    byoYomi.setup.method.periodSeconds = 30;
    Preset canadian = withMethod(u"Go: 20 min + canadiense 25 jugadas en 5 min", 20, Overtime::Canadian);
    canadian.setup.method.canadianMoves = 25;
    canadian.setup.method.canadianMinutes = 5;
    list.push_back(byoYomi);
    list.push_back(canadian);
    list.push_back(withMethod(u"Reloj de arena 1 min", 1, Overtime::Hourglass));
    list.push_back(withMethod(u"Sin límite (cuenta hacia arriba)", 0, Overtime::CountUp));
    return list;
}

} // namespace

const std::vector<Preset> &presets()
{
    static const std::vector<Preset> list = makePresets();
    return list;
}
