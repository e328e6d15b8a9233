// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal.h"

#include "game.h"
#include "latestfilewriter.h"
#include "progress.h"

#include <QCoreApplication>
#include <QStandardPaths>

// Turns the game's signals into at most one queued write at a time: eventHappened sets m_pending
// and queues writeNow, which hands a copy of the game from entry() to the writer, or asks for the
// file's removal while no game has started. Several signals from one press so end in a single
// write. m_discarded, once set, stays set and stops later writes. flush and the destructor carry
// out a write that is still pending.
QString Journal::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/partida-en-curso.json");
}

QString Journal::setAsidePath(const QString &journal)
{
    return journal + QStringLiteral(".bad");
}

Journal::Journal(Game *game, const QString &path, QObject *parent)
    : QObject(parent)
    , m_game(game)
{
    m_writer = std::make_unique<LatestFileWriter>(
        path, [this](const QString &) { QMetaObject::invokeMethod(this, "tellWriteFailed", Qt::QueuedConnection); });
    connect(game, &Game::recordChanged, this, &Journal::eventHappened);
    connect(game, &Game::runningChanged, this, &Journal::runningChanged);
    connect(game, &Game::runStateChanged, this, &Journal::eventHappened);
    connect(game, &Game::gameSetUp, this, &Journal::eventHappened);
    connect(game, &Game::flagFell, this, &Journal::eventHappened);
    connect(game, &Game::namesChanged, this, &Journal::eventHappened);
    // A side that already runs announces no change here, so its start is taken as now;
    // setRunningSince can replace it.
    if (game->runningSide() != 0)
        m_runningSince = QDateTime::currentDateTimeUtc();
    // The program leaving (a logout, SIGTERM) writes what the last event left.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &Journal::flush);
}

Journal::~Journal()
{
    // The writer carries out the last wish before it stops.
    if (m_pending && !m_discarded && m_game)
        writeNow();
}

void Journal::tellWriteFailed()
{
    Q_EMIT writeFailed(m_writer->path(), m_writer->failure());
}

void Journal::runningChanged(int side)
{
    // Taken at the change itself, not in the queued write, which comes later.
    m_runningSince = side != 0 ? QDateTime::currentDateTimeUtc() : QDateTime();
    eventHappened();
}

void Journal::eventHappened()
{
    if (m_pending || m_discarded)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(this, &Journal::writeNow, Qt::QueuedConnection);
}

JournalEntry Journal::entry() const
{
    JournalEntry e;
    e.state = m_game->state();
    e.names = {m_game->name(1), m_game->name(2)};
    e.running = m_game->runningSide();
    e.writtenAt = QDateTime::currentDateTimeUtc();
    e.runningSince = e.running != 0 ? m_runningSince : QDateTime();
    e.setUp = m_setUp;
    return e;
}

void Journal::writeNow()
{
    // Cleared before the early returns; otherwise eventHappened would never queue again.
    m_pending = false;
    if (m_discarded || !m_game)
        return;
    // While a flag fall is being handled (the winner announced) the file
    // keeps the last press; what the fall leaves is written when it is done.
    if (m_game->state().caida1 != 0 || m_game->state().caida2 != 0)
        return;
    if (gameStarted(m_game->state()))
        m_writer->write([entry = entry()] { return journalBytes(entry); });
    else
        m_writer->remove();
}

void Journal::discard()
{
    // Set before the removal, so that a writeNow still in the event queue returns early and cannot
    // bring the file back.
    m_discarded = true;
    m_pending = false;
    m_writer->remove();
    m_writer->flush();
}

void Journal::flush()
{
    if (m_pending)
        writeNow();
    m_writer->flush();
}
