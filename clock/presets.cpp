// SPDX-License-Identifier: GPL-3.0-or-later
#include "presets.h"

#include "timingmethod.h"

namespace {

Preset sameTime(const char16_t *name, int minutes, int increment, DelayMode mode = DelayMode::Fischer)
{
    Preset p;
    p.name = QString::fromUtf16(name);
    p.time1 = p.time2 = StartingTime{static_cast<std::uint8_t>(minutes), 0};
    p.incrementSeconds = increment;
    p.control.delayMode = mode;
    // Each player gets the increment after their own moves: the press that
    // starts the game gives none.
    p.control.firstPressIncrement = false;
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
    classical.control.stageCount = 2;
    classical.control.stage1Moves = 40;
    classical.control.stage2Minutes = 30;
    list.push_back(classical);

    Preset armageddon = sameTime(u"Armagedón 5 contra 4", 5, 0);
    armageddon.time2 = StartingTime{4, 0};
    list.push_back(armageddon);

    list.push_back(sameTime(u"Relámpago 5, Bronstein 3 s", 5, 3, DelayMode::Bronstein));
    list.push_back(sameTime(u"Rápidas 25, retardo simple 5 s", 25, 5, DelayMode::SimpleDelay));

    // The timing methods' games follow.
    for (const MethodPreset &m : methodPresets()) {
        Preset p;
        p.name = m.name;
        p.time1 = m.time1;
        p.time2 = m.time2;
        p.method = m.method;
        list.push_back(p);
    }
    return list;
}

} // namespace

const std::vector<Preset> &presets()
{
    static const std::vector<Preset> list = makePresets();
    return list;
}
