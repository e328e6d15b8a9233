// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamejournal.h"

#include "Conf.h"
#include "Index.h"
#include "forms.h"
#include "journal.h"
#include "lastsetup.h"
#include "messagebox.h"

#include <QFile>
#include <QFileInfo>

GameJournal::GameJournal(Forms &forms, const QString &path)
    : QObject(forms.Index)
    , m_forms(forms)
    , m_path(path)
{
}

void GameJournal::start()
{
    const bool restored = offer();
    TIndex *const index = m_forms.Index;
    m_journal = new Journal(
        index->game(), [index] { return PlayerNames{index->ui.nombre1->text(), index->ui.nombre2->text()}; }, m_path,
        this);
    m_journal->setSetUpForm(setUpSnapshot(m_forms));
    connect(m_forms.configurar, &Tconfigurar::setUpApplied, m_journal,
            [this] { m_journal->setSetUpForm(setUpSnapshot(m_forms)); });
    connect(m_journal, &Journal::writeFailed, this, [](const QString &path, const QString &error) {
        ShowErrorMessage(tr("No se puede guardar la partida en curso en %1 (%2). El reloj sigue funcionando, "
                            "pero si el programa se cierra de golpe la partida no se podrá continuar.")
                             .arg(path, error));
    });
    // "Salir" ends the game on purpose; a logout or SIGTERM does not.
    connect(index->ui.Salir1, &QAction::triggered, m_journal, &Journal::discard);
    // The game taken up again is journalled as it stands now: paused.
    if (restored)
        m_journal->writeNow();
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
        const QString aside = setAsideFile(m_path);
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
    if (!AskQuestion(interruptedGameQuestion(entry))) {
        QFile::remove(m_path);
        return false;
    }
    showSetUp(m_forms, entry.setUpForm, false);
    m_forms.Index->showNames(entry.names[0], entry.names[1]);
    m_forms.Index->game()->restore(entry.state);
    return true;
}
