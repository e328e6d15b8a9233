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

class Game;
class Journal;
class QAction;
class QWidget;
class SetUpFields;
struct JournalEntry;

class GameJournal : public QObject
{
    Q_OBJECT

public:
    // Follows game, and keeps the set-up as fields show it at each set-up;
    // "Salir" is quit. Owned by mainWindow, whose closing while the question
    // is open means the program is leaving.
    GameJournal(Game &game, SetUpFields &fields, QWidget *mainWindow, QAction *quit, const QString &path);

    // Offers the journal left behind, then follows the game. False when the
    // program was told to leave (a logout, SIGTERM) while it asked: the
    // journal is kept and nothing follows the game.
    bool start();

    Journal *journal() const { return m_journal; }

    // The start-up question for an interrupted game: "Hay una partida
    // interrumpida: Ana 3:55,12 – Luis 4:02,40, 23 jugadas, el reloj de Luis
    // corría. ¿Continuarla?", and what continuing means for the running clock.
    static QString question(const JournalEntry &entry);

private:
    // Whether a game was taken up again.
    bool offer();
    // The journal moved to its set-aside name; false when it could not be.
    bool setAside();

    Game &m_game;
    SetUpFields &m_fields;
    QWidget *m_mainWindow;
    QAction *m_quit;
    QString m_path;
    Journal *m_journal = nullptr;
    bool m_leaving = false;
};
