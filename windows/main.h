// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: both clocks, the players' names and flags, the move
// buttons, the two tick sources and the menu.
#pragma once

#include "clockstate.h"
#include "ui_main.h"

#include <QMainWindow>

#include <optional>
#include <utility>

class FormScaler;
class Forms;
class FramePacer;
class TThreadedTimer;
struct MoveResult;
struct Preset;

class TIndex : public QMainWindow
{
    Q_OBJECT

public:
    explicit TIndex(Forms &forms);
    ~TIndex() override;

    // The state of the game, shared by all the windows.
    ClockState estado;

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

    void setStartButtonsEnabled(bool enabled);

    // --- Corrections: undo, adjusting the times, the game's record ---------
    // "Deshacer jugada" (Ctrl+Z): takes back the last press (undo.h).
    void deshacerClick();
    // "Ajustar tiempos…": pauses the game and opens the adjustment window.
    void ajustarClick();
    // "Registro de la partida…": opens the record window.
    void registroClick();
    // The game has started and no clock runs: it is paused ("Pausa",
    // "Configuración", "Ajustar tiempos…") until "reanudar" or a press.
    bool gamePaused() const;
    // Shows both clocks, their warning colours and the flags as the state
    // holds them (after an undo or an adjustment).
    void showClocks();
    // Something changed the record (a press, an undo, a set-up, an
    // adjustment): the record window shows it again.
    void recordChanged();
    // --- end of the corrections ---------------------------------------------

    // Shows both clocks at their starting times (hundredths "00") and, when
    // given, the players' names.
    void showStart(const QString &tiempo1, const QString &tiempo2,
                   const std::optional<std::pair<QString, QString>> &nombres = std::nullopt);

    // A new game is set up: both tick sources forget the phase kept across
    // stops, so that the first tick of the new game waits a full interval.
    void newSchedule();

    // --- time control ------------------------------------------------------
    // The status line under the clocks: moves, stages and the simple delay.
    void showGameProgress();
    // An item of "Controles habituales": pauses the game like
    // "Configuración" and opens the configuration filled with the preset.
    void controlHabitualClick(const Preset &preset);

    // Full screen on and off (F11); the form scales with the window.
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
    void paintClocksOpaque();
    void onTick(int n);
    void flagFall(int n);
    void showMove(const MoveResult &result);
    void showFlags();
    void showClock(int n);
    void stopClocks();
    TThreadedTimer *timer(int n) const;
    // Player n's clock figures red while it is low (game.h), else in the
    // colour of their group box.
    void showClockColour(int n);

    Forms &m_forms;
    FormScaler *m_scaler = nullptr;
    FramePacer *m_pacer = nullptr;
    // What each clock label was last set to by a tick.
    struct ShownClock
    {
        int minuto = -1, segundo = -1;
        QString text;
    };
    ShownClock m_shownClock[2];
    // The status line shows a simple delay being waited.
    bool m_delayShown = false;
};
