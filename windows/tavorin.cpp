// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the application, its title, the four windows, the event loop.
#include "forms.h"
#include "Index.h"
#include "gamejournal.h"
#include "journal.h"
#include "lastsetup.h"
#include "startup.h"
#include "terminationsignals.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication();

    Forms forms;
    onTerminationSignal(forms.Index, [&forms] { forms.Index->Salir1Click(); });
    // A game the last run left in progress is offered before anything else.
    // Told to leave while it asks (SIGTERM, a logout): the journal stays.
    auto *journal = new GameJournal(*forms.game, *forms.setUpFields, forms.mainWindow(), forms.quitCommand(),
                                    Journal::defaultFile());
    if (!journal->start())
        return 0;
    // Then, when the player asked for it, the last set-up.
    forms.lastSetUp->applyAtStart();
    forms.Index->show();
    return QApplication::exec();
}
