// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms.h"

#include "Conf.h"
#include "Index.h"
#include "adjustwindow.h"
#include "externalbuttonswindow.h"
#include "game.h"
#include "gamesounds.h"
#include "keepawake.h"
#include "lastsetup.h"
#include "plata.h"
#include "recordwindow.h"
#include "screensaverguard.h"
#include "teclado.h"

#include <QtGlobal>

Forms::Forms()
    : game(std::make_unique<Game>())
{
    // The pictures are compiled into this library.
    Q_INIT_RESOURCE(tavorin);

    Index = new TIndex(*game, *this);
    configurar = new Tconfigurar(*game, *this);
    Teclas = new TTeclas(*game);
    laplata = new Tlaplata;
    adjust = new AdjustWindow(*game);
    record = new RecordWindow(*game);
    externalButtons = new ExternalButtonsWindow(*game);
    new LastSetUp(*this, Index->ui.controles); // owned by the menu
    // The screen kept awake while a clock runs.
    new KeepAwake(*game, Index->ui.pantallaEncendida, new ScreenSaverGuard, Index);
    // Each sound on its own, and the click on each press.
    new GameSounds(*game, Index->ui.sonidos, Index);
    // The key window names the players as the configuration's fields do.
    QObject::connect(configurar, &Tconfigurar::namesTyped, Teclas, &TTeclas::showNames);
    Teclas->showNames(configurar->ui.nombre1->text(), configurar->ui.nombre2->text());
    // The about window hands the main window back when it closes.
    QObject::connect(laplata, &Tlaplata::closed, Index, [this] { Index->setEnabled(true); });
}

Forms::~Forms()
{
    delete externalButtons;
    externalButtons = nullptr;
    delete record;
    record = nullptr;
    delete adjust;
    delete laplata;
    delete Teclas;
    delete configurar;
    delete Index;
}

void Forms::open(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

QMainWindow *Forms::mainWindow() const
{
    return Index;
}

void Forms::openConfiguration()
{
    Index->Configuracin1Click();
}

QAction *Forms::quitCommand() const
{
    return Index->ui.Salir1;
}
