// SPDX-License-Identifier: GPL-3.0-or-later
#include "timingmethodcheck.h"

#include "timecontrol.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

using Rule = FieldRule<TimingMethodTexts, SetupField>;

// A typed field and where its value goes.
struct FieldRead
{
    // The rule says which typed text to read and its limits. The pointer to member says which
    // field of TimingMethod receives the number, so one read() serves every field.
    Rule rule;
    int TimingMethod::*value;
};

// QT_TRANSLATE_NOOP only marks the sentence for the translators. The constant keeps the
// untranslated literal, so it can be built before any translator is installed.
const FieldRead kPeriods{{SetupField::Periods, &TimingMethodTexts::periods, 1, kMaxPeriods,
                          QT_TRANSLATE_NOOP("Refusals", "Los periodos del byo-yomi deben estar entre 1 y %1.")},
                         &TimingMethod::periods};
const FieldRead kPeriodSeconds{{SetupField::PeriodSeconds, &TimingMethodTexts::periodSeconds, 1, kMaxPeriodSeconds,
                                QT_TRANSLATE_NOOP("Refusals", "Los segundos de cada periodo deben estar entre 1 y %1.")},
                               &TimingMethod::periodSeconds};
const FieldRead kCanadianMoves{{SetupField::CanadianMoves, &TimingMethodTexts::canadianMoves, 1, kMaxStageMoves,
                                QT_TRANSLATE_NOOP("Refusals", "Las jugadas de cada periodo deben estar entre 1 y %1.")},
                               &TimingMethod::canadianMoves};
const FieldRead kCanadianMinutes{{SetupField::CanadianMinutes, &TimingMethodTexts::canadianMinutes, 1, kMaxStageMinutes,
                                  QT_TRANSLATE_NOOP("Refusals", "Los minutos de cada periodo deben estar entre 1 y %1.")},
                                 &TimingMethod::canadianMinutes};

const FieldRead kCapMinutes{{SetupField::CapMinutes, &TimingMethodTexts::capMinutes, 1, kMaxStageMinutes,
                             QT_TRANSLATE_NOOP("Refusals", "El tope del Fischer con tope debe estar entre 1 y %1 minutos.")},
                            &TimingMethod::capMinutes};

// Returns true when a number was stored in check.method. Otherwise the target field stays as it
// was, and the refusal is what readField() was given check.refused and check.message to fill in.
bool read(const TimingMethodTexts &texts, const FieldRead &field, TimingMethodCheck &check)
{
    const std::optional<int> v = readField(texts, field.rule, check.refused, check.message);
    if (v)
        check.method.*field.value = *v;
    return v.has_value();
}

} // namespace

// The checks run in a fixed order: overtime against stages, each stage's seconds, the cap, then
// the overtime's own fields. The first failure returns. Because accepted becomes true only at the
// end, a refused result may carry a partly filled method that must not be used.
TimingMethodCheck checkTimingMethod(const TimingMethodTexts &texts)
{
    TimingMethodCheck check;
    TimingMethod &m = check.method;
    m.stages = texts.stages;
    m.overtime = texts.overtime;
    // This count indexes arrays of three, so it is held to 1..3: 0 becomes 1 and 5 becomes 3.
    // m.stages keeps the count as given.
    const int stageCount = std::clamp(texts.stages.stageCount, 1, 3);

    if (texts.overtime != Overtime::None) {
        // All three modes are looked at here, not only those of the stages played, so a mode left
        // in stage 3 refuses an overtime even with one stage.
        const bool plain = stageCount == 1
            && std::all_of(texts.stageModes.begin(), texts.stageModes.end(),
                           [](DelayMode mode) { return mode == DelayMode::None; });
        if (!plain) {
            check.message = QCoreApplication::translate("Refusals", "El byo-yomi, el canadiense, el reloj de arena y la "
                                                                "cuenta hacia arriba se juegan sin etapas ni incremento.");
            check.refused = SetupField::Overtime;
            return check;
        }
    }
    for (int i = 0; i < stageCount; ++i) {
        // Text typed for a stage without a mode is never read, so it cannot cause a refusal.
        if (texts.stageModes[std::size_t(i)] == DelayMode::None)
            continue;
        // Zero is a valid answer here, and it passes the test below because that asks whether
        // there is a value, not what it is.
        const std::optional<int> seconds = integerIn(texts.stageSeconds[std::size_t(i)], 0, kMaxStageSeconds);
        if (!seconds) {
            check.message = QCoreApplication::translate("Refusals", "Los segundos de la etapa %1 deben estar entre 0 y %2.")
                                .arg(i + 1)
                                .arg(kMaxStageSeconds);
            // This needs the stage enumerators to be consecutive: i = 2 must land on the third
            // stage's field.
            check.refused = static_cast<SetupField>(int(SetupField::StageSeconds1) + i);
            return check;
        }
        m.stageTiming[std::size_t(i)] = {texts.stageModes[std::size_t(i)], *seconds};
    }
    // Only the stages played count, and one cap is read however many of them use it.
    const bool capped = std::any_of(texts.stageModes.begin(), texts.stageModes.begin() + stageCount,
                                    [](DelayMode mode) { return mode == DelayMode::CappedFischer; });
    if (capped && !read(texts, kCapMinutes, check))
        return check;
    // The || stops at the first refusal, so the second field is not read and cannot replace the
    // message of the first.
    if (texts.overtime == Overtime::ByoYomi
        && (!read(texts, kPeriods, check) || !read(texts, kPeriodSeconds, check)))
        return check;
    if (texts.overtime == Overtime::Canadian
        && (!read(texts, kCanadianMoves, check) || !read(texts, kCanadianMinutes, check)))
        return check;
    check.accepted = true;
    return check;
}
