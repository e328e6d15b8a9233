// SPDX-License-Identifier: GPL-3.0-or-later
// A long random session against the real windows: a "monkey" clicks the
// start buttons, types keys, uses the menu, the configuration, key, about
// and adjustment windows with good and bad values, undoes presses, and lets
// the clocks tick in bursts. After
// every action the state of the clock and of the windows is checked against
// what the action must have done and against rules that always hold.
//
// The ticks are delivered by calling the tick handlers directly; the event
// loop is never run, so the real tick sources never tick on their own (that
// is checked at the end). The windows, the message recorder and the log
// filter are those of the shared fixture (tests/windowtestfixture.h); the
// random choices and the model of what each action must do are the monkey's
// own (tests/monkeyharness.h).
//
//   TAVORIN_MONKEY_SEED=<n>   replays a run (the seed is printed at the start)
//   TAVORIN_MONKEY_STEPS=<n>  number of actions (20000 by default)

#include "progress.h"
#include "timingmethod.h"
#include "monkeyharness.h"
#include "presets.h"
#include "windowtestfixture.h"

#include <QKeyEvent>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The "Modo" list's index of a delay mode: Fischer, Bronstein, simple delay.
int modeIndex(DelayMode mode)
{
    // Gives 0, 1 or 2 as long as the three delay modes stand next to each other in the enum,
    // Fischer first. The checks compare this number with control.mode, where 0 means Fischer, 1
    // Bronstein and 2 simple delay, so a mode inserted between them would shift both the list and
    // the checks.
    return int(mode) - int(DelayMode::Fischer);
}

} // namespace
using monkey::kMaxTotalSeconds;

// One slot, randomSession, runs the whole session. In each step act picks an action by weight. The
// action names itself with begin, notes the state it needs, drives a real widget, and compares the
// outcome with the monkey's model (control, started, moves, keptPresses), which it then keeps in
// step. After that checkInvariants looks at the whole program. The first mismatch sets failed,
// which ends the loop. A new action needs a member function without arguments and an entry in act.
class TestMonkey : public QObject, protected WindowTestFixture
{
    Q_OBJECT

private:
    // Replaced by a seeded generator when the session starts. Texts, keys and actions are all
    // drawn from it in turn, so adding, removing or reordering a single draw changes what an old
    // seed replays.
    monkey::Random rng;
    std::uint64_t seed = 0;
    // Stays 0 during the start-up checks, then counts from 1. A failure message names it.
    long step = 0;
    QString action;
    std::deque<QString> history; // the last actions, told when a check fails
    bool failed = false;

    // What the monkey knows without asking the program.
    monkey::Time lastApplied1{60, 0}, lastApplied2{60, 0}; // times of the last successful apply
    // Indexed by side, so element 0 is unused. It is also set by an undo and by an accepted
    // adjustment, which write the labels in the clock's own format. An apply or a flag fall clears
    // it, because the label may then hold the text as it was typed, such as "0:5", and a
    // comparison with shownTime would fail for no reason.
    std::array<bool, 3> shownByTick{};      // side n's labels were set by its last tick
    // Totals for the closing summary. Several of them also feed the checks at the end that the
    // session reached the places it is meant to test.
    struct Counts
    {
        // Here refused counts refused applies of the configuration window; adjustRefused is the
        // same for the adjustment window. A flag fall that could not read the time fields counts
        // in fallBacks as well as in flagFalls.
        long actions = 0, ticks = 0, flagFalls = 0, fallBacks = 0, applied = 0, refused = 0,
             moves = 0, keyMoves = 0, undone = 0, adjusted = 0, adjustRefused = 0;
        long stageTimes = 0, delayedTicks = 0, presets = 0;
        // Indexed by control.mode, once per successful apply.
        long modeApplies[3] = {};
    } counts;

    // The time control of the last successful apply, and the game on it:
    // whether its starting press was made and each player's completed moves.
    monkey::Control control;
    // A preset filled the configuration window, which is not applied or
    // cancelled yet; the time fields as they were before it.
    bool presetPending = false;
    // Minutes and seconds of both players joined into one string, in the order player 1, player 2.
    // cancelConfiguration builds its string in the same order to compare them.
    QString textsBeforePreset;
    // Kept apart from turno on purpose: an apply leaves turno as the last game had it, so a turno
    // of 1 or 2 does not prove that a game is going on.
    bool started = false;
    // Indexed by side; element 0 is unused. The press that starts the game is not counted as a
    // move.
    int moves[3] = {};

    // For undo: the state the monkey saw before each press since the game's
    // set-up, its own model of the game then, and the ticks it had counted
    // since the press before.
    struct KeptPress
    {
        // A full copy of the clock state, taken before the press changed it. Undo compares the
        // clocks with this copy, so an increment or stage time given by the press has to disappear
        // with it.
        ClockState before;
        bool started = false;
        int moves[3] = {};
        // Lets several undos in a row charge the right total. Say 30 ticks pass between the first
        // and second press and 20 after the second: undoing the second charges 20 and puts the
        // count back to 30 + 20 = 50, which undoing the first then charges.
        long ticksBefore = 0;
    };
    // Used as a stack, newest press last. It is emptied at a set-up, at a flag fall and at an
    // accepted adjustment, since undo does not reach behind those.
    std::vector<KeptPress> keptPresses;
    // Includes the ticks that a simple delay absorbs; undo subtracts what was left of the delay
    // when it works out the charge.
    long ticksSincePress = 0; // ticks of either clock since the last press
    void newGame()
    {
        // Called after a successful apply and after a flag fall. Without it the next press would
        // be taken for a move in the old game, and undo would be expected to bring that game back.
        started = false;
        moves[1] = moves[2] = 0;
        keptPresses.clear();
        ticksSincePress = 0;
    }
    // Called before the monkey's model takes in the press.
    void keepPress(const ClockState &before)
    {
        // Copies started and moves as they are at this moment, so it has to run before countMove
        // and before started becomes true. Called later, it would make undo restore a model that
        // already contains the press.
        KeptPress kept{before, started, {0, moves[1], moves[2]}, ticksSincePress};
        keptPresses.push_back(kept);
        ticksSincePress = 0;
    }
    // This and the short accessors below dereference the fixture's window pointers without a test,
    // so they are for use between init and cleanup.
    AdjustWindow &aj() const { return *adjustWindow(); }

    TIndex &ix() const { return *index(); }
    Tconfigurar &cf() const { return *configuration(); }
    TTeclas &tk() const { return *keyWindow(); }
    Tlaplata &ab() const { return *about(); }
    // A reference, not a copy. Code that needs the values from before a click must first copy them
    // into a ClockState or into plain numbers, as the actions do; otherwise it would compare the
    // new state with itself.
    const ClockState &st() const { return estado(); }

    // What player n's clock must show, by the test's own formatting.
    QString shownTime(int n) const
    {
        const PlayerClockValues p = st().player(n);
        return textmodel::clockText(p.minuto, p.segundo);
    }
    QString shownHundredths(int n) const { return textmodel::twoDigits(st().player(n).centesima); }

    // ---- checking -------------------------------------------------------

    void fail(const QString &what)
    {
        // Only the first mismatch is told: once the model and the program disagree, the later ones
        // are mostly its consequences. An action still runs on to its end after a failure, because
        // nothing here leaves the caller.
        if (failed)
            return;
        failed = true;
        // Passing the last two texts in one arg call replaces both markers in a single pass, so a
        // percent sign followed by a digit inside the action's name is not taken for another
        // marker.
        QString where = u"seed %1, step %2, action \"%3\": %4"_s.arg(seed).arg(step).arg(action, what);
        QString trail;
        for (const QString &past : history)
            trail += u"\n    "_s + past;
        // noquote keeps the line breaks of the trail as line breaks; quoted, the text would come
        // out escaped on one line.
        qWarning().noquote() << "monkey failure:" << where << "\n  last actions:" << trail;
        QTest::qFail(qPrintable(where), __FILE__, __LINE__);
    }
    void expect(bool ok, const QString &what)
    {
        // The caller has already built the message by now, also when the check passes, so its
        // arguments are evaluated every time and must be valid in both cases.
        if (!ok)
            fail(what);
    }
    template<typename A, typename B>
    void expectEqual(const A &actual, const B &expected, const QString &what)
    {
        // Both sides need a toText overload and a comparison between their types. The operands may
        // differ in type, such as a bool against the result of a condition on ints.
        if (!(actual == expected))
            fail(u"%1: got %2, expected %3"_s.arg(what, toText(actual), toText(expected)));
    }
    // The quotes make empty texts and leading or trailing spaces visible in a failure message,
    // which matters with the odd inputs the monkey types.
    static QString toText(const QString &s) { return u"\""_s + s + u"\""_s; }
    static QString toText(bool b) { return b ? u"true"_s : u"false"_s; }
    static QString toText(const QColor &c) { return c.name(); }
    template<typename T>
    static QString toText(const T &v) { return QString::number(v); }

    // A whole clock as one number, so that ticks can be checked by subtraction: 1:02.03 gives (60
    // + 2) * 100 + 3 = 6203. The highest clock, 255:59.99, gives 1535999 and fits easily in an
    // int.
    int hundredthsLeft(int n) const
    {
        const PlayerClockValues p = st().player(n);
        return (int(p.minuto) * 60 + p.segundo) * 100 + p.centesima;
    }
    // Drops the hundredths without rounding, so 0:04.99 counts as 4 seconds. Increments are whole
    // seconds, which is why the Fischer checks can work with this.
    int secondsLeft(int n) const
    {
        const PlayerClockValues p = st().player(n);
        return int(p.minuto) * 60 + p.segundo;
    }
    // Any side other than 1 is taken as side 2, here and in the three lookups below. Sides are
    // numbered 1 and 2 throughout, so 3 - n is the opponent of n.
    TThreadedTimer *timer(int n) const { return n == 1 ? ix().timer1 : ix().timer2; }
    QLabel *tiempo(int n) const { return n == 1 ? ix().ui.tiempo1 : ix().ui.tiempo2; }
    QLabel *centesimas(int n) const { return n == 1 ? ix().ui.centesimas1 : ix().ui.centesimas2; }
    QPushButton *startButton(int n) const { return n == 1 ? ix().ui.start1 : ix().ui.start2; }
    // The button's own enabled state, also while the whole main window is disabled.
    bool buttonOn(int n) const { return startButton(n)->isEnabledTo(&ix()); }
    int runningSide() const
    {
        // Gives 1 when both clocks run, which would hide the second one. checkInvariants therefore
        // tests for two running clocks on its own before it relies on this function.
        return ix().timer1->isEnabled() ? 1 : ix().timer2->isEnabled() ? 2 : 0;
    }

    // Rules that hold after every action.
    void checkInvariants()
    {
        // Runs once at start-up and after each step that has not failed. It reads only and clicks
        // nothing, so it can be called in any state between two actions.
        const ClockState &s = st();
        expect(!(ix().timer1->isEnabled() && ix().timer2->isEnabled()), u"both clocks run"_s);
        for (int n : {1, 2}) {
            const PlayerClockValues p = st().player(n);
            expect(p.segundo >= 0 && p.segundo <= 59, u"seconds %1 of side %2 out of range"_s.arg(p.segundo).arg(n));
            expect(p.centesima >= 0 && p.centesima <= 99, u"hundredths %1 of side %2 out of range"_s.arg(p.centesima).arg(n));
            // Inside a tick handler this may be set while the flag falls, but it must be back to 0
            // when control returns to the test.
            expectEqual(int(p.caida), 0, u"caida%1 after the handler"_s.arg(n));
            // A stopped clock is left out, and so is one whose labels date from a set-up, since
            // those may show typed text rather than the clock's own format.
            if (timer(n)->isEnabled() && shownByTick[n]) {
                expectEqual(tiempo(n)->text(), shownTime(n), u"clock text of running side %1"_s.arg(n));
                expectEqual(centesimas(n)->text(), shownHundredths(n), u"hundredths text of running side %1"_s.arg(n));
            }
        }
        // 0 stands for a clock nobody has pressed yet; 1 or 2 is the side whose clock runs, or
        // will run when a pause ends. The red flag marks that side, so with 0 both flags are lime.
        expect(s.turno <= 2, u"turno %1"_s.arg(s.turno));
        expectEqual(ix().ui.bandera1->brushColor(), s.turno == 1 ? kRed : kLime, u"flag 1 for turno %1"_s.arg(s.turno));
        expectEqual(ix().ui.bandera2->brushColor(), s.turno == 2 ? kRed : kLime, u"flag 2 for turno %1"_s.arg(s.turno));
        const int running = runningSide();
        // No running clock is fine with any turno, because a pause keeps turno for the time when
        // the game goes on.
        expect(running == 0 || running == s.turno, u"side %1 runs with turno %2"_s.arg(running).arg(s.turno));
        expect(s.modoTeclado <= 1 && s.conIncremento <= 1, u"mode or increment switch out of range"_s);
        // A preset fills the check box without acting until OK; a person's
        // click acts at once.
        if (!cf().isVisible())
            expectEqual(int(s.conIncremento), cf().ui.usarinc->isChecked() ? 1 : 0, u"increment switch vs check box"_s);
        // Unlike the increment switch, this holds while the configuration window is open too,
        // since the field has to follow its check box at once.
        expectEqual(cf().ui.valor->isEnabled(), cf().ui.usarinc->isChecked(), u"increment field enabled"_s);
        // 49 is the highest increment; incrementText offers both 49 and 50 to try the two sides of
        // that limit.
        expect(s.incremento >= 0 && s.incremento < 50, u"increment %1 out of range"_s.arg(s.incremento));
        expect(ix().isVisible(), u"the main window is hidden"_s);
        // The time control: the stage fields follow their switches; the
        // status line counts the moves (and may show a simple delay).
        const bool stages = cf().ui.editor->ui.usaretapas->isChecked();
        // A third stage exists only if stages are used and resto2 is not checked. With resto2
        // checked the second stage takes the rest of the game, so its move count and the third
        // stage's minutes are disabled.
        const bool third = stages && !cf().ui.editor->ui.resto2->isChecked();
        expect(cf().ui.editor->ui.jugadas1->isEnabled() == stages && cf().ui.editor->ui.minutosEtapa2->isEnabled() == stages
                   && cf().ui.editor->ui.resto2->isEnabled() == stages && cf().ui.editor->ui.jugadas2->isEnabled() == third
                   && cf().ui.editor->ui.minutosEtapa3->isEnabled() == third,
               u"stage fields enabled"_s);
        // Built from the monkey's own control and move counts, not from the program's, so a move
        // that the program counts twice or forgets shows up here.
        const QString line = monkey::movesLine(control, moves);
        // (from the move counter on: the time control in force and "En
        // pausa" before it have tests of their own)
        const QString wholeLine = ix().ui.jugadas->text();
        // If the marker is missing, indexOf gives -1 and mid returns the whole text, so the
        // comparison below sees, and reports, the full status line.
        const QString shownLine = wholeLine.mid(wholeLine.indexOf(u"Jugadas: "_s));
        // With a simple delay the remaining delay may follow the move counter. Its presence and
        // its value are left open here; just the part before it is compared exactly.
        if (control.mode == 2)
            expect(shownLine == line || shownLine.startsWith(line + u" · Retardo: "_s),
                   u"status line \"%1\", expected \"%2\" and maybe the delay"_s.arg(shownLine, line));
        else
            expectEqual(shownLine, line, u"status line"_s);
        // Opening the adjustment window stops the clocks, and no action offered while it is open
        // can start one.
        if (aj().isVisible())
            expect(runningSide() == 0, u"a clock runs while the times are being adjusted"_s);
        // The about window's OK is what gives the main window its input back. Disabled without
        // that window, the main window would leave the user, and the monkey, with nothing to
        // click.
        if (!ix().isEnabled())
            expect(ab().isVisible(), u"main window disabled with no about window to give it back"_s);
    }

    // The messages shown by the action, as the fixture records them; a
    // wanted entry that is a kind alone ("info: ") pins only the kind.
    void expectMessages(const QStringList &wanted)
    {
        // Lists of different length are unequal at once, and the loop then does not run, so
        // messages[i] is not read past its end.
        bool same = messages.size() == wanted.size();
        for (qsizetype i = 0; same && i < wanted.size(); ++i)
            same = wanted[i].endsWith(u": "_s) ? messages[i].startsWith(wanted[i]) : messages[i] == wanted[i];
        if (!same)
            fail(u"messages shown: [%1], expected [%2]"_s.arg(messages.join(u" | "_s), wanted.join(u" | "_s)));
        // Clearing here lets one action check its messages in several stages, as chooseInput does:
        // the second call sees just what came after the first.
        messages.clear();
    }

    void begin(const QString &name)
    {
        // Each action calls this before it touches a widget, so that a failure carries the right
        // name and messages of an earlier action are not counted. An action that finds its field
        // disabled returns before this call: the step passes without being counted or listed.
        action = name;
        history.push_back(u"%1: %2"_s.arg(step).arg(name));
        // Keeps the last 25 actions, enough to follow how a failing state came about without
        // printing the whole session.
        if (history.size() > 25)
            history.pop_front();
        messages.clear();
        ++counts.actions;
    }

    // ---- the user's actions ---------------------------------------------

    QString timeText(bool minutes)
    {
        // Texts that a person or a paste could leave in a time field: blanks, unfinished numbers,
        // a digit of another script, numbers too large for an int. Which of them are accepted is
        // decided in the monkey's model, not here.
        static const char16_t *const weird[] = {u"", u" ", u"abc", u"5 ", u"1.5", u"-", u"$", u"0x", u"x",
                                                u"+-1", u"\t3", u"٥", u"uno", u"2147483648", u"99999999999"};
        static const char16_t *const forms[] = {u"0%1", u" %1", u"+%1", u"  %1"};
        // Out of 100: 50 small times, 15 over the full range, 7 in unusual spellings, 15 from the
        // out-of-range list and 13 odd texts. Half the fields thus stay playable, while refusals
        // still come often enough.
        const int kind = rng.below(100);
        if (kind < 50) { // a small time, so that flags fall
            // The repeated zeros are weights: four of the six minute values are 0, so many clocks
            // start with a few seconds and run out within some bursts of ticks.
            const int v = minutes ? rng.pick({0, 0, 0, 0, 1, 2}) : rng.pick({0, 0, 1, 2, 3, 5, 10, 30, 59});
            return QString::number(v);
        }
        if (kind < 65)
            return QString::number(rng.between(0, minutes ? kMaxMinutes : kMaxSeconds));
        if (kind < 72) {
            // The same kind of value as above in other spellings. 10 becomes "$A" or "0xa", or
            // takes a leading zero, space or plus sign from forms.
            const int v = rng.between(0, minutes ? kMaxMinutes : kMaxSeconds);
            switch (rng.below(3)) {
            case 0: return u"$"_s + QString::number(v, 16).toUpper();
            case 1: return u"0x"_s + QString::number(v, 16);
            default: return QString::fromUtf16(rng.pick(forms)).arg(v);
            }
        }
        if (kind < 87) { // out of range
            // 60 is too much for the seconds but not for the minutes, where the clocks themselves
            // start at 60. The larger values include 256 and 65536, which would wrap to 0 if they
            // were stored in a narrow integer unchecked.
            return QString::number(rng.pick({-1, -5, -60, 60, 99, 256, 300, 1000, 65536, -256}));
        }
        return QString::fromUtf16(rng.pick(weird));
    }

    QString incrementText()
    {
        // Out of 100: 55 accepted values, 20 outside the range, 10 in other spellings and 15 that
        // are no plain number. 255 and 256 are there to catch a value cut down to a byte before
        // its range is checked.
        const int kind = rng.below(100);
        if (kind < 55)
            return QString::number(rng.pick({0, 1, 2, 3, 5, 10, 30, 49}));
        if (kind < 75)
            return QString::number(rng.pick({50, 51, 120, 255, 256, 300, -1, -5, -49, -50}));
        if (kind < 85)
            return rng.chance(50) ? u"$A"_s : u"  7"_s;
        static const char16_t *const weird[] = {u"", u"diez", u"3s", u"1e2", u"--1"};
        return QString::fromUtf16(rng.pick(weird));
    }

    // Stage moves (kind 0), stage minutes (1) or a warning (2): mostly small
    // values, so that the stages are reached, some refused.
    QString timeControlText(int kind)
    {
        // Drawn before the kind is looked at, so a warning text also uses up one draw; moving this
        // line would change the replays of existing seeds.
        const int r = rng.below(100);
        if (kind == 2)
            return QString::fromUtf16(rng.pick({u"", u"", u" ", u"0", u"10", u"600", u"601", u"-1", u"x"}));
        // With one to four moves per stage, a game reaches its next stage after a few presses,
        // long before a flag fall or a new set-up ends it.
        if (r < 65)
            return QString::number(kind == 0 ? rng.pick({1, 1, 2, 3, 4}) : rng.pick({0, 1, 1, 2, 5}));
        if (r < 85)
            return QString::number(rng.pick({0, -1, 255, 256, 300}));
        return QString::fromUtf16(rng.pick({u"", u"x", u" 2", u"$3", u"2 "}));
    }

    QChar typedCharacter()
    {
        static const char16_t pool[] = u"aAsSlLkKjJ0123456789 .,;-+ñÑ¡¿éz";
        const ClockState &s = st();
        const int r = rng.below(100);
        // Both players' keys are favoured, about 30 in 100 each, so that games really are played
        // by keyboard. A key that is not set yet is 0 and is skipped; if player 1 has none, the
        // draws below 30 go to player 2's key.
        if (r < 30 && s.teclaJugador1)
            return QChar(s.teclaJugador1);
        if (r < 60 && s.teclaJugador2)
            return QChar(s.teclaJugador2);
        // The array size includes the terminating null character; taking one off keeps that
        // character from being typed.
        return QChar(pool[rng.below(int(std::size(pool)) - 1)]);
    }

    static void sendKey(QWidget *target, int key, const QString &text)
    {
        // sendEvent delivers at once and does not take ownership, so both events can live on the
        // stack and no event loop is needed. The release goes to the same widget even if the press
        // has just hidden its window.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &release);
    }
    static int keyCode(QChar c)
    {
        // Qt's codes for ASCII letters and digits equal the upper-case character: 'a' becomes
        // 0x41, which is Key_A. Characters such as 'ñ' get Key_unknown, and the text of the event
        // carries the character itself.
        const QChar upper = c.toUpper();
        return upper.unicode() < 0x80 ? upper.unicode() : int(Qt::Key_unknown);
    }

    // Player n completes a move by button (n = 1: start1, n = 2: start2).
    void clickStart(int n)
    {
        begin(u"click start%1"_s.arg(n));
        // Reachable when both buttons are enabled in the middle of a game, for instance after
        // choosing Mouse. Before the first press either player may start, whatever turno says, so
        // that case is not handled here.
        if (started && st().turno != n) {
            // The player whose clock does not run: no move, nothing changes.
            const int turno = st().turno, running = runningSide();
            // Compared in hundredths, so that even a single tick or a lost fraction counts as a
            // change.
            const int left1 = hundredthsLeft(1), left2 = hundredthsLeft(2);
            const bool b1 = buttonOn(1), b2 = buttonOn(2);
            startButton(n)->click();
            expectEqual(int(st().turno), turno, u"a press out of turn changed turno"_s);
            expectEqual(runningSide(), running, u"a press out of turn changed the clocks"_s);
            expect(hundredthsLeft(1) == left1 && hundredthsLeft(2) == left2, u"a press out of turn changed a time"_s);
            expect(buttonOn(1) == b1 && buttonOn(2) == b2, u"a press out of turn changed the buttons"_s);
            expectMessages({});
            return;
        }
        const int before = secondsLeft(n);
        const int hundredths = st().player(n).centesima;
        // Comes before countMove and before started is set, because it stores the model as it was
        // before this press. The values of the clock are also read before the click.
        keepPress(st());
        const int beforeHundredths = hundredthsLeft(n);
        // Remembered separately, since started is true two lines later and the checks below still
        // need to know whether this press began the game.
        const bool starting = !started;
        const int minutes = countMove(n, starting);
        started = true;
        startButton(n)->click();
        const int other = 3 - n;
        expectEqual(int(st().turno), other, u"turno after the move"_s);
        // Pressing one's own button stops one's own clock and starts the other, also on the press
        // that starts the game: a click on start1 lets side 2 run.
        expect(timer(other)->isEnabled() && !timer(n)->isEnabled(), u"the opponent's clock must run"_s);
        expect(!buttonOn(n) && buttonOn(other), u"start buttons after the move"_s);
        // Fischer time can be predicted to the second from what is known before the click. The
        // other modes depend on time used or on the delay, so they are checked within bounds.
        if (control.mode == 0)
            checkIncrement(n, before, hundredths, starting, minutes);
        else
            checkDelayModeMove(n, beforeHundredths, starting, minutes);
        expectMessages({});
        ++counts.moves;
    }

    // The seconds both clocks start with beyond their configured time: the
    // Fischer increment when the control gives it before each move.
    int startingSeconds() const
    {
        // Uses the monkey's mode together with the program's increment settings, so after an apply
        // it has to be called once control holds the new mode. Bronstein and simple delay add
        // nothing here.
        const bool before = st().control.incrementStart == IncrementStart::BeforeEachMove;
        return control.mode == 0 && st().conIncremento && before ? st().incremento : 0;
    }
    // A configured time with those seconds added, up to 255:59.
    monkey::Time withStartingSeconds(monkey::Time t) const
    {
        // Adding can pass the limit, and the sum is then cut, not wrapped: 255:50 with 30 seconds
        // is 15380, which is cut to 15359, or 255:59.
        const int total = std::clamp(t.minutes * 60 + t.seconds + startingSeconds(), 0, kMaxTotalSeconds);
        return {total / 60, total % 60};
    }
    // What a clock shows after a set-up: the text typed, or the time with
    // the increment it starts with.
    QString shownAtSetUp(const QString &typed, monkey::Time t) const
    {
        // Without starting seconds the program shows the field texts as typed, so "5" and "3"
        // appear as "5:3". Once an increment is added the label has to be formatted: 5:00 with 10
        // seconds gives "05:10".
        if (startingSeconds() == 0)
            return typed;
        const monkey::Time shown = withStartingSeconds(t);
        return u"%1:%2"_s.arg(shown.minutes, 2, 10, QChar(u'0')).arg(shown.seconds, 2, 10, QChar(u'0'));
    }

    // The increment, unless the press starts the game and the time control
    // gives none for it.
    int incrementAdded(bool starting) const
    {
        // With BeforeEachMove the starting press adds nothing, as both clocks already began with
        // the increment. The delay mode is not looked at, so this is meant for callers that have
        // found control.mode to be 0.
        return st().conIncremento && (!starting || st().control.incrementStart == IncrementStart::AlsoFirstPress) ? st().incremento : 0;
    }

    void checkIncrement(int n, int before, int hundredths, bool starting, int stageMinutes = 0)
    {
        // A worked case: 4:58 before the move, 5 seconds of increment and 1 stage minute give 298
        // + 5 + 60 = 363 seconds, or 6:03. The sum stops at 255:59, and the hundredths stay as
        // they were.
        const int added = incrementAdded(starting);
        expectEqual(secondsLeft(n), std::clamp(before + added + stageMinutes * 60, 0, kMaxTotalSeconds), u"time of side %1 after its move"_s.arg(n));
        expectEqual(int(st().player(n).centesima), hundredths, u"hundredths of side %1 after its move"_s.arg(n));
    }

    // A step of player n's press: counts the move unless the press starts
    // the game; the stage minutes the move brings.
    int countMove(int n, bool starting)
    {
        // The starting press sets the opponent's clock going but completes no move, so it neither
        // counts nor brings stage minutes.
        if (starting)
            return 0;
        // The count goes up first, because the stage minutes depend on the number of the move just
        // completed: the first move asks for 1, not 0.
        const int minutes = control.minutesOnMove(++moves[n]);
        // Counted when the minutes are given and not taken back by a later undo; it tells how
        // often stages were reached, not what the present game holds.
        if (minutes > 0)
            ++counts.stageTimes;
        return minutes;
    }

    // Bronstein and simple delay, loosely: Bronstein gives back at most the
    // seconds (nothing on the starting press), simple delay gives nothing;
    // both add the stage minutes.
    void checkDelayModeMove(int n, int before, bool starting, int stageMinutes)
    {
        // The most that can be given back. Bronstein returns the time used up to the increment,
        // which is not tracked here, so the true value may lie anywhere from 0 to this.
        const int added = st().conIncremento && control.mode == 1 && !starting ? st().incremento * 100 : 0;
        // The lower bound, cut at 255:59 with the hundredths kept: 62.03 seconds and one stage
        // minute give 12203. With 5 Bronstein seconds the upper bound is 6203 + 6000 + 500 =
        // 12703. The upper bound is not cut, so it is looser near the limit.
        const int withStage = std::min(before / 100 + stageMinutes * 60, kMaxTotalSeconds) * 100 + before % 100;
        const int after = hundredthsLeft(n);
        expect(after >= withStage && after <= before + stageMinutes * 6000 + added,
               u"time of side %1 after its move: %2 hundredths from %3 (+%4 min, up to %5 back)"_s.arg(n).arg(after).arg(before).arg(stageMinutes).arg(added));
    }

    void typeOnTheMainWindow()
    {
        const QChar c = typedCharacter();
        begin(u"type '%1' (U+%2) on the main window"_s.arg(c).arg(int(c.unicode()), 4, 16, QChar(u'0')));
        // Copied before the key is sent: whether the key counts is judged by the turno and the
        // keys that were in force when it was pressed.
        const ClockState before = st();
        const int sec1 = secondsLeft(1), sec2 = secondsLeft(2);
        const int h1 = hundredthsLeft(1), h2 = hundredthsLeft(2);
        const bool running1 = timer(1)->isEnabled(), running2 = timer(2)->isEnabled();
        const bool buttons1 = buttonOn(1), buttons2 = buttonOn(2);
        sendKey(&ix(), keyCode(c), QString(c));

        int turno = before.turno;
        // A key answers in either case; either player's key starts a game,
        // whatever turno the last one left.
        const bool starting = !started;
        const auto isKey = [c](char16_t key) { return c.toCaseFolded() == QChar(key).toCaseFolded(); };
        // Player 1's key counts unless it is player 2's turn, and a first press counts in either
        // case. modoTeclado plays no part: keys also work in mouse mode.
        const bool p1 = isKey(before.teclaJugador1) && (starting || turno != 2);
        if (p1)
            turno = 2;
        // Judged after turno may have changed just above, so a character that was the key of both
        // players would count twice, first for player 1 and then for player 2. typeKeyAssignment
        // checks that a player cannot take the other's key.
        const bool p2 = isKey(before.teclaJugador2) && (starting || turno != 1);
        if (p2)
            turno = 1;
        // The state from before the key goes on the stack, and the monkey's counts are copied
        // while they still lack this move; countMove follows right after.
        if (p1 || p2)
            keepPress(before);
        const int minutes1 = p1 ? countMove(1, starting) : 0;
        const int minutes2 = p2 ? countMove(2, starting) : 0;
        if (p1 || p2)
            started = true;
        expectEqual(int(st().turno), turno, u"turno after the key"_s);
        if (p1 || p2) {
            expect(timer(turno)->isEnabled() && !timer(3 - turno)->isEnabled(), u"the clock of turno must run"_s);
            ++counts.keyMoves;
        } else {
            expect(timer(1)->isEnabled() == running1 && timer(2)->isEnabled() == running2, u"a key of no player changed the clocks"_s);
        }
        // As with the buttons, the Fischer time is exact and the delay modes are bounded. A player
        // whose key was not pressed must keep the same seconds in every mode.
        if (control.mode == 0) {
            const int added = incrementAdded(starting);
            expectEqual(secondsLeft(1), p1 ? std::clamp(sec1 + added + minutes1 * 60, 0, kMaxTotalSeconds) : sec1, u"time of side 1"_s);
            expectEqual(secondsLeft(2), p2 ? std::clamp(sec2 + added + minutes2 * 60, 0, kMaxTotalSeconds) : sec2, u"time of side 2"_s);
        } else {
            if (p1)
                checkDelayModeMove(1, h1, starting, minutes1);
            else
                expectEqual(secondsLeft(1), sec1, u"time of side 1"_s);
            if (p2)
                checkDelayModeMove(2, h2, starting, minutes2);
            else
                expectEqual(secondsLeft(2), sec2, u"time of side 2"_s);
        }
        if (p1)
            expectEqual(tiempo(1)->text(), shownTime(1), u"the key path shows player 1's clock"_s);
        // Buttons that are off stay off; one that "reanudar" turned on goes
        // over with the clock.
        if ((p1 || p2) && (buttons1 || buttons2))
            expect(buttonOn(turno) && !buttonOn(3 - turno), u"the key path hands the start button over"_s);
        else
            expect(buttonOn(1) == buttons1 && buttonOn(2) == buttons2, u"the key path changed the start buttons"_s);
        expectMessages({});
    }

    void pressOtherKeyOnMainWindow()
    {
        // Keys that a person may hit but that stand for no player. F1 and the arrow carry no text;
        // Return, Escape and Tab carry a control character, which must not be taken for a player's
        // key either.
        static const int keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_F1, Qt::Key_Left, Qt::Key_Tab};
        const int key = rng.pick(keys);
        begin(u"key 0x%1 on the main window"_s.arg(key, 0, 16));
        const std::uint8_t turno = st().turno;
        const int running = runningSide();
        const QString text = key == Qt::Key_Return ? u"\r"_s : key == Qt::Key_Escape ? u"\x1b"_s : key == Qt::Key_Tab ? u"\t"_s : QString();
        sendKey(&ix(), key, text);
        expectEqual(int(st().turno), int(turno), u"turno after a key that types nothing"_s);
        expectEqual(runningSide(), running, u"running side after a key that types nothing"_s);
        expectMessages({});
    }

    void configuracion()
    {
        begin(u"menu Configuración"_s);
        // Can be chosen while the configuration window is already open or the clocks are already
        // stopped; the message is expected then as well.
        ix().ui.Configuracin1->trigger();
        expect(!timer(1)->isEnabled() && !timer(2)->isEnabled(), u"Configuración must stop both clocks"_s);
        expect(cf().isVisible(), u"the configuration window is shown"_s);
        expectMessages({info(u"La partida será pausada"_s)});
    }

    void pausa()
    {
        begin(u"menu Pausa"_s);
        // Read before triggering, since a successful pause disables the item. The item is also
        // triggered while it is off, to see that nothing happens.
        const bool enabled = ix().ui.Pausa2->isEnabled();
        expectEqual(enabled, runningSide() != 0, u"Pausa is enabled exactly while a clock runs"_s);
        const bool b1 = buttonOn(1), b2 = buttonOn(2);
        ix().ui.Pausa2->trigger();
        expect(!timer(1)->isEnabled() && !timer(2)->isEnabled(), u"Pausa must stop both clocks"_s);
        // Both buttons go off during a pause, so the game continues through reanudar. Without a
        // pause to make, they must be exactly as they were.
        if (enabled && started)
            expect(!buttonOn(1) && !buttonOn(2), u"Pausa disables the start buttons"_s);
        else // before the first press the game stays startable
            expect(buttonOn(1) == b1 && buttonOn(2) == b2, u"a disabled Pausa changed the buttons"_s);
        expectMessages({});
    }

    void reanudar()
    {
        begin(u"menu reanudar"_s);
        // Everything is noted before the trigger, because resuming changes the running side, the
        // buttons and the item's own enabled state.
        const int turno = st().turno;
        const int running = runningSide();
        const bool b1 = buttonOn(1), b2 = buttonOn(2);
        const bool enabled = ix().ui.reanudar1->isEnabled();
        expectEqual(enabled, started && running == 0, u"reanudar is enabled exactly while the game is paused"_s);
        ix().ui.reanudar1->trigger();
        if (!enabled) {
            expectEqual(runningSide(), running, u"a disabled reanudar changed the clocks"_s);
            expect(buttonOn(1) == b1 && buttonOn(2) == b2, u"a disabled reanudar changed the buttons"_s);
        } else if (turno == 0) {
            expectEqual(runningSide(), running, u"reanudar with no game started"_s);
            expect(buttonOn(1) == b1 && buttonOn(2) == b2, u"reanudar with turno 0 changed the buttons"_s);
        } else {
            // The clock that goes on is the one turno kept during the pause, and its owner's
            // button is the one that is needed next.
            expectEqual(runningSide(), turno, u"reanudar runs the clock of turno"_s);
            expect(buttonOn(turno) && !buttonOn(3 - turno), u"reanudar enables the running clock's start button only"_s);
        }
        expectMessages({});
    }

    void creditos()
    {
        begin(u"menu Acerca de.."_s);
        const int running = runningSide();
        ix().ui.creditos->trigger();
        expect(!ix().isEnabled(), u"the main window takes no input while the about window is open"_s);
        expect(ab().isVisible(), u"the about window is shown"_s);
        // Reading the about window does not pause the game. act goes on offering ticks while it is
        // open, so a flag can fall behind it.
        expectEqual(runningSide(), running, u"the about window stopped a clock"_s);
        expectMessages({});
    }

    void aboutOk()
    {
        // Escape has to do the same as OK. If it merely hid the window, the main window would stay
        // disabled.
        const bool escape = rng.chance(20);
        begin(escape ? u"Escape in the about window"_s : u"about OK"_s);
        if (escape)
            sendKey(&ab(), Qt::Key_Escape, u"\x1b"_s);
        else
            ab().ui.BitBtn1->click();
        expect(!ab().isVisible(), u"the about window is hidden"_s);
        expect(ix().isEnabled(), u"the main window takes input again"_s);
        expectMessages({});
    }

    void aboutBang()
    {
        begin(u"about !"_s);
        ab().ui.Button1->click();
        // Pins the kind of message but not its wording, so the text can change without touching
        // this test.
        expectMessages({u"info: "_s});
    }

    void editConfiguration()
    {
        // The order is tied to the chain of conditions below: 0 to 3 are times with the minutes at
        // even places, 4 and 5 names, 6 the increment, 7 and 8 stage moves, 9 and 10 stage
        // minutes, 11 and 12 warnings. A field added in the middle needs the limits moved.
        QLineEdit *fields[] = {cf().ui.minutos1, cf().ui.segundos1, cf().ui.minutos2, cf().ui.segundos2,
                               cf().ui.nombre1, cf().ui.nombre2, cf().ui.valor,
                               cf().ui.editor->ui.jugadas1, cf().ui.editor->ui.jugadas2, cf().ui.editor->ui.minutosEtapa2, cf().ui.editor->ui.minutosEtapa3,
                               cf().ui.editor->ui.aviso1, cf().ui.editor->ui.aviso2};
        const int which = rng.below(int(std::size(fields)));
        QLineEdit *field = fields[which];
        if (!field->isEnabled())
            return; // a person cannot type into a disabled field
        QString text;
        if (which < 4)
            text = timeText(which % 2 == 0);
        else if (which < 6)
            text = rng.pick({u"Ana"_s, u"Bo"_s, QString(), u"Jugador con un nombre largo"_s});
        else if (which == 6)
            text = incrementText();
        else
            text = timeControlText(which < 9 ? 0 : which < 11 ? 1 : 2);
        begin(u"type \"%1\" into %2"_s.arg(text, field->objectName()));
        // Replaces the whole text in one go, past any validator, so texts that could not be typed
        // letter by letter still reach the apply.
        field->setText(text);
        expectMessages({});
    }

    void clickUsarinc()
    {
        begin(u"click usarinc"_s);
        // The effect is checked by the invariants: the increment field must follow the box at
        // once, and the increment switch must agree with it when the window is hidden.
        cf().ui.usarinc->click();
        expectMessages({});
    }

    void chooseInput()
    {
        QRadioButton *const choices[] = {cf().ui.mouse, cf().ui.tecladoss, cf().ui.puerto};
        QRadioButton *choice = choices[rng.below(3)];
        begin(u"choose %1"_s.arg(choice->objectName()));
        // Clicking a radio button that is already selected does not toggle it, so the program must
        // not act: the mode stays, and no window opens.
        const bool already = choice->isChecked();
        const std::uint8_t mode = st().modoTeclado;
        const bool b1 = buttonOn(1), b2 = buttonOn(2);
        const bool keysShown = tk().isVisible();
        choice->click();
        expect(choice->isChecked(), u"the choice is selected"_s);
        if (already) {
            expectEqual(int(st().modoTeclado), int(mode), u"choosing the selected choice again"_s);
            expectMessages({});
            return;
        }
        // Mouse acts right away. It can enable both start buttons in the middle of a game, which
        // is how clickStart comes to test a press out of turn.
        if (choice == cf().ui.mouse) {
            expectEqual(int(st().modoTeclado), 0, u"Mouse sets the mouse mode"_s);
            expect(buttonOn(1) && buttonOn(2), u"Mouse enables the start buttons"_s);
            expect(tk().isVisible() == keysShown, u"Mouse changed the key window"_s);
            expectMessages({});
        } else if (choice == cf().ui.tecladoss) {
            // Choosing Teclado just opens the key window; keyboard mode begins when that window is
            // left, as keysOk checks.
            expect(tk().isVisible(), u"Teclado shows the key window"_s);
            expectEqual(int(st().modoTeclado), int(mode), u"Teclado alone does not change the mode"_s);
            expectMessages({});
        } else {
            // This window is opened and left within one action, because act has no choice that
            // would close it later.
            expect(externalWindow()->isVisible(), u"Botón externo shows its window"_s);
            expectEqual(int(st().modoTeclado), int(mode), u"Botón externo does not change the mode"_s);
            expect(buttonOn(1) == b1 && buttonOn(2) == b2, u"Botón externo changed the buttons"_s);
            expectMessages({});
            // Its Cancel changes nothing (the window has its own tests).
            externalWindow()->ui.cancelar->click();
            expect(!externalWindow()->isVisible(), u"Cancel hides the Botón externo window"_s);
            expectEqual(int(st().modoTeclado), int(mode), u"Botón externo's Cancel changed the mode"_s);
            expect(buttonOn(1) == b1 && buttonOn(2) == b2, u"Botón externo's Cancel changed the buttons"_s);
            expectMessages({});
        }
    }

    void cancelConfiguration()
    {
        const bool escape = rng.chance(20);
        begin(escape ? u"Escape in the configuration window"_s : u"configuration Cancel"_s);
        const ClockState before = st();
        // What is typed survives Cancel: reopening the window shows it again, although it was not
        // applied. It is read before the click for that comparison.
        const QString texts = cf().ui.minutos1->text() + cf().ui.segundos1->text() + cf().ui.minutos2->text() + cf().ui.segundos2->text();
        // Sent to a field rather than to the window, as the focus would be in one while somebody
        // types; the window has to get it from there.
        if (escape)
            sendKey(cf().ui.minutos1, Qt::Key_Escape, u"\x1b"_s);
        else
            cf().ui.cancelar->click();
        expect(!cf().isVisible(), u"Cancel hides the configuration window"_s);
        expect(hundredthsLeft(1) == before.minuto1 * 6000 + before.segundo1 * 100 + before.centesima1
                   && hundredthsLeft(2) == before.minuto2 * 6000 + before.segundo2 * 100 + before.centesima2,
               u"Cancel changed a clock"_s);
        // Cancel after a preset puts back the fields as they were before it.
        expectEqual(cf().ui.minutos1->text() + cf().ui.segundos1->text() + cf().ui.minutos2->text() + cf().ui.segundos2->text(),
                    presetPending ? textsBeforePreset : texts, u"Cancel changed the typed texts"_s);
        // Reset after the comparison, which still needs to know whether a preset was pending.
        presetPending = false;
        expectMessages({});
    }

    // OK in the configuration window, checked against the apply's rules.
    void applyConfiguration()
    {
        const bool enter = rng.chance(20);
        begin(enter ? u"Enter in the configuration window"_s : u"configuration OK"_s);
        // State and texts are read before OK is pressed, since the apply may load the clocks and
        // rewrite fields.
        const ClockState before = st();
        const bool running1 = timer(1)->isEnabled(), running2 = timer(2)->isEnabled();
        const QString valor = cf().ui.valor->text();
        // Both minutes first, then both seconds, which is the order expectApply works in. Clock 1
        // is therefore made of texts 0 and 2 and clock 2 of texts 1 and 3. editConfiguration uses
        // another order, so the two lists must not be mixed up.
        QLineEdit *const timeFields[] = {cf().ui.minutos1, cf().ui.minutos2, cf().ui.segundos1, cf().ui.segundos2};
        QString texts[4];
        for (int i = 0; i < 4; ++i)
            texts[i] = timeFields[i]->text();
        const Ui::SetupEditor &e = cf().ui.editor->ui;
        // Filled by position, not by name: two texts swapped here would compile and then give
        // wrong expectations.
        const monkey::ControlTexts controlTexts{e.modo->currentIndex(), e.usaretapas->isChecked(), e.resto2->isChecked(),
                                                e.jugadas1->text(), e.jugadas2->text(), e.minutosEtapa2->text(),
                                                e.minutosEtapa3->text(), e.aviso1->text(), e.aviso2->text()};

        if (enter)
            sendKey(cf().ui.segundos2, Qt::Key_Return, u"\r"_s);
        else
            cf().ui.aplicar->click();

        // What the apply must have done.
        const monkey::Apply want = monkey::expectApply(valor, texts);
        // The time control is judged once the increment and the times have passed. With a bad time
        // its errors are not expected, as the apply stops before it gets there.
        const std::optional<monkey::Control> wantControl =
            want.applies ? monkey::expectControl(controlTexts) : std::nullopt;
        QStringList wantMessages = want.messages;
        if (want.applies && !wantControl)
            wantMessages << u"error: "_s;
        expectMessages(wantMessages);
        // Checked whether or not the rest of the apply goes through, since the field is corrected
        // in both cases.
        if (want.incrementRefused)
            expectEqual(cf().ui.valor->text(), u"0"_s, u"a refused increment becomes 0"_s);
        for (int i = 0; i < 4; ++i)
            expectEqual(timeFields[i]->text(), want.texts[i], u"text of %1 after the apply"_s.arg(timeFields[i]->objectName()));
        const bool applies = want.applies && wantControl;
        const int increment = want.increment;

        // An apply neither starts nor stops a clock. One can be running here, because a key on the
        // main window can start the game while the configuration window is open.
        expect(timer(1)->isEnabled() == running1 && timer(2)->isEnabled() == running2, u"the apply switched a clock"_s);
        // turno outlives the game it belonged to, which is why the monkey decides by started, not
        // by turno, whether the next press begins a game.
        expectEqual(int(st().turno), int(before.turno), u"the apply changed turno"_s);
        // A refusal must leave clocks, increment, mode and stages alone. The return comes before
        // the model is updated, so the monkey goes on with the old game and the old control.
        if (!applies) {
            ++counts.refused;
            expect(cf().isVisible(), u"a refused apply keeps the configuration window open"_s);
            expect(hundredthsLeft(1) == before.minuto1 * 6000 + before.segundo1 * 100 + before.centesima1
                       && hundredthsLeft(2) == before.minuto2 * 6000 + before.segundo2 * 100 + before.centesima2,
                   u"a refused apply changed a clock"_s);
            expectEqual(int(st().incremento), int(before.incremento), u"a refused apply changed the increment"_s);
            expectEqual(modeIndex(st().control.delayMode), control.mode, u"a refused apply changed the mode"_s);
            expectEqual(st().control.stageCount, control.stageCount, u"a refused apply changed the stages"_s);
            return;
        }
        ++counts.applied;
        presetPending = false;
        // Set before the clocks are compared, because withStartingSeconds reads the mode from it.
        // The old value was still needed above for the refused case.
        control = *wantControl;
        ++counts.modeApplies[control.mode];
        newGame();
        // The times as configured, without starting seconds; those are added anew at each use,
        // also when a flag fall comes back to these times.
        lastApplied1 = want.time1;
        lastApplied2 = want.time2;
        for (int n : {1, 2}) {
            const monkey::Time t = withStartingSeconds(n == 1 ? lastApplied1 : lastApplied2);
            const PlayerClockValues p = st().player(n);
            expect(p.minuto == t.minutes && p.segundo == t.seconds && p.centesima == 0,
                   u"side %1 is not loaded with %2:%3.00"_s.arg(n).arg(t.minutes).arg(t.seconds));
            expectEqual(centesimas(n)->text(), u"00"_s, u"hundredths shown after the apply"_s);
            // From here until the next tick the label holds the set-up text, which the invariants
            // must not compare with the clock's format.
            shownByTick[n] = false;
        }
        expectEqual(tiempo(1)->text(), shownAtSetUp(want.texts[0] + u':' + want.texts[2], lastApplied1),
                    u"clock 1 after the apply"_s);
        expectEqual(tiempo(2)->text(), shownAtSetUp(want.texts[1] + u':' + want.texts[3], lastApplied2),
                    u"clock 2 after the apply"_s);
        expectEqual(ix().ui.nombre1->text(), cf().ui.nombre1->text(), u"name 1"_s);
        expectEqual(int(st().incremento), increment, u"increment after the apply"_s);
        expect(!cf().isVisible(), u"the apply hides the configuration window"_s);
        // In keyboard mode the start buttons stay off after a set-up, and the new game is started
        // with a key.
        const bool buttons = st().modoTeclado == 0;
        expect(buttonOn(1) == buttons && buttonOn(2) == buttons, u"start buttons after the apply"_s);
    }

    void chooseMode()
    {
        const int mode = rng.below(3);
        begin(u"choose mode %1"_s.arg(mode));
        // Read from the program, not from the list: the list changes at once, while the clock must
        // keep its mode until OK.
        const int before = modeIndex(st().control.delayMode);
        cf().ui.editor->ui.modo->setCurrentIndex(mode);
        expectEqual(modeIndex(st().control.delayMode), before, u"the mode acts only with OK"_s);
        expectMessages({});
    }

    void clickStageSwitch()
    {
        QCheckBox *box = rng.chance(50) ? cf().ui.editor->ui.usaretapas : cf().ui.editor->ui.resto2;
        // resto2 is disabled while stages are off. The step then does nothing and is not recorded.
        if (!box->isEnabled())
            return;
        begin(u"click %1"_s.arg(box->objectName()));
        const int before = st().control.stageCount;
        box->click();
        expectEqual(st().control.stageCount, before, u"the stages act only with OK"_s);
        expectMessages({});
    }

    void choosePreset()
    {
        // The ready-made ones without a timing method of their own (the last
        // of them, outside this model: tst_gamemethods and tst_methodswindow
        // play them); the players' own and the commands that save and delete
        // them follow, with tests of their own.
        const auto classic = std::count_if(Preset::readyMade().begin(), Preset::readyMade().end(), [](const Preset &p) {
            return !setsItsOwnTiming(p.setup.method);
        });
        // The count is used as the length of the menu's first part. This works because the menu
        // lists the ready-made presets in order and those with their own timing come last; one
        // placed earlier would be picked here and break the model.
        const QList<QAction *> items = ix().ui.controles->actions().mid(0, qsizetype(classic));
        QAction *item = items[rng.below(int(items.size()))];
        begin(u"menu Controles habituales > %1"_s.arg(item->text()));
        const ClockState before = st();
        // Taken for the first of several presets in a row. Cancel goes back to the fields before
        // all of them, so a second preset must not overwrite the copy with the first preset's
        // values.
        if (!presetPending)
            textsBeforePreset = cf().ui.minutos1->text() + cf().ui.segundos1->text() + cf().ui.minutos2->text()
                + cf().ui.segundos2->text();
        presetPending = true;
        item->trigger();
        ++counts.presets;
        // A preset pauses like the configuration menu, with the same message, but loads no clock
        // until OK.
        expect(!timer(1)->isEnabled() && !timer(2)->isEnabled(), u"a preset must stop both clocks"_s);
        expect(cf().isVisible(), u"a preset shows the configuration window"_s);
        expect(hundredthsLeft(1) == before.minuto1 * 6000 + before.segundo1 * 100 + before.centesima1
                   && hundredthsLeft(2) == before.minuto2 * 6000 + before.segundo2 * 100 + before.centesima2,
               u"a preset changed a clock before OK"_s);
        expectMessages({info(u"La partida será pausada"_s)});
    }

    void typeKeyAssignment()
    {
        const int n = rng.chance(50) ? 1 : 2;
        QLineEdit *field = n == 1 ? tk().ui.tecla1 : tk().ui.tecla2;
        const QChar c = typedCharacter();
        begin(u"type '%1' into tecla%2"_s.arg(c).arg(n));
        // The present key and its text are noted first, because after a refusal both have to be
        // found unchanged.
        const std::uint16_t mine = n == 1 ? st().teclaJugador1 : st().teclaJugador2;
        // Compared below without regard to case, since the main window answers a key in either
        // case: with 'a' and 'A' given to the two players, one key press would belong to both.
        const QChar others(n == 1 ? st().teclaJugador2 : st().teclaJugador1);
        const QString shownBefore = field->text();
        sendKey(field, keyCode(c), QString(c));
        expect(tk().isVisible(), u"typing a key closed the key window"_s);
        // The other player's key (in either case) is refused with a message.
        if (others.unicode() != 0 && others.toCaseFolded() == c.toCaseFolded()) {
            // The name in the message comes from the configuration field, trimmed. If that leaves
            // nothing, it is "Jugador 1" or "Jugador 2".
            const auto name = [this](int player) {
                const QString text = (player == 1 ? cf().ui.nombre1 : cf().ui.nombre2)->text().trimmed();
                return text.isEmpty() ? u"Jugador %1"_s.arg(player) : text;
            };
            // A space would be invisible in the message, so it is named in words.
            const QString caption = c == u' ' ? u"Espacio"_s : QString(c);
            expectEqual(int(n == 1 ? st().teclaJugador1 : st().teclaJugador2), int(mine), u"refused key of player %1"_s.arg(n));
            expectEqual(field->text(), shownBefore, u"text of tecla%1 after a refusal"_s.arg(n));
            expectMessages({info(u"La tecla %1 ya es la de %2. Elija otra tecla para %3."_s.arg(caption, name(3 - n), name(n)))});
            return;
        }
        // The character is stored in the case it was typed in, although it will answer in both.
        expectEqual(int(n == 1 ? st().teclaJugador1 : st().teclaJugador2), int(c.unicode()), u"key of player %1"_s.arg(n));
        expectEqual(field->text(), QString(c), u"text of tecla%1"_s.arg(n));
        expectMessages({});
    }

    void keysOk()
    {
        // About 70 in 100 use the button, 20 Enter and 10 Escape. All three must end the same way:
        // this window has no way to leave that drops the keys, so Escape also sets keyboard mode.
        const int how = rng.below(10); // mostly the button, sometimes Enter or Escape in a field
        begin(how < 7 ? u"keys OK"_s : how < 9 ? u"Enter in tecla1"_s : u"Escape in tecla2"_s);
        const std::uint16_t k1 = st().teclaJugador1, k2 = st().teclaJugador2;
        if (how < 7)
            tk().ui.BitBtn1->click();
        else if (how < 9)
            sendKey(tk().ui.tecla1, Qt::Key_Return, u"\r"_s);
        else
            sendKey(tk().ui.tecla2, Qt::Key_Escape, u"\x1b"_s);
        expect(!tk().isVisible(), u"OK hides the key window"_s);
        expectEqual(int(st().modoTeclado), 1, u"OK sets keyboard mode"_s);
        expect(!buttonOn(1) && !buttonOn(2), u"OK disables the start buttons"_s);
        expect(st().teclaJugador1 == k1 && st().teclaJugador2 == k2, u"OK changed the keys"_s);
        expectMessages({});
    }

    // A burst of ticks of the running clock, as its tick source would deliver them.
    void tickBurst()
    {
        // Needs a running clock; act offers this action just then. With neither running, n would
        // be 0.
        const int n = runningSide();
        const int left = hundredthsLeft(n);
        int count;
        // Of 100 bursts 60 are up to 20 ticks, 30 up to 150, and 10 are long. A long burst with
        // 1200 hundredths left makes 1201 ticks, enough for the flag to fall unless a simple delay
        // takes some; with 40000 left it makes 150 to 600.
        const int r = rng.below(100);
        if (r < 60)
            count = rng.between(1, 20);
        else if (r < 90)
            count = rng.between(1, 150);
        else
            count = left <= 1500 ? left + 1 : rng.between(150, 600); // to the flag fall, when near
        begin(u"%1 ticks of side %2 (%3 hundredths left)"_s.arg(count).arg(n).arg(left));
        // Stops at the first failure, so that one wrong tick is not followed by hundreds of
        // others.
        for (int i = 0; i < count && !failed; ++i) {
            const int before = hundredthsLeft(n);
            if (n == 1)
                ix().Timer1Timer();
            else
                ix().timer2Timer();
            ++counts.ticks;
            // Counted for delayed ticks too, since undo needs the full time since the press and
            // works out the delay by itself.
            ++ticksSincePress;
            // The handler stops the clock when the flag falls, so a clock still enabled after a
            // tick has time left.
            if (timer(n)->isEnabled()) {
                if (control.mode == 2 && hundredthsLeft(n) == before) {
                    ++counts.delayedTicks; // the simple delay took the tick
                } else {
                    expectEqual(hundredthsLeft(n), before - 1, u"a tick takes one hundredth"_s);
                    // The tick that takes the last hundredth must also make the flag fall: with 1
                    // left before the tick, the clock may not still be running after it.
                    expect(before > 1, u"the flag did not fall at %1 hundredths left"_s.arg(before));
                }
                // From now on the labels are in the clock's own format, and the invariants can
                // compare them after later actions.
                shownByTick[n] = true;
                expectEqual(tiempo(n)->text(), shownTime(n), u"clock text after a tick of side %1"_s.arg(n));
                expectEqual(centesimas(n)->text(), shownHundredths(n), u"hundredths text after a tick of side %1"_s.arg(n));
                expectMessages({});
                continue;
            }
            // The rest of the burst is dropped. Both clocks have been loaded again and stand
            // still, as no tick source would fire for them.
            checkFlagFall(n, before);
            break;
        }
    }

    void checkFlagFall(int n, int before)
    {
        // Called from tickBurst after the fatal tick, and from undo when the time charged uses up
        // the clock.
        ++counts.flagFalls;
        newGame();
        // A clock with more than one hundredth left before the tick could not have reached zero by
        // it.
        expect(before <= 1, u"side %1 stopped with %2 hundredths left"_s.arg(n).arg(before));
        expect(!timer(1)->isEnabled() && !timer(2)->isEnabled(), u"a flag fall stops both clocks"_s);
        expectEqual(int(st().player(n).caida), 0, u"caida after the reset"_s);
        // The new game takes its times from the configuration fields as they are now, including
        // text typed there and not confirmed with OK.
        const QString m1 = cf().ui.minutos1->text(), s1 = cf().ui.segundos1->text();
        const QString m2 = cf().ui.minutos2->text(), s2 = cf().ui.segundos2->text();
        const std::optional<monkey::Time> t1 = monkey::startingTime(m1, s1);
        const std::optional<monkey::Time> t2 = monkey::startingTime(m2, s2);
        // One unreadable field is enough for both clocks to go back to the last applied times; a
        // good time on one side is not mixed with an old one on the other.
        const bool readable = t1 && t2;
        const monkey::Time want1 = readable ? *t1 : lastApplied1;
        const monkey::Time want2 = readable ? *t2 : lastApplied2;
        for (int side : {1, 2}) {
            // The reload gives the starting increment again, just like an apply.
            const monkey::Time want = withStartingSeconds(side == 1 ? want1 : want2);
            const PlayerClockValues p = st().player(side);
            expect(p.minuto == want.minutes && p.segundo == want.seconds && p.centesima == 0,
                   u"side %1 after the flag fall is %2:%3.%4, expected %5:%6.00"_s.arg(side).arg(p.minuto).arg(p.segundo).arg(p.centesima).arg(want.minutes).arg(want.seconds));
            expectEqual(centesimas(side)->text(), u"00"_s, u"hundredths shown after the flag fall"_s);
            shownByTick[side] = false;
        }
        // With readable fields the labels show their text as typed. After falling back there is no
        // fitting text, so the labels must be in the clock's format, and a second message follows
        // the winner's.
        if (readable) {
            expectEqual(tiempo(1)->text(), shownAtSetUp(m1 + u':' + s1, want1), u"clock 1 after the flag fall"_s);
            expectEqual(tiempo(2)->text(), shownAtSetUp(m2 + u':' + s2, want2), u"clock 2 after the flag fall"_s);
            expectMessages({info(monkey::winner(n))});
        } else {
            ++counts.fallBacks;
            const monkey::Time shown1 = withStartingSeconds(want1), shown2 = withStartingSeconds(want2);
            expectEqual(tiempo(1)->text(), textmodel::clockText(shown1.minutes, shown1.seconds), u"clock 1 after falling back"_s);
            expectEqual(tiempo(2)->text(), textmodel::clockText(shown2.minutes, shown2.seconds), u"clock 2 after falling back"_s);
            expectMessages({info(monkey::winner(n)), u"info: "_s});
        }
    }

    // "Deshacer jugada": the state the monkey
    // kept before the last press, the ticks since it charged to the clock
    // that ran then.
    void undo()
    {
        begin(u"menu Deshacer jugada"_s);
        // A copy, needed to show that an undo with nothing to take back leaves the clocks and
        // turno as they were.
        const ClockState now = st();
        const int running = runningSide();
        const bool b1 = buttonOn(1), b2 = buttonOn(2);
        // A game that has not started also has no running clock, but it is not paused.
        const bool paused = started && running == 0;
        // (Its shortcut, Ctrl+Z, is tested in tst_undowindow with the event loop.)
        const auto trigger = [&] { ix().ui.deshacer->trigger(); };
        // Only a paused game takes a press back; while a clock runs the
        // item is off and nothing changes.
        if (keptPresses.empty() || !paused) {
            trigger();
            expect(hundredthsLeft(1) == now.minuto1 * 6000 + now.segundo1 * 100 + now.centesima1
                       && hundredthsLeft(2) == now.minuto2 * 6000 + now.segundo2 * 100 + now.centesima2,
                   u"an undo with nothing to undo changed a clock"_s);
            expectEqual(int(st().turno), int(now.turno), u"turno after an undo with nothing to undo"_s);
            expectEqual(runningSide(), running, u"running side after an undo with nothing to undo"_s);
            expect(buttonOn(1) == b1 && buttonOn(2) == b2, u"an undo with nothing to undo changed the buttons"_s);
            expectMessages({});
            return;
        }
        const KeptPress kept = keptPresses.back();
        keptPresses.pop_back();
        // Copied now because a flag fall during the undo clears the counter, and the new count at
        // the end still needs it.
        const long ticks = ticksSincePress;
        trigger();
        ++counts.undone;
        ClockState before = kept.before;
        // The side whose clock ran before the press, or 0 if the press started the game. The kept
        // started flag decides, because turno may still hold the value the last game left.
        const int ran = kept.started ? before.turno : 0;
        // With a simple delay the ticks since the press first use up what
        // was left of the delay of the move taken up again.
        const long charge = ran && control.mode == 2 ? std::max(0L, ticks - delayLeft(before, ran)) : ticks;
        // From this the charge is taken: 1000 hundredths and 120 ticks leave 880. With a simple
        // delay that still had 50 to go, the charge is 70 and 930 are left.
        const int leftBefore = ran ? (ran == 1 ? before.minuto1 * 6000 + before.segundo1 * 100 + before.centesima1
                                               : before.minuto2 * 6000 + before.segundo2 * 100 + before.centesima2)
                                   : 0;
        // The time charged can use up the clock that is brought back, and then the undo ends in a
        // flag fall. The 1 stands for the last hundredth, as checkFlagFall expects. The model is
        // reset in there, so nothing below applies.
        if (ran && charge > 0 && leftBefore - charge <= 0) {
            checkFlagFall(ran, 1);
            return;
        }
        expectEqual(int(st().turno), int(before.turno), u"turno after the undo"_s);
        for (int n : {1, 2}) {
            // The time since the press moves from one clock to the other. With 3000 and 2500
            // before side 1 pressed and 200 ticks of side 2 after it, the undo gives side 1 2800
            // and side 2 its 2500 back.
            PlayerClock p = before.player(n);
            const int want = p.minuto * 6000 + p.segundo * 100 + p.centesima - (n == ran ? int(charge) : 0);
            expectEqual(hundredthsLeft(n), want, u"side %1 after the undo"_s.arg(n));
            expectEqual(tiempo(n)->text(), shownTime(n), u"clock text %1 after the undo"_s.arg(n));
            expectEqual(centesimas(n)->text(), shownHundredths(n), u"hundredths text %1 after the undo"_s.arg(n));
            shownByTick[n] = true;
        }
        // The game stays paused through an undo, so that the players can look at the times before
        // going on.
        expectEqual(runningSide(), ran && !paused ? ran : 0, u"running side after the undo"_s);
        // Four cases: in key mode the buttons are left alone; with the starting press undone both
        // are on, as either player may start; buttons that Pausa turned off stay off; otherwise
        // the button of the clock that ran is the one enabled.
        if (st().modoTeclado == 1)
            expect(buttonOn(1) == b1 && buttonOn(2) == b2, u"an undo in key mode changed the buttons"_s);
        else if (ran == 0)
            expect(buttonOn(1) && buttonOn(2), u"both buttons after undoing the starting press"_s);
        else if (paused && !b1 && !b2)
            expect(!buttonOn(1) && !buttonOn(2), u"an undo during Pausa enabled a button"_s);
        else
            expect(buttonOn(ran) && !buttonOn(3 - ran), u"the button of the clock that ran, alone, after the undo"_s);
        // The model goes back to what keepPress stored, including the move counts on which the
        // next stage depends.
        started = kept.started;
        moves[1] = kept.moves[1];
        moves[2] = kept.moves[2];
        // The time already charged stays charged if the press before this one is undone too, so
        // the two counts are added.
        ticksSincePress = kept.ticksBefore + ticks;
        expectMessages({});
    }

    void openAdjust()
    {
        begin(u"menu Ajustar tiempos"_s);
        // Offered with or without a game going on, and also with the configuration window open.
        ix().ui.ajustar->trigger();
        expect(aj().isVisible(), u"the adjustment window is shown"_s);
        expect(runningSide() == 0, u"Ajustar tiempos must stop both clocks"_s);
        // The fields must be filled from the clocks at each opening, not keep what was typed last
        // time.
        expectEqual(aj().ui.minutos1->text(), textmodel::twoDigits(st().minuto1), u"minutes 1 shown"_s);
        expectEqual(aj().ui.segundos2->text(), textmodel::twoDigits(st().segundo2), u"seconds 2 shown"_s);
        expectMessages({});
    }

    QLineEdit *adjustField(int i) const
    {
        // Three fields for each side in the same order: i % 3 is 0 for minutes, 1 for seconds and
        // 2 for moves. expectAdjust receives the texts in this order as well.
        QLineEdit *const fields[] = {aj().ui.minutos1, aj().ui.segundos1, aj().ui.jugadas1,
                                     aj().ui.minutos2, aj().ui.segundos2, aj().ui.jugadas2};
        return fields[i];
    }

    void editAdjust()
    {
        const int which = rng.below(6);
        QString text;
        // Move counts mostly come from a short list with 999, 1000 and -1 in it, to try large and
        // negative numbers; one in five gets a text made for a time field.
        if (which % 3 == 2)
            text = rng.chance(80) ? QString::number(rng.pick({0, 1, 7, 40, 999, 1000, -1})) : timeText(true);
        else
            text = timeText(which % 3 == 0);
        begin(u"type \"%1\" into %2"_s.arg(text, adjustField(which)->objectName()));
        adjustField(which)->setText(text);
        expectMessages({});
    }

    void adjustOk()
    {
        begin(u"adjustment OK"_s);
        const ClockState before = st();
        // Read before OK, so that the expectation rests on what was typed and not on what the
        // program made of it.
        QString typed[6];
        for (int i = 0; i < 6; ++i)
            typed[i] = adjustField(i)->text();
        aj().ui.aceptar->click();
        const monkey::Adjust want = monkey::expectAdjust(typed);
        expectEqual(runningSide(), 0, u"the game stays paused after OK"_s);
        expectEqual(int(st().turno), int(before.turno), u"OK changed turno"_s);
        // Negative means that no field was refused. After a refusal the return leaves the monkey's
        // moves and kept presses as they were, matching the unchanged game.
        if (want.refused >= 0) {
            ++counts.adjustRefused;
            expectMessages({want.message});
            expect(aj().isVisible(), u"a refused adjustment keeps the window open"_s);
            expect(hundredthsLeft(1) == before.minuto1 * 6000 + before.segundo1 * 100 + before.centesima1
                       && hundredthsLeft(2) == before.minuto2 * 6000 + before.segundo2 * 100 + before.centesima2,
                   u"a refused adjustment changed a clock"_s);
            return;
        }
        ++counts.adjusted;
        expectMessages({});
        expect(!aj().isVisible(), u"OK hides the adjustment window"_s);
        for (int n : {1, 2}) {
            const monkey::Time t = n == 1 ? want.time1 : want.time2;
            // A clock given the minutes and seconds it shows keeps its hundredths.
            const int hundredthsBefore = n == 1 ? before.minuto1 * 6000 + before.segundo1 * 100 + before.centesima1
                                                : before.minuto2 * 6000 + before.segundo2 * 100 + before.centesima2;
            // For a clock at 1:02.37, or 6237 hundredths, typing 1:02 gives 6200. That equals 6237
            // with its fraction cut off, so the 37 are kept. Typing 1:03 gives 6300, and the
            // hundredths become 0.
            const int whole = (t.minutes * 60 + t.seconds) * 100;
            const int kept = hundredthsBefore / 100 * 100 == whole ? hundredthsBefore % 100 : 0;
            expectEqual(hundredthsLeft(n), whole + kept, u"side %1 after the adjustment"_s.arg(n));
            expectEqual(tiempo(n)->text(), textmodel::clockText(t.minutes, t.seconds), u"clock text %1 after the adjustment"_s.arg(n));
            expectEqual(centesimas(n)->text(), textmodel::twoDigits(kept), u"hundredths %1 after the adjustment"_s.arg(n));
            // The program counts sides from 0 here, the monkey from 1.
            expectEqual(st().game.moves[n - 1], n == 1 ? want.moves1 : want.moves2, u"moves of side %1"_s.arg(n));
            shownByTick[n] = true;
        }
        moves[1] = want.moves1;
        moves[2] = want.moves2;
        // ticksSincePress can stay as it is: it goes into the next press's ticksBefore, which
        // would matter just for undoing a press before that one, and there is none left.
        keptPresses.clear(); // undo does not go behind a correction
    }

    void adjustCancel()
    {
        // The button, Escape and closing the window must all drop what was typed and leave the
        // game paused.
        const int how = rng.below(3);
        begin(how == 0 ? u"adjustment Cancel"_s : how == 1 ? u"Escape in the adjustment window"_s : u"close the adjustment window"_s);
        const ClockState before = st();
        if (how == 0)
            aj().ui.cancelar->click();
        else if (how == 1)
            sendKey(aj().ui.jugadas1, Qt::Key_Escape, u"\x1b"_s);
        else
            aj().close();
        expect(!aj().isVisible(), u"the adjustment window is hidden"_s);
        expect(hundredthsLeft(1) == before.minuto1 * 6000 + before.segundo1 * 100 + before.centesima1
                   && hundredthsLeft(2) == before.minuto2 * 6000 + before.segundo2 * 100 + before.centesima2,
               u"leaving the adjustment window changed a clock"_s);
        expectEqual(runningSide(), 0, u"the game stays paused"_s);
        expectMessages({});
    }

    // One action chosen among those a person could take now.
    void act()
    {
        // An action and its share of the draw. The weights are relative to the choices open at the
        // moment, so the same weight means a larger chance when fewer windows are open.
        struct Choice
        {
            int weight;
            void (TestMonkey::*run)();
        };
        std::vector<Choice> choices;
        if (aj().isVisible()) { // modal: nothing else takes input
            choices.push_back({8, &TestMonkey::editAdjust});
            choices.push_back({3, &TestMonkey::adjustOk});
            choices.push_back({1, &TestMonkey::adjustCancel});
        }
        const bool mainInput = ix().isEnabled() && !aj().isVisible();
        // Does not depend on the main window taking input: time goes on behind the about window.
        // The high weight lets clocks run down between presses.
        if (runningSide() != 0)
            choices.push_back({40, &TestMonkey::tickBurst});
        if (mainInput) {
            // Asks for the button's effective state, as a person could not click it while its
            // window is disabled. clickStart2 and the menu items stand under the same condition.
            if (startButton(1)->isEnabled())
                choices.push_back({10, &TestMonkey::clickStart1});
            if (startButton(2)->isEnabled())
                choices.push_back({10, &TestMonkey::clickStart2});
            choices.push_back({10, &TestMonkey::typeOnTheMainWindow});
            choices.push_back({1, &TestMonkey::pressOtherKeyOnMainWindow});
            choices.push_back({3, &TestMonkey::configuracion});
            choices.push_back({2, &TestMonkey::pausa});
            choices.push_back({3, &TestMonkey::reanudar});
            choices.push_back({1, &TestMonkey::creditos});
            choices.push_back({1, &TestMonkey::choosePreset});
            choices.push_back({3, &TestMonkey::undo});
            choices.push_back({1, &TestMonkey::openAdjust});
        }
        const bool modal = aj().isVisible();
        // The configuration and key windows do not block the main window, so their actions mix
        // with presses and menu items, which gives the more unusual sequences.
        if (cf().isVisible() && !modal) {
            choices.push_back({12, &TestMonkey::editConfiguration});
            choices.push_back({2, &TestMonkey::clickUsarinc});
            choices.push_back({3, &TestMonkey::chooseInput});
            choices.push_back({2, &TestMonkey::cancelConfiguration});
            choices.push_back({6, &TestMonkey::applyConfiguration});
            choices.push_back({2, &TestMonkey::chooseMode});
            choices.push_back({2, &TestMonkey::clickStageSwitch});
        }
        if (tk().isVisible() && !modal) {
            choices.push_back({5, &TestMonkey::typeKeyAssignment});
            choices.push_back({2, &TestMonkey::keysOk});
        }
        if (ab().isVisible() && !modal) {
            choices.push_back({4, &TestMonkey::aboutOk});
            choices.push_back({1, &TestMonkey::aboutBang});
        }
        int total = 0;
        for (const Choice &c : choices)
            total += c.weight;
        // The total is above 0 as long as the invariants hold: either the main window takes input,
        // or the adjustment or about window is open and adds its own choices.
        int r = rng.below(total);
        // Walks through the weights until the drawn number falls inside one. With weights 40, 10
        // and 10 and r = 45, the first is passed and leaves 5, which is below 10, so the second
        // runs.
        for (const Choice &c : choices) {
            if (r < c.weight) {
                (this->*c.run)();
                return;
            }
            r -= c.weight;
        }
    }
    // Choice holds member functions without arguments, so each button gets a small function of its
    // own.
    void clickStart1() { clickStart(1); }
    void clickStart2() { clickStart(2); }

private Q_SLOTS:
    // Qt Test calls init before and cleanup after the test function, so the session gets fresh
    // windows. The monkey's own model is not reset here: it starts from the member initializers,
    // which fit one session per object.
    void init() { setUpWindows(); }
    void cleanup() { tearDownWindows(); }

    void randomSession()
    {
        bool ok = false;
        // Base 0 lets the seed be given in decimal or as 0x hex. An unset variable is an empty
        // string, which does not convert, so the fixed default makes ordinary runs repeat the same
        // session; a seed of 0 is accepted as given.
        seed = qEnvironmentVariable("TAVORIN_MONKEY_SEED").toULongLong(&ok, 0);
        if (!ok)
            seed = 20240601;
        // Text that is no number, 0 and negative numbers all lead to the default count.
        long steps = qEnvironmentVariable("TAVORIN_MONKEY_STEPS").toLong(&ok);
        if (!ok || steps <= 0)
            steps = 20000;
        // Printed before anything is checked, so that the seed is known even if the run crashes.
        qInfo("monkey seed %llu, %ld steps (replay with TAVORIN_MONKEY_SEED=%llu)",
              static_cast<unsigned long long>(seed), steps, static_cast<unsigned long long>(seed));
        rng = monkey::Random(seed);

        // Ticks that the real sources would deliver if the event loop ran:
        // their wakes. (A press runs the ticks due by its arrival itself;
        // with the window's handlers cut off they change nothing.)
        const auto wakes = [this] { return ix().timer1->counters().wakes + ix().timer2->counters().wakes; };
        // Compared with the count at the end. A wake in between would mean a tick the monkey did
        // not deliver or count.
        const auto wakesBefore = wakes();

        // Set by hand because begin has not run yet; a failure in this first check then has a
        // name, with step 0.
        action = u"start-up"_s;
        checkInvariants();
        // Ties the program's start to the model's: lastApplied1 and lastApplied2 begin at 60:00,
        // and no game is started.
        QCOMPARE(ix().ui.tiempo1->text(), u"60:00"_s);
        QCOMPARE(int(st().turno), 0);

        for (step = 1; step <= steps && !failed; ++step) {
            act();
            // After a failed action the state is already known to be wrong, so the general rules
            // are not worth checking.
            if (!failed)
                checkInvariants();
        }
        // qFail has already marked the test as failed. The summary and the checks below would say
        // little about a session that was cut short.
        if (failed)
            return;
        QCOMPARE(wakes(), wakesBefore);
        qInfo("monkey: %ld actions, %ld ticks, %ld flag falls (%ld fell back), %ld applies (%ld refused), "
              "%ld button moves, %ld key moves, %ld presets, %ld stage times, %ld delayed ticks, "
              "%ld undone, %ld adjusted (%ld refused)",
              counts.actions, counts.ticks, counts.flagFalls, counts.fallBacks, counts.applied, counts.refused,
              counts.moves, counts.keyMoves, counts.presets, counts.stageTimes, counts.delayedTicks,
              counts.undone, counts.adjusted, counts.adjustRefused);
        if (steps < 5000)
            return; // a short replay need not reach everything
        // The session must have reached the interesting places.
        QVERIFY(counts.flagFalls > 0);
        QVERIFY(counts.applied > 0 && counts.refused > 0);
        QVERIFY(counts.keyMoves > 0 && counts.moves > 0);
        QVERIFY(counts.presets > 0 && counts.stageTimes > 0 && counts.delayedTicks > 0);
        // Each delay mode must have been applied at least once, since their presses are checked by
        // different rules.
        QVERIFY(counts.modeApplies[0] > 0 && counts.modeApplies[1] > 0 && counts.modeApplies[2] > 0);
        QVERIFY(counts.undone > 0 && counts.adjusted > 0 && counts.adjustRefused > 0);
    }
};

// Supplies main with the application object that the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
