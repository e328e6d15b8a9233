// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms.h"

#include "Conf.h"
#include "Index.h"
#include "adjustwindow.h"
#include "broadcastwindow.h"
#include "externalbuttonswindow.h"
#include "feedserver.h"
#include "game.h"
#include "lastsetup.h"
#include "livefeed.h"
#include "plata.h"
#include "recordwindow.h"
#include "savedpresets.h"
#include "teclado.h"
#include "textfolder.h"

#include <QStandardPaths>
#include <QtGlobal>

// A button deck's request goes from the server to the feed as it came.
static_assert(int(FeedServer::Request::Press1) == int(LiveFeed::Request::Press1)
              && int(FeedServer::Request::Press2) == int(LiveFeed::Request::Press2)
              && int(FeedServer::Request::Pause) == int(LiveFeed::Request::Pause)
              && int(FeedServer::Request::Resume) == int(LiveFeed::Request::Resume));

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
    // The key window names the players as the configuration's fields do.
    QObject::connect(configurar, &Tconfigurar::namesTyped, Teclas, &TTeclas::showNames);
    Teclas->showNames(configurar->ui.nombre1->text(), configurar->ui.nombre2->text());
    // The about window hands the main window back when it closes.
    QObject::connect(laplata, &Tlaplata::closed, Index, [this] { Index->setEnabled(true); });
    // The live feed follows the game; its server serves it and hands the
    // button deck's requests to the game.
    feed = new LiveFeed(*game);
    feedServer = new FeedServer;
    feedServer->state = [this] { return feed->stateJson(); };
    feedServer->pgn = [this] { return feed->pgnHeaderText(); };
    feedServer->control = [this](FeedServer::Request request) {
        return LiveFeed::control(*game, LiveFeed::Request(int(request)));
    };
    QObject::connect(feed, &LiveFeed::changed, feedServer, &FeedServer::publish);
    feedTexts = new TextFolder;
    feedTexts->source = [this] { return feed->texts(); };
    QObject::connect(feed, &LiveFeed::changed, feedTexts, &TextFolder::refresh);
    broadcast = new BroadcastWindow(*feedServer, *feedTexts, SavedPresets::file(),
                                    QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                        + QStringLiteral("/emision"));
    QObject::connect(Index->ui.emision, &QAction::triggered, broadcast, [this] { open(broadcast); });
}

Forms::~Forms()
{
    // Every viewer is let go at once: leaving waits for none.
    delete broadcast;
    delete feedTexts;
    delete feedServer;
    delete feed;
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
