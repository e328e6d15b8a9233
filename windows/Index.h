// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: both clocks, the players' names and flags, the move
// buttons and the menu. It shows the game it is handed, through its face
// (gameface.h); its commands call the game, and the other windows it wants
// open are asked for by its signals.
#pragma once

#include "game.h"
#include "ui_Index.h"

#include <QMainWindow>

class FormScaler;
class FramePacer;
class FullScreen;
class FullScreenView;
class GameFace;
class TThreadedTimer;
class TickDriver;
struct Preset;

class TIndex : public QMainWindow
{
    Q_OBJECT

public:
    TIndex(Game &game, const GameFace &face, const TickDriver &ticks);
    ~TIndex() override;

    // The game, which the windows show and change.
    Game *game() const { return &m_game; }

    Ui::TIndex ui;
    // Player 1's and player 2's tick sources (tickdriver.h).
    TThreadedTimer *timer1 = nullptr;
    TThreadedTimer *timer2 = nullptr;

    // A tick of player 1's and of player 2's clock, as the sources give it.
    void Timer1Timer();
    void timer2Timer();

    // Move completion: player 1's button, player 2's button, a typed key.
    void Button2Click();
    void start2Click();
    void FormKeyPress(QChar key);

    // Menu commands.
    void Configuracin1Click();
    void Pausa2Click();
    void reanudar1Click();
    void Salir1Click();
    void creditosClick();

    // --- Corrections: undo, adjusting the times, the game's record ---------
    // "Deshacer jugada" (Ctrl+Z): takes back the last press (undo.h).
    void undoClicked();
    // "Ajustar tiempos…": pauses the game and opens the adjustment window.
    void adjustClicked();
    // "Registro de la partida…": opens the record window.
    void recordClicked();
    // --- end of the corrections ---------------------------------------------

    // --- the face: who is on move, a pause, a result, each side's state ---
    // Both halves of the full-screen view (fullscreenview.h).
    FullScreenView *fullScreenView() const { return m_view; }

    // --- time control ------------------------------------------------------
    // An item of "Controles habituales": pauses the game like
    // "Configuración" and opens the configuration filled with the preset.
    void presetChosen(const Preset &preset);

    // Full screen on and off (F11, Escape leaves; fullscreen.h); the form
    // scales with the window.
    void toggleFullScreen();
    FormScaler *scaler() const { return m_scaler; }

    // Paints the window at most once per display frame.
    FramePacer *pacer() const { return m_pacer; }

Q_SIGNALS:
    // "Configuración" (the game paused, the players told), a preset chosen
    // (before the configuration is wanted), "Acerca de..", "Ajustar
    // tiempos…" (the game paused), "Registro de la partida…".
    void configurationWanted();
    void presetWanted(const Preset &preset);
    void aboutWanted();
    void adjustWanted();
    void recordWanted();
    // "Teclas…": the players' keys and the key input, applied at once,
    // without a new game.
    void keysWanted();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void FormCreate();
    void connectGame();
    void paintClocksOpaque();
    void showGround(int n);
    void flagFall(int n);
    void showStart();
    void showFlags();
    void showClock(int n);
    void showMoveButtons();
    void showGameProgress();
    void showCommands();
    void showNames();
    // The line under each clock: its overtime and its input ("Tecla: A",
    // "Botones: /dev/ttyUSB0, conectados").
    void showSideLines();
    // Player n's clock text, and the same time in words for a screen reader.
    void writeClock(int n, const QString &text);
    // Player n's clock figures red while it is low (game.h), else in the
    // window's text colour, each made readable on its ground (facecolours.h).
    void showClockColour(int n);
    // The ground of player n's figures: the running face's or the window's.
    QColor groundOf(int n) const;
    // The faces painted again in the desktop's scheme.
    void followPalette();
    void showFace();
    void showBanner();

    // Raises the running clock's face: a thick frame on a ground of its own,
    // dark on pale on a light desktop (facecolours.h).
    static QString runningFaceStyle(const QPalette &palette);

    Game &m_game;
    const GameFace &m_face;
    FormScaler *m_scaler = nullptr;
    FullScreen *m_fullScreen = nullptr;
    FullScreenView *m_view = nullptr;
    // The ground of each clock's face while it does not run.
    QColor m_stoppedGround[2];
    // A repaint in the desktop's scheme is on its way.
    bool m_palettePending = false;
    FramePacer *m_pacer = nullptr;
    // What each clock label was last set to by a tick.
    struct ShownClock
    {
        int seconds = -1;
        QString text;
    };
    ShownClock m_shownClock[2];
};
