// SPDX-License-Identifier: GPL-3.0-or-later
// The live feed: the game as a broadcast reads it, a status in JSON and a
// PGN header, and the control requests of a button deck. A follower of the
// game: it reads the game's members and follows its signals, and the game
// knows nothing of it.
//
// Contract:
// - seq() grows by one at every change a viewer must hear of (a press, a
//   pause, a resume, a flag, an undo, an adjustment, a set-up, the names, a
//   clock changed while none runs), at the first of the game's signals of
//   it; changed() follows once the game's handlers of that change have
//   returned, once for all its signals. A tick is no change (the hourglass's
//   included): a viewer runs the clock on from sentAt and remainingMs.
// - snapshot(now): exactly seq, state ("notStarted", "running", "paused",
//   "flagFallen": the game ended by a flag until the next one starts),
//   turn (the side whose clock was started last, or null), sentAt (now, in
//   milliseconds since the epoch), control (the line under the clocks) and
//   players: player 1's and 2's name, display (the time as the face shows
//   it), remainingMs, moves, running, flagFallen, overtime (the side's
//   overtime line, or null).
// - pgnHeader(now): White, Black (the side that moved first has White;
//   player 1 before the first move), TimeControl (pgnclock.h), WhiteClock,
//   BlackClock, Clock ("W/0:02:51" or "B/…" for the clock that runs, "N/"
//   and the time of the side on turn when none runs) and ReferenceTime (the
//   same letter and now as UTC ISO 8601 with milliseconds).
// - control(game, request): what a button deck asks, through the game's own
//   ways in and their guards: a press as the input mode in force takes one
//   (a move button, the player's key, the external button; none out of turn
//   nor after a flag that stopped the clocks), "Pausa" and "reanudar" where
//   the game allows them. True when the game changed.
// - texts(): the files of "Escribir archivos de texto", each a name and its
//   text: nombre1.txt and nombre2.txt, tiempo1.txt and tiempo2.txt (the
//   time as the face shows it now) and estado.txt (the line under the
//   clocks).
#pragma once

#include "gameface.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <utility>
#include <vector>

class Game;

class LiveFeed : public QObject
{
    Q_OBJECT

public:
    enum class Request { Press1, Press2, Pause, Resume };

    explicit LiveFeed(const Game &game, QObject *parent = nullptr);

    qint64 seq() const { return m_seq; }
    QJsonObject snapshot(qint64 nowMs) const;
    QString pgnHeader(qint64 nowMs) const;
    // The same, taken now.
    QByteArray stateJson() const;
    QByteArray pgnHeaderText() const;
    std::vector<std::pair<QString, QString>> texts() const;

    static bool control(Game &game, Request request);

Q_SIGNALS:
    void changed();

private:
    void noteChange();
    void announce();
    int whiteSide() const;

    const Game &m_game;
    // The texts as the faces show them (the times, the lines).
    GameFace m_face;
    qint64 m_seq = 0;
    bool m_pending = false;
};
