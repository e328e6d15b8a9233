// SPDX-License-Identifier: GPL-3.0-or-later
#include "timecontrol.h"

#include "fieldcheck.h"

#include <QCoreApplication>

// Works out which stage a player is in and turns the texts of a time-control form into checked
// numbers. checkTimeControl copies the list choices first, then passes each text it needs through
// a FieldRule, which ties a field to its member, range and refusal message. The result gathers in
// one TimeControlCheck that the helpers fill by reference. The first refusal ends the check and
// leaves accepted false.
int stageOf(const TimeControl &control, int movesDone)
{
    // Below two stages the move counts are not consulted. With 40 moves in stage 1, 39 completed
    // moves still give stage 1 and 40 give stage 2.
    if (control.stageCount < 2 || movesDone < control.stage1Moves)
        return 1;
    // Two stages stop here whatever stage2Moves holds, since the second lasts to the end. With
    // three stages of 40 and 20 moves, 59 completed moves give stage 2 and 60 give stage 3.
    if (control.stageCount == 2 || movesDone < control.stage1Moves + control.stage2Moves)
        return 2;
    return 3;
}

namespace {

using FieldRule = ::FieldRule<TimeControlTexts, SetupField>;

const FieldRule kStage1Moves{SetupField::Stage1Moves, &TimeControlTexts::stage1Moves, 1, kMaxStageMoves,
                             QT_TRANSLATE_NOOP("Refusals", "Las jugadas de la etapa 1 deben estar entre 1 y %1.")};
const FieldRule kStage2Moves{SetupField::Stage2Moves, &TimeControlTexts::stage2Moves, 1, kMaxStageMoves,
                             QT_TRANSLATE_NOOP("Refusals", "Las jugadas de la etapa 2 deben estar entre 1 y %1.")};
const FieldRule kStage2Minutes{SetupField::Stage2Minutes, &TimeControlTexts::stage2Minutes, 0, kMaxStageMinutes,
                               QT_TRANSLATE_NOOP("Refusals", "Los minutos de la etapa 2 deben estar entre 0 y %1.")};
const FieldRule kStage3Minutes{SetupField::Stage3Minutes, &TimeControlTexts::stage3Minutes, 0, kMaxStageMinutes,
                               QT_TRANSLATE_NOOP("Refusals", "Los minutos de la etapa 3 deben estar entre 0 y %1.")};
const FieldRule kWarning1{SetupField::Warning1, &TimeControlTexts::warning1, 0, kMaxWarningSeconds,
                          QT_TRANSLATE_NOOP("Refusals", "El aviso de poco tiempo del jugador 1 debe estar entre 0 y %1 segundos.")};
const FieldRule kWarning2{SetupField::Warning2, &TimeControlTexts::warning2, 0, kMaxWarningSeconds,
                          QT_TRANSLATE_NOOP("Refusals", "El aviso de poco tiempo del jugador 2 debe estar entre 0 y %1 segundos.")};

// Reads one field into `value`; false (with the refusal filled in) when it is refused.
bool read(const TimeControlTexts &texts, const FieldRule &rule, int &value, TimeControlCheck &check)
{
    const std::optional<int> v = readField(texts, rule, check.refused, check.message);
    if (v)
        value = *v;
    return v.has_value();
}

// A warning field left empty keeps the automatic threshold.
bool readWarning(const TimeControlTexts &texts, const FieldRule &rule, int &value, TimeControlCheck &check)
{
    // Blank text is settled here and skips the range check, so it stays distinct from a typed 0,
    // which goes through read as a number.
    if ((texts.*rule.text).trimmed().isEmpty()) {
        value = kAutomaticWarning;
        return true;
    }
    return read(texts, rule, value, check);
}

} // namespace

TimeControlCheck checkTimeControl(const TimeControlTexts &texts)
{
    TimeControlCheck check;
    TimeControl &c = check.control;
    c.delayMode = texts.delayMode;
    c.incrementStart = texts.incrementStart;
    c.flagFall = texts.flagFall;
    c.stageCount = texts.stageCount;
    // Tested before any text is read, because the count decides which fields are read below.
    if (texts.stageCount < 1 || texts.stageCount > 3) {
        check.refused = SetupField::StageCount;
        check.message = QCoreApplication::translate("Refusals", "El control de tiempo tiene 1, 2 o 3 etapas.");
        return check;
    }
    // The short-circuits keep form order and stop at the first refusal, so the message belongs to
    // that field. Stage 2's moves matter only when a third stage follows it.
    if (texts.stageCount >= 2
        && (!read(texts, kStage1Moves, c.stage1Moves, check)
            || (texts.stageCount == 3 && !read(texts, kStage2Moves, c.stage2Moves, check))
            || !read(texts, kStage2Minutes, c.stage2Minutes, check)
            || (texts.stageCount == 3 && !read(texts, kStage3Minutes, c.stage3Minutes, check))))
        return check;
    if (!readWarning(texts, kWarning1, check.warning.seconds1, check)
        || !readWarning(texts, kWarning2, check.warning.seconds2, check))
        return check;
    check.warning.countMainTime = texts.countMainTime;
    check.accepted = true;
    return check;
}
