// SPDX-License-Identifier: GPL-3.0-or-later
#include "announcer.h"

#include "game.h"
#include "timecontrol.h"

#include <algorithm>

namespace {

// A whole second of the clock is reached by the tick that takes the time
// from above it to it or below: from `before` to `now`.
bool reached(int seconds, int before, int now)
{
    const int at = seconds * 100;
    // The test is half open: now may equal the mark, before must lie above it. For 10 s the mark
    // is 1000, so a tick from 1001 to 1000 reaches it and the next one, from 1000 to 999, does
    // not.
    return now <= at && at < before;
}

} // namespace

bool Announcements::operator==(const Announcements &o) const
{
    // Compared field by field, and operator!= is built on this, so a new setting has to be added
    // here or two differing sets count as equal.
    return on == o.on && phrasing == o.phrasing && whom == o.whom && moments == o.moments
        && momentSeconds == o.momentSeconds && repeatMinutes == o.repeatMinutes && count == o.count
        && countSeconds == o.countSeconds && overtime == o.overtime && stages == o.stages && flag == o.flag
        && startAndPause == o.startAndPause;
}

MomentSchedule defaultMoments(int startingSeconds)
{
    // The limit itself belongs to the longer games: 9:59 (599 s) gets the one-minute repeat, 10:00
    // (600 s) the five-minute one.
    if (startingSeconds < 10 * 60)
        return {{45, 30, 15}, 1};
    return {{60, 45, 30, 15}, 5};
}

Announcer::Announcer(const Game &game, QObject *parent)
    : QObject(parent)
    , m_game(game)
{
    connect(&game, &Game::clockChanged, this, &Announcer::clockChanged);
    connect(&game, &Game::runningChanged, this, &Announcer::runningChanged);
    // The state travels as an int because the header only forward-declares Game and so cannot name
    // its nested RunState; runStateChanged casts it back.
    connect(&game, &Game::runStateChanged, this, [this](Game::RunState state) { runStateChanged(int(state)); });
    connect(&game, &Game::progressChanged, this, &Announcer::progressChanged);
    connect(&game, &Game::periodUsedUp, this, &Announcer::periodUsedUp);
    connect(&game, &Game::flagFell, this, &Announcer::flagFell);
    connect(&game, &Game::gameSetUp, this, &Announcer::resetStartingPoints);
    m_runState = int(game.runState());
    // Takes the present figures as known. Without it m_moves would stay 0, and a game already
    // under way would seem to have just made its moves at the first progressChanged.
    resetStartingPoints();
}

void Announcer::setAnnouncements(const Announcements &announcements)
{
    m_settings = announcements;
}

void Announcer::announce(const QString &text, bool interrupt)
{
    // The single place that emits say(), so the main switch is tested here for all signal
    // handlers. They still update their stored figures while it is off, so switching it on later
    // brings up nothing old.
    if (m_settings.on && !text.isEmpty())
        Q_EMIT say(text, interrupt);
}

// Where each clock stands, the overtime, the moves and the stage, taken as
// they are: nothing said.
void Announcer::resetStartingPoints()
{
    const int stageCount = m_game.setupInForce().control.stageCount;
    for (int n = 1; n <= 2; ++n) {
        const std::size_t i = std::size_t(n - 1);
        m_last[i] = m_game.hundredthsLeft(n);
        m_inPeriod[i] = m_game.inPeriod(n);
        m_movesLeft[i] = m_game.overtimeLeft(n);
        m_moves[i] = m_game.movesDone(n);
        m_stage[i] = stageCount > 1 ? stageOf(m_game.setupInForce().control, m_moves[i]) : 1;
    }
}

MomentSchedule Announcer::schedule(int n) const
{
    const Setup setup = m_game.setupInForce();
    const StartingTime start = n == 1 ? setup.time1 : setup.time2;
    // Built from the player's starting time, not the time left, so the pattern holds through the
    // game. With unequal times each player has an own schedule: 10 minutes against 5 repeats every
    // five minutes and every minute.
    MomentSchedule moments = defaultMoments(start.minutos * 60 + start.segundos);
    if (!m_settings.momentSeconds.isEmpty())
        moments.seconds = m_settings.momentSeconds;
    // Zero passes this test on purpose: it replaces the default repeat and so turns it off, while
    // a negative value leaves the default.
    if (m_settings.repeatMinutes >= 0)
        moments.repeatMinutes = m_settings.repeatMinutes;
    return moments;
}

void Announcer::clockChanged(int n)
{
    const std::size_t i = std::size_t(n - 1);
    const int before = m_last[i];
    const int now = m_game.hundredthsLeft(n);
    // Stored before any of the returns below, so the next call measures from this reading even
    // when nothing is said now.
    m_last[i] = now;
    // A real tick needs this clock to be the running one and its time to have fallen. An increment
    // raises it, say from 500 to 800, which fails now < before and only moves the starting point.
    const bool ticked = m_game.runningSide() == n && now < before && m_game.overtime() != Overtime::CountUp;
    // The overtime's start: a period clock now shows the period.
    if (!m_inPeriod[i] && m_game.inPeriod(n)) {
        // Marked before the setting is looked at, so one entry into overtime is handled once,
        // spoken or not. The moves left are taken along so that progressChanged compares with this
        // period and not with an older figure.
        m_inPeriod[i] = true;
        m_movesLeft[i] = m_game.overtimeLeft(n);
        if (m_settings.overtime && m_game.runningSide() == n) {
            const Setup setup = m_game.setupInForce();
            if (m_game.overtime() == Overtime::ByoYomi)
                announce(tr("%1: byo-yomi, %2 de %3")
                             .arg(m_game.playerName(n), spokenPeriods(m_game.overtimeLeft(n)),
                                  spokenTime(setup.method.periodSeconds * 100)));
            else
                announce(tr("%1: periodo canadiense, %2 en %3")
                             .arg(m_game.playerName(n), spokenMoves(m_game.overtimeLeft(n)),
                                  spokenMinutes(setup.method.canadianMinutes)));
            // Ends the call so that the same tick does not also say a moment.
            return;
        }
    } else if (!m_game.inPeriod(n)) {
        // Back in main time, for instance after an undo, the mark is cleared, and a later entry
        // into overtime is announced again.
        m_inPeriod[i] = false;
    }
    if (!ticked || !m_settings.on)
        return;
    if (m_settings.count && now < m_settings.countSeconds * 100 + 100) {
        // Runs from the highest second down and stops at the first hit, so a tick says one number
        // at most. It ends at 1: zero is left to the flag.
        for (int s = m_settings.countSeconds; s >= 1; --s) {
            if (reached(s, before, now)) {
                announce(numberWords(s), true);
                return;
            }
        }
        // Below the top of the count, moments and repeats stay silent even on ticks without a
        // number. With a count of 10, a set moment at 5 s is heard as the counted number, not as a
        // phrase.
        if (now < m_settings.countSeconds * 100)
            return; // the count has the last seconds
    }
    if (!m_settings.moments)
        return;
    const MomentSchedule moments = schedule(n);
    // Entries of 0 or less are ignored; a moment at zero would fall together with the flag.
    const bool atMoment = std::any_of(moments.seconds.cbegin(), moments.seconds.cend(),
                                      [&](int s) { return s > 0 && reached(s, before, now); });
    bool atRepeat = false;
    if (moments.repeatMinutes > 0) {
        // The first multiple of the repeat at or above the time now.
        const int step = moments.repeatMinutes * 60 * 100;
        // Rounds up to whole steps, then turns hundredths into seconds. With a five-minute repeat
        // the step is 30000: now = 29990 gives 1 step, 300 s, reached if the tick began above
        // 30000. The lower bound of 1 matters at now = 0, where the division gives 0 and zero
        // itself would count as a multiple.
        const int multiple = std::max(1, (now + step - 1) / step) * step / 100;
        atRepeat = reached(multiple, before, now);
    }
    // Joined by "or", so a time that is both, such as 1:00 with a one-minute repeat, is said once.
    if (atMoment || atRepeat)
        announce(momentPhrase(n));
}

void Announcer::runningChanged(int /*side*/)
{
    // Both clocks are read again whichever side starts or stops, so a change of time made around a
    // press or pause is not measured later as part of a tick.
    for (int n = 1; n <= 2; ++n)
        m_last[std::size_t(n - 1)] = m_game.hundredthsLeft(n);
}

void Announcer::runStateChanged(int state)
{
    const auto now = Game::RunState(state);
    const auto was = Game::RunState(m_runState);
    // Stored before the setting is checked; otherwise, once the setting is turned on, the next
    // change would be compared with an outdated state. Changes not listed below pass in silence.
    m_runState = state;
    if (!m_settings.startAndPause)
        return;
    if (was == Game::RunState::NotStarted && now == Game::RunState::Running)
        announce(m_settings.phrasing == Phrasing::Long ? tr("Empieza la partida") : tr("Empieza"));
    else if (was == Game::RunState::Running && now == Game::RunState::Paused)
        announce(tr("Pausa"));
    else if (was == Game::RunState::Paused && now == Game::RunState::Running)
        announce(m_settings.phrasing == Phrasing::Long ? tr("Sigue la partida") : tr("Sigue"));
}

// A Canadian period started afresh, a stage reached: both come with a move.
void Announcer::progressChanged()
{
    for (int n = 1; n <= 2; ++n) {
        const std::size_t i = std::size_t(n - 1);
        const int moves = m_game.movesDone(n);
        if (moves == m_moves[i])
            continue;
        // An undo lowers the count: nothing is said, but the lower figures are stored, so playing
        // the move again can announce its stage or period again.
        bool moved = moves > m_moves[i];
        m_moves[i] = moves;
        const int movesLeft = m_game.overtimeLeft(n);
        // Within a period the moves left go down, so a rise, say from 1 to 10, means a fresh one.
        // m_inPeriod must already be set, which leaves the first period to clockChanged.
        const bool newPeriod = m_game.overtime() == Overtime::Canadian && m_game.inPeriod(n) && m_inPeriod[i]
            && movesLeft > m_movesLeft[i];
        m_movesLeft[i] = movesLeft;
        // A game taken up again brings its moves along: nothing happened.
        moved = moved && m_game.runningSide() != 0;
        if (moved && newPeriod && m_settings.overtime)
            announce(tr("%1: nuevo periodo, %2 en %3")
                         .arg(m_game.playerName(n), spokenMoves(movesLeft),
                              spokenMinutes(m_game.setupInForce().method.canadianMinutes)));
        const TimeControl control = m_game.setupInForce().control;
        // Stages count only without an overtime; in the other cases the stage is held at 1 and the
        // test below cannot succeed.
        const int stage = control.stageCount > 1 && m_game.overtime() == Overtime::None ? stageOf(control, moves) : 1;
        if (moved && stage > m_stage[i] && m_settings.stages)
            announce(tr("%1: etapa %2, %3").arg(m_game.playerName(n), numberWords(stage), timeOf(n)));
        m_stage[i] = stage;
    }
}

void Announcer::periodUsedUp(int n)
{
    // Read again before the setting is checked, so the starting point follows the clock even when
    // used periods are not announced.
    m_last[std::size_t(n - 1)] = m_game.hundredthsLeft(n);
    if (!m_settings.overtime)
        return;
    const int left = m_game.overtimeLeft(n);
    const bool longer = m_settings.phrasing == Phrasing::Long;
    if (left <= 1)
        announce(longer ? tr("%1: último periodo").arg(m_game.playerName(n)) : tr("Último periodo"), true);
    else
        announce(longer ? tr("%1: quedan %2").arg(m_game.playerName(n), spokenPeriods(left))
                        : tr("Quedan %1").arg(spokenPeriods(left)),
                 true);
}

void Announcer::flagFell(int n)
{
    if (m_settings.flag)
        announce(tr("Bandera de %1").arg(m_game.playerName(n)), true);
}

QString Announcer::timeOf(int n) const
{
    // Follows the chosen phrasing. The phrases for F5, F6 and F7 call spokenTime without it and so
    // keep its default wording.
    return spokenTime(m_game.hundredthsLeft(n), m_settings.phrasing);
}

QString Announcer::momentPhrase(int n) const
{
    if (m_settings.whom == Announcements::Whom::Both) {
        // 3 - n turns 1 into 2 and 2 into 1. With both times the names are said even in the short
        // phrasing, since the times could not be told apart otherwise.
        const int other = 3 - n;
        return tr("%1: %2. %3: %4.").arg(m_game.playerName(n), timeOf(n), m_game.playerName(other), timeOf(other));
    }
    if (m_settings.phrasing == Phrasing::Short)
        return timeOf(n);
    return tr("%1: %2").arg(m_game.playerName(n), timeOf(n));
}

// The overtime of player n as F5 and F7 add it, or nothing.
QString Announcer::overtimeWords(int n) const
{
    const Overtime overtime = m_game.overtime();
    // Count-up and no overtime give an empty text, which the callers test to pick the sentence
    // without the extra part.
    if (overtime != Overtime::ByoYomi && overtime != Overtime::Canadian)
        return {};
    if (!m_game.inPeriod(n)) {
        // In main time: the overtime to come.
        const TimingMethod method = m_game.setupInForce().method;
        if (overtime == Overtime::ByoYomi)
            return tr("después, %1 de %2").arg(spokenPeriods(m_game.overtimeLeft(n)), spokenTime(method.periodSeconds * 100));
        return tr("después, %1 en %2").arg(spokenMoves(m_game.overtimeLeft(n)), spokenMinutes(method.canadianMinutes));
    }
    const int left = m_game.overtimeLeft(n);
    if (m_game.overtime() == Overtime::ByoYomi)
        return left <= 1 ? tr("último periodo") : tr("quedan %1").arg(spokenPeriods(left));
    return tr("quedan %1 del periodo").arg(spokenMoves(left));
}

QString Announcer::playerPhrase(int n) const
{
    const QString time = spokenTime(m_game.hundredthsLeft(n));
    const QString overtime = overtimeWords(n);
    QString said = overtime.isEmpty() ? tr("%1: %2").arg(m_game.playerName(n), time)
                                      : tr("%1: %2, %3").arg(m_game.playerName(n), time, overtime);
    if (m_game.resultSide() == n)
        said = tr("%1. Bandera caída.").arg(said);
    return said;
}

QString Announcer::statePhrase() const
{
    QStringList sentences;
    const Game::RunState state = m_game.runState();
    const int turn = m_game.turn();
    // The order decides: a fallen flag comes before the run state, and a game without a player on
    // move counts as not started before the pause is considered, so the later branches have a
    // valid name to say.
    if (m_game.resultSide() != 0)
        sentences << tr("Bandera de %1.").arg(m_game.playerName(m_game.resultSide()));
    else if (state == Game::RunState::NotStarted || turn == 0)
        sentences << tr("La partida no ha empezado.");
    else if (state == Game::RunState::Paused)
        sentences << tr("En pausa; le toca a %1.").arg(m_game.playerName(turn));
    else
        sentences << tr("Juega %1.").arg(m_game.playerName(turn));
    for (int n = 1; n <= 2; ++n) {
        const QString time = spokenTime(m_game.hundredthsLeft(n));
        const QString overtime = overtimeWords(n);
        sentences << (overtime.isEmpty()
                          ? tr("%1: %2, %3.").arg(m_game.playerName(n), time, spokenMoves(m_game.movesDone(n)))
                          : tr("%1: %2, %3, %4.")
                                .arg(m_game.playerName(n), time, overtime, spokenMoves(m_game.movesDone(n))));
    }
    //: The sentences F7 says, one after the other.
    return sentences.join(u' ');
}
