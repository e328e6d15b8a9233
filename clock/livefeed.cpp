// SPDX-License-Identifier: GPL-3.0-or-later
#include "livefeed.h"

#include "game.h"
#include "pgnclock.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <tuple>

namespace {

// Publishes a game to outside viewers and lets a button deck act on it. The game's signals all
// lead to noteChange, which numbers the change and queues announce; viewers then pull the JSON,
// the PGN header or the texts, each built afresh from the game and its face. The feed's own state
// is just the sequence number and the pending flag. It holds the game by const reference, so the
// game must outlive it, and control, which does change a game, is static and takes its own
// reference.
QString stateName(const Game &game)
{
    // The result is asked first because a side can have lost on time while the run state says
    // something else; a viewer then still reads flagFallen.
    if (game.runState() == Game::RunState::FlagFallen || game.resultSide() != 0)
        return QStringLiteral("flagFallen");
    switch (game.runState()) {
    case Game::RunState::NotStarted:
        return QStringLiteral("notStarted");
    case Game::RunState::Running:
        return QStringLiteral("running");
    case Game::RunState::Paused:
        return QStringLiteral("paused");
    case Game::RunState::FlagFallen:
        break;
    }
    return QStringLiteral("flagFallen");
}

QString tagLine(const QString &name, QString value)
{
    // Backslashes are doubled before quotes are escaped; the other way round, the backslash put
    // before a quote would itself be doubled and the quote would end the value early.
    value.replace(u'\\', QStringLiteral("\\\\"));
    value.replace(u'"', QStringLiteral("\\\""));
    // The two-argument arg() fills both places in one pass, so a player's name holding "%1" or
    // "%2" stays as typed.
    return QStringLiteral("[%1 \"%2\"]\n").arg(name, value);
}

} // namespace

LiveFeed::LiveFeed(const Game &game, QObject *parent)
    : QObject(parent)
    , m_game(game)
    , m_face(game)
{
    // One press can raise several of these signals; each calls the same handler, and the pending
    // flag folds them into one change.
    const auto note = [this] { noteChange(); };
    connect(&game, &Game::runningChanged, this, note);
    connect(&game, &Game::turnChanged, this, note);
    connect(&game, &Game::runStateChanged, this, note);
    connect(&game, &Game::recordChanged, this, note);
    connect(&game, &Game::gameSetUp, this, note);
    connect(&game, &Game::namesChanged, this, note);
    connect(&game, &Game::flagFell, this, note);
    connect(&game, &Game::resultChanged, this, note);
    connect(&game, &Game::periodUsedUp, this, note);
    // A clock that changes while none runs was set: an adjustment, a set-up,
    // a flag fall's reset. While one runs, its ticks are no change, nor the
    // other clock's under the hourglass, which a tick changes too.
    connect(&game, &Game::clockChanged, this, [this] {
        if (m_game.runningSide() == 0)
            noteChange();
    });
}

void LiveFeed::noteChange()
{
    // While an announcement is queued, further signals belong to the change already numbered:
    // turnChanged and recordChanged from one press raise seq by 1, not 2.
    if (m_pending)
        return;
    m_pending = true;
    ++m_seq;
    // Queued, so changed() goes out from the event loop after the game's handlers have returned,
    // and a viewer that reads the game then doesn't see it half-way through a step.
    QMetaObject::invokeMethod(this, &LiveFeed::announce, Qt::QueuedConnection);
}

void LiveFeed::announce()
{
    // Cleared before the signal goes out, so a change made by a slot of changed() gets its own
    // number and its own announcement.
    m_pending = false;
    Q_EMIT changed();
}

QJsonObject LiveFeed::snapshot(qint64 nowMs) const
{
    QJsonArray players;
    for (int n = 1; n <= 2; ++n) {
        const QString overtime = m_face.overtimeLine(n);
        // The game counts in hundredths, hence the factor 10: 17150 hundredths are sent as 171500
        // ms.
        players.append(QJsonObject{
            {QStringLiteral("name"), m_game.playerName(n)},
            {QStringLiteral("display"), m_face.timeText(n)},
            {QStringLiteral("remainingMs"), qint64(m_game.hundredthsLeft(n)) * 10},
            {QStringLiteral("moves"), m_game.movesDone(n)},
            {QStringLiteral("running"), m_game.runningSide() == n},
            {QStringLiteral("flagFallen"), m_game.resultSide() == n},
            {QStringLiteral("overtime"), overtime.isEmpty() ? QJsonValue() : QJsonValue(overtime)},
        });
    }
    const int turn = m_game.turn();
    return QJsonObject{
        {QStringLiteral("seq"), m_seq},
        {QStringLiteral("state"), stateName(m_game)},
        {QStringLiteral("turn"), turn == 1 || turn == 2 ? QJsonValue(turn) : QJsonValue()},
        {QStringLiteral("sentAt"), nowMs},
        {QStringLiteral("control"), m_face.statusLine()},
        {QStringLiteral("players"), players},
    };
}

int LiveFeed::whiteSide() const
{
    // The record decides when it has a standing move; undone moves don't count, so undoing the
    // only move brings back the rules below.
    if (const int first = firstMover(m_game.record()))
        return first;
    // Started and no move made yet: the clock that runs is White's.
    if (m_game.state().game.started && (m_game.turn() == 1 || m_game.turn() == 2))
        return m_game.turn();
    return 1;
}

QString LiveFeed::pgnHeader(qint64 nowMs) const
{
    const int white = whiteSide();
    const int black = 3 - white;
    const int running = m_game.runningSide();
    // With no clock running, the Clock tag shows the side on turn, or White's time when there is
    // no turn yet.
    const int shown = running != 0 ? running : (m_game.turn() == 1 || m_game.turn() == 2 ? m_game.turn() : white);
    const QString letter = running == 0 ? QStringLiteral("N") : (running == white ? QStringLiteral("W") : QStringLiteral("B"));
    // The time is converted as UTC, so the text carries a Z and doesn't depend on the machine's
    // time zone.
    const QString now = QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC).toString(Qt::ISODateWithMs);
    return tagLine(QStringLiteral("White"), m_game.playerName(white))
        + tagLine(QStringLiteral("Black"), m_game.playerName(black))
        + tagLine(QStringLiteral("TimeControl"), pgnTimeControl(m_game.setupInForce()))
        + tagLine(QStringLiteral("WhiteClock"), pgnClockText(m_game.hundredthsLeft(white)))
        + tagLine(QStringLiteral("BlackClock"), pgnClockText(m_game.hundredthsLeft(black)))
        + tagLine(QStringLiteral("Clock"), letter + u'/' + pgnClockText(m_game.hundredthsLeft(shown)))
        + tagLine(QStringLiteral("ReferenceTime"), letter + u'/' + now);
}

QByteArray LiveFeed::stateJson() const
{
    return QJsonDocument(snapshot(QDateTime::currentMSecsSinceEpoch())).toJson(QJsonDocument::Compact);
}

QByteArray LiveFeed::pgnHeaderText() const
{
    return pgnHeader(QDateTime::currentMSecsSinceEpoch()).toUtf8();
}

std::vector<std::pair<QString, QString>> LiveFeed::texts() const
{
    return {
        {QStringLiteral("nombre1.txt"), m_game.playerName(1)},
        {QStringLiteral("nombre2.txt"), m_game.playerName(2)},
        {QStringLiteral("tiempo1.txt"), m_face.timeText(1)},
        {QStringLiteral("tiempo2.txt"), m_face.timeText(2)},
        {QStringLiteral("estado.txt"), m_face.statusLine()},
    };
}

bool LiveFeed::control(Game &game, Request request)
{
    // What counts as a change here: run state, running side, turn and both move counts. It is
    // taken before and after the request and compared, since the game's calls are not asked for an
    // answer.
    const auto look = [&game] {
        return std::make_tuple(game.runState(), game.runningSide(), game.turn(), game.movesDone(1), game.movesDone(2));
    };
    const auto before = look();
    switch (request) {
    case Request::Press1:
    case Request::Press2: {
        const int n = request == Request::Press1 ? 1 : 2;
        switch (game.inputMode()) {
        case InputMode::Mouse:
            game.pressButton(n);
            break;
        case InputMode::Keys:
            // A player without a key (0) has nothing to type, so the request does nothing and
            // control returns false.
            if (game.key(n) != 0)
                game.typeKey(game.key(n));
            break;
        case InputMode::ExternalButtons:
            game.pressPlayerKey(n);
            break;
        }
        break;
    }
    case Request::Pause:
        if (game.canPause())
            game.pause();
        break;
    case Request::Resume:
        if (game.canResume())
            game.resume();
        break;
    }
    return look() != before;
}
