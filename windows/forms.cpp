// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms.h"

#include "Conf.h"
#include "Index.h"
#include "accessiblestatus.h"
#include "adjustwindow.h"
#include "broadcastwindow.h"
#include "buttonsdriver.h"
#include "externalbuttonswindow.h"
#include "feedserver.h"
#include "framepacer.h"
#include "game.h"
#include "gameface.h"
#include "gamesounds.h"
#include "hundredthschoice.h"
#include "keepawake.h"
#include "keyrouter.h"
#include "lastsetup.h"
#include "livefeed.h"
#include "plata.h"
#include "recordkeeper.h"
#include "recordwindow.h"
#include "savedpresets.h"
#include "screenfit.h"
#include "screensaverguard.h"
#include "setupfields.h"
#include "teclado.h"
#include "textfolder.h"
#include "tickdriver.h"
#include "voice.h"

#include <QStandardPaths>
#include <QtGlobal>

// A button deck's request goes from the server to the feed as it came.
static_assert(int(FeedServer::Request::Press1) == int(LiveFeed::Request::Press1)
              && int(FeedServer::Request::Press2) == int(LiveFeed::Request::Press2)
              && int(FeedServer::Request::Pause) == int(LiveFeed::Request::Pause)
              && int(FeedServer::Request::Resume) == int(LiveFeed::Request::Resume));

Forms::Forms()
    : game(std::make_unique<Game>())
    , face(std::make_unique<GameFace>(*game))
    , records(std::make_unique<RecordKeeper>(*game))
    , ticks(std::make_unique<TickDriver>(*game))
    , buttons(std::make_unique<ButtonsDriver>(*game))
{
    // The pictures are compiled into this library.
    Q_INIT_RESOURCE(tavorin);

    Index = new TIndex(*game, *face, *ticks);
    configurar = new Tconfigurar(*game);
    Teclas = new TTeclas(*game);
    laplata = new Tlaplata;
    adjust = new AdjustWindow(*game);
    record = new RecordWindow(*game, *records);
    externalButtons = new ExternalButtonsWindow(*game, *buttons);
    setUpFields = std::make_unique<SetUpFields>(*game, *configurar, *Teclas, *externalButtons);
    lastSetUp = new LastSetUp(*game, *setUpFields, Index->ui.controles); // owned by the menu
    QObject::connect(lastSetUp, &LastSetUp::configurationWanted, Index, [this] { openConfiguration(); });
    new KeyRouter(*game, Index, Index);         // the players' keys from every window
    new ScreenKeeper(Index);                    // every window whole on its screen
    // The screen kept awake while a clock runs.
    new KeepAwake(*game, Index->ui.pantallaEncendida, new ScreenSaverGuard, Index);
    // Each sound on its own, and the click on each press.
    new GameSounds(*game, Index->ui.sonidos, Index);
    // When the clocks show their hundredths, for the face.
    new HundredthsChoice(*face, {Index->ui.centesimasSiempre, Index->ui.centesimasMenosDe20, Index->ui.centesimasNunca},
                         Index);
    connectWindows();
}

void Forms::connectWindows()
{
    // The main window's requests.
    QObject::connect(Index, &TIndex::configurationWanted, configurar, [this] { open(configurar); });
    QObject::connect(Index, &TIndex::presetWanted, configurar, &Tconfigurar::fillPreset);
    QObject::connect(Index, &TIndex::aboutWanted, laplata, [this] { open(laplata); });
    QObject::connect(Index, &TIndex::adjustWanted, adjust, &AdjustWindow::showFromGame);
    QObject::connect(Index, &TIndex::recordWanted, record, [this] { open(record); });
    QObject::connect(Index, &TIndex::keysWanted, Teclas, [this] { open(Teclas); });
    // The about window hands the main window back when it closes.
    QObject::connect(laplata, &Tlaplata::closed, Index, [this] { Index->setEnabled(true); });
    // The configuration's.
    QObject::connect(configurar, &Tconfigurar::keysWanted, Teclas, [this] { open(Teclas); });
    QObject::connect(configurar, &Tconfigurar::externalButtonsWanted, externalButtons,
                     [this] { open(externalButtons); });
    QObject::connect(configurar, &Tconfigurar::mainWindowWanted, Index, &QWidget::show);
    // The key window names the players as the configuration's fields do.
    QObject::connect(configurar, &Tconfigurar::namesTyped, Teclas, &TTeclas::showNames);
    Teclas->showNames(configurar->ui.nombre1->text(), configurar->ui.nombre2->text());

    // The tick sources wake the window once a frame while it shows the
    // clocks, or for a tick that decides something (the game says which),
    // rather than every hundredth; each wake runs every tick due.
    FramePacer *pacer = Index->pacer();
    const auto showFrames = [this, pacer](bool showing) {
        ticks->setFrames(showing, std::chrono::nanoseconds(pacer->frameLengthNs()));
    };
    QObject::connect(pacer, &FramePacer::showingChanged, ticks.get(), showFrames);
    showFrames(pacer->showing());
    // With the hundredths hidden, a wake when a text of the face changes
    // instead of once a frame.
    ticks->followFace(face.get());
    // The line under each clock names the external buttons' port.
    QObject::connect(buttons.get(), &ButtonsDriver::statusChanged, face.get(), &GameFace::setButtons);
    // The voice follows the game; "Opciones → Voz" asks it.
    voice = new Voice(*game, {Index->ui.voiceMenu, Index->ui.sayPlayer1, Index->ui.sayPlayer2, Index->ui.sayState,
                              Index->ui.silence, Index->ui.voiceSettings},
                      Index);
    // What the voice announces, a screen reader hears too, unless the
    // clock's voice says it already.
    auto *status = new AccessibleStatus(*game, Index);
    const auto followVoice = [status, this] {
        status->setAnnouncements(voice->settings().announcements, voice->announces());
    };
    followVoice();
    QObject::connect(voice, &Voice::changed, status, followVoice);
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
    QObject::disconnect(Index->pacer(), nullptr, ticks.get(), nullptr);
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
