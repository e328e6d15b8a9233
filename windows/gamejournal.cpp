// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamejournal.h"

#include "game.h"
#include "journal.h"
#include "messagebox.h"
#include "setupfields.h"
#include "timetext.h"

#include <QAction>
#include <QEvent>
#include <QMainWindow>
#include <QFile>
#include <QFileInfo>

namespace {
// Whether a window was closed (a logout, SIGTERM: the program leaves) while
// it was watched.
class CloseWatch : public QObject
{
public:
    explicit CloseWatch(QObject *window)
        : m_window(window)
    {
        window->installEventFilter(this);
    }
    ~CloseWatch() override { m_window->removeEventFilter(this); }
    CloseWatch(const CloseWatch &) = delete;
    CloseWatch &operator=(const CloseWatch &) = delete;

    bool closed = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Close)
            closed = true;
        return false;
    }

private:
    QObject *m_window;
};
} // namespace

GameJournal::GameJournal(Game &game, SetUpFields &fields, QWidget *mainWindow, QAction *quit, const QString &path)
    : QObject(mainWindow)
    , m_game(game)
    , m_fields(fields)
    , m_mainWindow(mainWindow)
    , m_quit(quit)
    , m_path(path)
{
}

bool GameJournal::start()
{
    const bool restored = offer();
    if (m_leaving)
        return false;
    m_journal = new Journal(&m_game, m_path, this);
    m_journal->setSetUp(m_fields.shown());
    connect(&m_fields, &SetUpFields::applied, m_journal, [this] { m_journal->setSetUp(m_fields.shown()); });
    connect(m_journal, &Journal::writeFailed, this, [](const QString &path, const QString &error) {
        ShowErrorMessage(tr("No se puede guardar la partida en curso en %1 (%2). El reloj sigue funcionando, "
                            "pero si el programa se cierra de golpe la partida no se podrá continuar.")
                             .arg(path, error));
    });
    // A game set aside goes once the next game is finished.
    connect(&m_game, &Game::flagFell, this, [this] { QFile::remove(Journal::setAsidePath(m_path)); });
    // "Salir" ends the game on purpose; a logout or SIGTERM does not.
    connect(m_quit, &QAction::triggered, m_journal, &Journal::discard);
    // The game taken up again is journalled as it stands now: paused.
    if (restored)
        m_journal->writeNow();
    return true;
}

bool GameJournal::setAside()
{
    const QString aside = Journal::setAsidePath(m_path);
    QFile::remove(aside);
    return QFile::rename(m_path, aside);
}

bool GameJournal::offer()
{
    QFile file(m_path);
    if (!file.exists())
        return false;
    JournalRead read;
    if (file.open(QIODevice::ReadOnly))
        read = readJournal(file.read(qint64(4) * 1024 * 1024));
    else
        read.reason = file.errorString();
    file.close();
    if (!read.entry) {
        const QString aside = Journal::setAsidePath(m_path);
        const bool moved = setAside();
        qWarning("Journal %s refused: %s", qPrintable(m_path), qPrintable(read.reason));
        ShowErrorMessage(moved ? tr("La partida interrumpida guardada no se pudo leer y no se ofrece; se ha "
                                    "apartado como %1.")
                                     .arg(aside)
                               : tr("La partida interrumpida guardada en %1 no se pudo leer y no se ofrece.")
                                     .arg(m_path));
        return false;
    }
    const JournalEntry &entry = *read.entry;
    // A logout or SIGTERM while the question is open closes the main window
    // and ends the box: no answer, and the journal stays for the next start.
    const CloseWatch watch(m_mainWindow);
    // Enter, Space (a player's key, often) and Escape continue it: only "No"
    // chosen on purpose puts it aside.
    const bool yes = AskQuestion(question(entry), QuestionDefault::Yes);
    if (watch.closed) {
        m_leaving = true;
        return false;
    }
    if (!yes) {
        // Set aside as a damaged one is, until the next game is finished.
        setAside();
        return false;
    }
    m_fields.show(entry.setUp, false);
    m_game.setNames(entry.names[0], entry.names[1]);
    m_game.restore(entry.state);
    return true;
}

QString GameJournal::question(const JournalEntry &e)
{
    const ClockState &s = e.state;
    const auto name = [&e](int n) { return Game::shownName(e.names[std::size_t(n - 1)], n); };
    const int moves = s.game.moves[0] + s.game.moves[1];
    const QString players = QStringLiteral("%1 %2 – %3 %4")
                                .arg(name(1), clockTimeText(hundredthsLeft(s, 1)), name(2),
                                     clockTimeText(hundredthsLeft(s, 2)));
    if (s.game.fallenSide != 0)
        return tr("Hay una partida interrumpida: %1, %n jugadas, la bandera de %2 había "
                                           "caído. ¿Continuarla?",
                                           nullptr, moves)
            .arg(players, name(s.game.fallenSide));
    if (e.running == 0)
        return tr("Hay una partida interrumpida: %1, %n jugadas, en pausa. ¿Continuarla?",
                                           nullptr, moves)
            .arg(players);
    const QString written = e.writtenAt.toLocalTime().toString(QStringLiteral("HH:mm:ss"));
    return tr("Hay una partida interrumpida: %1, %n jugadas, el reloj de %2 corría. "
                                       "¿Continuarla? Su reloj queda como estaba a las %3, en la última acción "
                                       "guardada: el tiempo que corrió después no se le descuenta.",
                                       nullptr, moves)
        .arg(players, name(e.running), written);
}
