// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: both clocks, the players' names and flags, the move
// buttons, the two tick sources and the menu. It shows the game it is handed
// and opens the other windows through Forms.
#pragma once

#include "game.h"
#include "ui_Index.h"

#include <QMainWindow>

class FormScaler;
class Forms;
class FramePacer;
class FullScreen;
class FullScreenView;
class TThreadedTimer;
struct Preset;

class TIndex : public QMainWindow
{
    Q_OBJECT

public:
    TIndex(Game &game, Forms &forms);
    ~TIndex() override;

    // The game, which the windows show and change.
    Game *game() const { return &m_game; }

    Ui::TIndex ui;
    TThreadedTimer *timer1 = nullptr;
    TThreadedTimer *timer2 = nullptr;

    // Tick handlers of player 1's and player 2's clock.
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

    // A new game is set up: both tick sources forget the phase kept across
    // stops, so that the first tick of the new game waits a full interval.
    void newSchedule();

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
    void showStart(const QString &tiempo1, const QString &tiempo2);
    void showFlags();
    void showClock(int n);
    void showRunning(int side);
    void showMoveButtons();
    void showGameProgress();
    void showCommands();
    void showNames();
    // The line under each clock: its overtime and its input ("Tecla: A",
    // "Botones: /dev/ttyUSB0, conectados").
    void showSideLines();
    TThreadedTimer *timer(int n) const;
    void runDueTicks();
    void followShowing(bool showing);
    // Player n's clock figures red while it is low (game.h), else in the
    // colour of their group box.
    void showClockColour(int n);
    void showFace();
    void showBanner();

    // Raises the running clock's face: a thick dark frame on a pale ground.
    static QString runningFaceStyle();

    Game &m_game;
    Forms &m_forms;
    FormScaler *m_scaler = nullptr;
    FullScreen *m_fullScreen = nullptr;
    FullScreenView *m_view = nullptr;
    // The ground of each clock's face while it does not run.
    QColor m_stoppedGround[2];
    FramePacer *m_pacer = nullptr;
    // What each clock label was last set to by a tick.
    struct ShownClock
    {
        int seconds = -1;
        QString text;
    };
    ShownClock m_shownClock[2];
};
