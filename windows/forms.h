// SPDX-License-Identifier: GPL-3.0-or-later
// The program's root: the game, what follows it (its face, its record), what
// drives it (the tick sources, the external buttons) and the windows,
// created once in this order and living until the end. Each window is
// handed what it shows and asks for the other windows by its signals; the
// root connects those requests to what answers them, and nothing else
// passes between windows.
#pragma once

#include <memory>

class ButtonsDriver;
class Game;
class GameFace;
class QAction;
class QMainWindow;
class QWidget;
class RecordKeeper;
class TickDriver;
class TIndex;
class Tconfigurar;
class TTeclas;
class Tlaplata;
class AdjustWindow;
class RecordWindow;
class ExternalButtonsWindow;
class Voice;
class SetUpFields;
class LastSetUp;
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

    std::unique_ptr<Game> game;          // the game every window shows
    std::unique_ptr<GameFace> face;      // its texts, as the faces show them
    std::unique_ptr<RecordKeeper> records; // its record, as the record window shows it
    std::unique_ptr<TickDriver> ticks;   // the two tick sources
    std::unique_ptr<ButtonsDriver> buttons; // the external buttons' serial port
    TIndex *Index = nullptr;          // the main window
    Tconfigurar *configurar = nullptr; // names, times, increment, input mode
    TTeclas *Teclas = nullptr;         // the players' keys
    Tlaplata *laplata = nullptr;       // about the program
    AdjustWindow *adjust = nullptr;    // correcting the times and moves
    RecordWindow *record = nullptr;    // the game's record
    ExternalButtonsWindow *externalButtons = nullptr; // chooses the external buttons' port
    std::unique_ptr<SetUpFields> setUpFields; // the set-up as those windows show it
    LastSetUp *lastSetUp = nullptr;    // "Última configuración" (owned by its menu)
    Voice *voice = nullptr;            // the clock's voice (owned by the main window)
    LiveFeed *feed = nullptr;               // the game as the live feed tells it
    FeedServer *feedServer = nullptr;       // the live feed's server
    TextFolder *feedTexts = nullptr;        // the live feed's text files
    BroadcastWindow *broadcast = nullptr;   // "Emisión en directo…"

private:
    void connectWindows();
};
