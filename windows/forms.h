// SPDX-License-Identifier: GPL-3.0-or-later
// The game and the program's windows, created once in this order and living
// until the end. Each window is handed the game and shows it; a window that
// opens another reaches it through these names, and nothing else passes
// between windows.
#pragma once

#include <memory>

class Game;
class QAction;
class QMainWindow;
class QWidget;
class TIndex;
class Tconfigurar;
class TTeclas;
class Tlaplata;
class AdjustWindow;
class RecordWindow;
class ExternalButtonsWindow;
class LiveFeed;
class FeedServer;
class BroadcastWindow;
class TextFolder;

class Forms
{
public:
    Forms();
    ~Forms();
    Forms(const Forms &) = delete;
    Forms &operator=(const Forms &) = delete;

    // Shows a window, raised and given the focus.
    static void open(QWidget *window);
    // The main window, as the windows it opens see it.
    QMainWindow *mainWindow() const;
    // "Configuración": the game paused, then the configuration window.
    void openConfiguration();
    // "Salir", which ends the game on purpose.
    QAction *quitCommand() const;

    std::unique_ptr<Game> game;       // the game every window shows
    TIndex *Index = nullptr;          // the main window
    Tconfigurar *configurar = nullptr; // names, times, increment, input mode
    TTeclas *Teclas = nullptr;         // the players' keys
    Tlaplata *laplata = nullptr;       // about the program
    AdjustWindow *adjust = nullptr;    // correcting the times and moves
    RecordWindow *record = nullptr;    // the game's record
    ExternalButtonsWindow *externalButtons = nullptr; // the external buttons' serial port
    LiveFeed *feed = nullptr;               // the game as the live feed tells it
    FeedServer *feedServer = nullptr;       // the live feed's server
    TextFolder *feedTexts = nullptr;        // the live feed's text files
    BroadcastWindow *broadcast = nullptr;   // "Emisión en directo…"
};
