// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamejournal.h"

#include "Conf.h"
#include "forms.h"
#include "game.h"
#include "journal.h"
#include "lastsetup.h"
#include "messagebox.h"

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

GameJournal::GameJournal(Forms &forms, const QString &path)
    : QObject(forms.mainWindow())
    , m_forms(forms)
    , m_path(path)
{
}

bool GameJournal::start()
{
    const bool restored = offer();
    if (m_leaving)
        return false;
    m_journal = new Journal(m_forms.game.get(), m_path, this);
    m_journal->setSetUpForm(setUpSnapshot(m_forms));
    connect(m_forms.configurar, &Tconfigurar::setUpApplied, m_journal,
            [this] { m_journal->setSetUpForm(setUpSnapshot(m_forms)); });
    connect(m_journal, &Journal::writeFailed, this, [](const QString &path, const QString &error) {
        ShowErrorMessage(tr("No se puede guardar la partida en curso en %1 (%2). El reloj sigue funcionando, "
                            "pero si el programa se cierra de golpe la partida no se podrá continuar.")
                             .arg(path, error));
    });
    // "Salir" ends the game on purpose; a logout or SIGTERM does not.
    connect(m_forms.quitCommand(), &QAction::triggered, m_journal, &Journal::discard);
    // The game taken up again is journalled as it stands now: paused.
    if (restored)
        m_journal->writeNow();
    return true;
}

bool GameJournal::offer()
{
    QFile file(m_path);
    if (!file.exists())
        return false;
    JournalRead read;
    if (file.open(QIODevice::ReadOnly))
        read = Journal::read(file.read(qint64(4) * 1024 * 1024));
    else
        read.reason = file.errorString();
    file.close();
    if (!read.entry) {
        const QString aside = Journal::setAsidePath(m_path);
        QFile::remove(aside);
        const bool moved = QFile::rename(m_path, aside);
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
    const CloseWatch watch(m_forms.mainWindow());
    const bool yes = AskQuestion(Journal::question(entry));
    if (watch.closed) {
        m_leaving = true;
        return false;
    }
    if (!yes) {
        QFile::remove(m_path);
        return false;
    }
    showSetUp(m_forms, entry.setUpForm, false);
    m_forms.game->setNames(entry.names[0], entry.names[1]);
    m_forms.game->restore(entry.state);
    return true;
}
