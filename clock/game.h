// SPDX-License-Identifier: GPL-3.0-or-later
// One game: the clock state, whose clock runs, and everything the players and
// the windows do to them: the verbs, the run state and signals about what
// happened. What follows the game (the faces' texts in gameface.h, the record
// in recordkeeper.h, the journal) reads it and its signals; what drives it
// (the tick sources, the external buttons) calls its verbs. None of them
// writes the state, and none is a member of it.
//
// Contract:
// - Run state: NotStarted from a set-up until the press that starts the
//   game; Running while one clock runs (runningSide() 1 or 2); Paused when
//   the game has started and no clock runs ("Pausa", "Configuración", a
//   preset, "Ajustar tiempos…"); FlagFallen from the tick that ran a clock
//   out until the reset after it. Exactly the tick source of runningSide()
//   is enabled: runningChanged() is the one signal that switches them.
// - The move buttons' enabled state is the game's too: moveButtonEnabled(),
//   announced by moveButtonsChanged(). A button press of a disabled button
//   does nothing.
// - The rules are those of move.h (a press by button or key), tick.h (a
//   tick, the flag fall and its reset), undo.h, adjust.h and progress.h
//   (delays, stages, the low-time warning); Game runs them in their order
//   and says what changed.
// - A flag fall: both clocks stop, clockChanged() shows the fallen clock at
//   00:00, flagFell() is emitted (the window sounds it and announces the
//   winner, waiting in its message box), then both clocks are loaded from
//   the configured times (setConfiguredTimes) and gameSetUp() shows them
//   (the time the clocks hold where they start with the increment added);
//   with the mouse as the input both move buttons are on, as after a set-up,
//   so that either player starts the next game.
//   After an undo that runs a clock out the same happens. With "Detener los
//   relojes" (FlagFallAction::StopClocks) both clocks stay as they are
//   instead, both move buttons go off, and no press, "reanudar" or undo
//   acts until a new set-up.
// - The result: from a flag fall until the next game starts (its first
//   press, a set-up, a game taken up again) resultSide() is the side whose
//   flag fell, else 0; resultChanged() says each change.
// - The input: inputChanged() after every change of the input mode or of a
//   player's key.
// - The names: as the configuration's OK set them; playerName(n) is the
//   name as shown, "Jugador n" for a blank one. namesChanged() says each
//   change.
// - The record: record() holds one row per event; a move adds its rows, an
//   undo adds its own and a new game clears them; recordChanged() says each
//   change.
// - A press by the player whose clock does not run is no move and does
//   nothing, by button or by key; "reanudar" acts only on a paused game and
//   turns on the move button of the clock it runs, the other staying off
//   (a move by key then hands the button on with the clock), and "Pausa"
//   before the first press leaves the move buttons on.
// - A timing method (timingmethod.h): the hourglass shows both clocks on each
//   tick, byo-yomi and Canadian say progressChanged() on each tick (the
//   status line shows the period), a byo-yomi period used up is
//   periodUsedUp(), the last ten seconds of a period (and of main time
//   when the warning says so) are countdown() each second, and
//   count-up at 255:59.99 pauses the game and says notice() (no flag).
// - The pacing (pacing.h): after every change the windows are told of (a
//   press, pause, resume, undo, adjustment, set-up, flag fall) and after the
//   tick it named, the game aims its pacing at the next tick that decides
//   something (decision.h): which clock runs and how many of its ticks
//   remain. Before a press, pause, undo or adjustment acts, it asks the
//   pacing to run the ticks due by now, so that a press is charged to the
//   hundredth it arrived in. A press that finds the game ended by one of
//   those ticks (the flag, count-up's stop) does nothing.
#pragma once

#include "adjust.h"
#include "clockstate.h"
#include "configured.h"
#include "gamerecord.h"
#include "inputmode.h"
#include "setup.h"

class Pacing;

#include <QObject>
#include <QString>

struct MoveResult;
struct Preset;
enum class TickResult;

// What the configuration's apply sets up: the set-up and what the clocks
// show until their first tick, the texts as typed (gameSetUp() gives the
// time the clocks hold instead where they start with the increment added).
struct GameSetup
{
    Setup setup;
    QString shown1, shown2;
};


class Game : public QObject
{
    Q_OBJECT

public:
    enum class RunState { NotStarted, Running, Paused, FlagFallen };
    Q_ENUM(RunState)

    explicit Game(QObject *parent = nullptr);

    // The whole state, for the followers (the face, the record, the journal)
    // and the tests; the windows read the game through the members below.
    const ClockState &state() const { return m_state; }
    // The set-up in force: the last applied, "Usar incremento" as it stands.
    Setup setupInForce() const { return setupOf(m_state); }
    RunState runState() const;
    // The side whose clock runs now, 0 when none does.
    int runningSide() const { return m_running; }
    bool moveButtonEnabled(int n) const { return m_buttons[n - 1]; }
    bool canUndo() const;
    bool canPause() const { return m_running != 0; }
    bool canResume() const { return runState() == RunState::Paused; }
    // "Ajustar tiempos…" acts unless a fallen flag holds the clocks ("Detener
    // los relojes"), whose final times stay for the arbiter.
    bool canAdjust() const;
    // The side whose flag fell in the game that has just ended, 0 once the
    // next game starts.
    int resultSide() const { return m_result; }

    // The time left on player n's clock, in hundredths.
    int hundredthsLeft(int n) const;
    // Player n's running clock is below its low-time threshold.
    bool isLow(int n) const;
    // The side whose clock was started last (the flags' red), 0 at first.
    int turn() const { return m_state.turno; }
    // Player n's completed moves.
    int movesDone(int n) const;
    // The overtime method in force, and player n in it: in a period, and the
    // byo-yomi periods or Canadian moves of the period left.
    Overtime overtime() const { return m_state.method.overtime; }
    bool inPeriod(int n) const;
    int overtimeLeft(int n) const;
    // The set-up in force as an own control called name.
    Preset presetInForce(const QString &name) const;
    // "Ajustar tiempos…": the fields checked against the game (adjust.h).
    AdjustmentCheck checkAdjustment(const AdjustmentTexts &texts) const;

    // --- the players ---------------------------------------------------------
    void setNames(const QString &name1, const QString &name2);
    // Player n's name as typed, and as shown ("Jugador n" for a blank one).
    QString name(int n) const { return m_names[std::size_t(n - 1)]; }
    QString playerName(int n) const;
    // A name as typed, as the clock shows it: without the blanks around it,
    // "Jugador n" for a blank one.
    static QString shownName(const QString &typed, int n);
    PlayerNames playerNames() const { return {playerName(1), playerName(2)}; }

    // --- the input -----------------------------------------------------------
    InputMode inputMode() const { return static_cast<InputMode>(m_state.modoTeclado); }
    // The character that ends player n's move by key (0: none).
    char16_t key(int n) const { return n == 1 ? m_state.teclaJugador1 : m_state.teclaJugador2; }
    // The key c is player n's, as the game compares keys ('a' is 'A').
    bool isPlayersKey(int n, char16_t c) const;

    // --- the record ------------------------------------------------------------
    const std::vector<RecordRow> &record() const { return m_state.record; }

    // --- the pacing -------------------------------------------------------------
    // What delivers the ticks (pacing.h); none by default.
    void setPacing(Pacing *pacing) { m_pacing = pacing; }

    // --- what the players do ----------------------------------------------
    // Player n's move button.
    void pressButton(int n);
    // A character typed on the main window.
    void typeKey(char16_t c);
    // Player n's external button: player n's key alone, whatever the
    // characters assigned (completeMoveByPlayerKey), and only while the
    // external buttons are the input mode.
    void pressPlayerKey(int n);
    // One tick of player n's tick source; nothing unless n's clock runs.
    void tick(int n);
    // The external buttons in use went away: both clocks stop as "Pausa"
    // stops them, the move buttons staying as they are. Nothing unless the
    // external buttons are the input mode.
    void buttonsLost();

    // --- what the windows do ------------------------------------------------
    // "Pausa": both clocks stop and both move buttons go off.
    void pause();
    // "Configuración", a preset, "Ajustar tiempos…": both clocks stop; the
    // buttons stay as they are.
    void stopClocks();
    // "reanudar": the clock of turno runs again and its button goes on.
    void resume();
    // "Deshacer jugada" (undo.h): only in a paused game (canUndo()); the game
    // stays paused.
    void undo();
    // Whose press an undo takes back, and what that player's clock will show
    // then (player 0: nothing to undo).
    struct UndoPreview
    {
        int player = 0;
        int hundredths = 0;
    };
    UndoPreview undoPreview() const;
    // "Ajustar tiempos…" accepted (adjust.h); nothing unless canAdjust().
    void adjust(const Adjustment &adjustment);
    // The configuration's OK: a new game on the configured times.
    void applyConfiguration(const GameSetup &setup);
    // The configuration's time fields as they stand; a flag fall reads them.
    void setConfiguredTimes(const ConfiguredTimes &texts);
    // "Usar incremento", which acts at once.
    void setIncrementOn(bool on);
    // The input choices: the mouse turns the buttons on, keys turn them off.
    void setInputMode(InputMode mode);
    // The character that ends player n's move in the key path.
    void setKey(int n, char16_t key);
    // A game taken up again from its journal (journal.h): the state as it
    // was written, paused. "reanudar" runs the clock of turno again; so does
    // a press of the player on turn (the move ends, the other clock runs).
    void restore(const ClockState &state);

Q_SIGNALS:
    // Clock n has a new time (a tick, an increment, an undo...): show it.
    void clockChanged(int n);
    // A new game was set up; the clocks show these texts until they tick.
    void gameSetUp(const QString &shown1, const QString &shown2);
    // The clock of `side` runs now (0: none).
    void runningChanged(int side);
    // A press ended a move (the starting press too), by button or by key.
    void moved();
    // turno changed: the flags show it.
    void turnChanged(int turno);
    void moveButtonsChanged();
    // Moves, stages or the simple delay being waited changed.
    void progressChanged();
    // Player n's running clock went below its low-time threshold.
    void wentLow(int n);
    // Player n's running clock counted down to `seconds` (10..1) of the last
    // ten seconds of a period, or of main time when they are counted.
    void countdown(int n, int seconds);
    // Player n used up a byo-yomi period; the next one runs.
    void periodUsedUp(int n);
    // Player n's flag fell; the reset follows when the handlers return.
    void flagFell(int n);
    // resultSide() changed.
    void resultChanged(int fallenSide);
    // The input mode or a player's key changed.
    void inputChanged();
    // The players' names changed.
    void namesChanged();
    // The input mode was set (setInputMode, restore), changed or not.
    void inputModeChanged(InputMode mode);
    // Something to tell the players (a reset that could not read the times).
    void notice(const QString &text);
    void recordChanged();
    void canUndoChanged(bool canUndo);
    void runStateChanged(Game::RunState state);

private:
    bool mayPress(int n) const;
    void setRunning(int side);
    void setMoveButtons(bool button1, bool button2);
    void showMove(const MoveResult &result);
    void showKeyMove(const MoveResult &result);
    void showWholeGame(bool clocksToo);
    void handleFlagFall(int n);
    void announceRunState();
    void setResult(int fallenSide);
    void showMethodTick(int n, TickResult result);
    void showMethodStart();
    void runTick(int n);
    void scheduleDecision();
    void refreshMethod();
    bool catchUp();

    ClockState m_state;
    // The timing method in force, worked out again at each change of set-up.
    TimingMethod m_method;
    ConfiguredTimes m_configured{QStringLiteral("60"), QStringLiteral("0"), QStringLiteral("60"),
                                 QStringLiteral("0")};
    int m_running = 0;
    bool m_buttons[2] = {true, true};
    bool m_delayWasShown = false;
    RunState m_lastRunState = RunState::NotStarted;
    bool m_lastCanUndo = false;
    int m_ticksToDecision = 0;
    int m_lastDecisionSide = -1;
    // setRunning has told the pacing the decision for the state as it is.
    bool m_decisionScheduled = false;
    int m_result = 0;
    PlayerNames m_names;
    Pacing *m_pacing = nullptr;
};
