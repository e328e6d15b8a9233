// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the game's journal (journal.h): at start-up,
// before anything else, a game left in progress by the last run is offered
// ("Hay una partida interrumpida: … ¿Continuarla?"); Sí shows it paused with
// its set-up, names, clocks, moves and record, No removes it. A journal
// that cannot be read is set aside (".bad") with one message. Then the game
// is journalled until "Salir", which removes the file; a logout, SIGTERM or
// a crash leaves it for the next start. A file that cannot be written is
// reported once and the clock goes on.
#pragma once

#include <QObject>
#include <QString>

class Forms;
class Journal;

class GameJournal : public QObject
{
    Q_OBJECT

public:
    // Owned by the main window.
    explicit GameJournal(Forms &forms, const QString &path);

    // Offers the journal left behind, then follows the game. False when the
    // program was told to leave (a logout, SIGTERM) while it asked: the
    // journal is kept and nothing follows the game.
    bool start();

    Journal *journal() const { return m_journal; }

private:
    // Whether a game was taken up again.
    bool offer();

    Forms &m_forms;
    QString m_path;
    Journal *m_journal = nullptr;
    bool m_leaving = false;
};
