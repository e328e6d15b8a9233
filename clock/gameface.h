// SPDX-License-Identifier: GPL-3.0-or-later
// The game as its faces show it: every text the main window and the
// full-screen view put on screen, read off a Game and never written to it.
//
// - Each text is worked out afresh from the game when asked, so a view that
//   asks after any of the game's signals shows the game as it is. The face
//   follows the game before the views do (it is made before them): after
//   gameSetUp() a clock shows the set-up's texts as typed until its next
//   clockChanged().
// - The one thing a face shows that the game does not hold is the state of
//   the external buttons' port (setButtons), which the line under each
//   clock names while the buttons are the input; sideLinesChanged() says
//   when those lines may have changed, for that reason or the game's.
// - The other is the players' choice of when the clocks show their
//   hundredths (setHundredthsShown): always (as designed, the default),
//   only while a clock counting down has less than 20 seconds left, or
//   never. showsHundredths() is that rule, and hundredthsText() is empty
//   while it says no; hundredthsShownChanged() follows a new choice.
// - ticksToNextChange() tells a tick driver how often the faces change
//   while a clock runs: with its hundredths shown, at every tick; hidden,
//   at the first tick that changes a text or a colour the faces show.
#pragma once

#include <QObject>
#include <QString>

class Game;

class GameFace : public QObject
{
    Q_OBJECT

public:
    // When the clocks show their hundredths ("Opciones → Centésimas").
    enum class HundredthsShown { Always, UnderTwentySeconds, Never };

    explicit GameFace(const Game &game, QObject *parent = nullptr);

    // Player n's clock: "MM:SS" and the hundredths "cc" as the clock shows
    // them; the hundredths empty while they are not shown.
    QString clockText(int n) const;
    QString hundredthsText(int n) const;
    // Player n's clock in words, the hundredths dropped ("cinco minutos
    // treinta segundos"), for a screen reader.
    QString spokenClock(int n) const;
    // Whether player n's clock shows its hundredths now: always; while it
    // shows less than 20 seconds and counts down (count-up, which has no
    // time to run out, never); or never.
    bool showsHundredths(int n) const;
    HundredthsShown hundredthsShown() const { return m_hundredthsShown; }
    void setHundredthsShown(HundredthsShown shown);
    // For player n's running clock: 0 while a clock its ticks change shows
    // the hundredths (every tick changes the faces: a frame at a time will
    // do); else the ticks from now to the first that changes a text or a
    // colour of the faces (1: the next one), at most `horizon`.
    int ticksToNextChange(int n, int horizon = 200) const;
    // Player n's time as the clock counts it, "MM:SS", whatever a set-up's
    // texts say (a feed's viewers, the text files).
    QString timeText(int n) const;
    // The whole seconds player n's clock shows, which change once a second.
    int shownSeconds(int n) const;
    // Player n's overtime ("Periodos: 3 × 0:30"), or nothing.
    QString overtimeLine(int n) const;
    // The line under player n's clock: the overtime and the input ("Tecla:
    // A", "Botones: /dev/ttyUSB0, conectados"), one a line.
    QString sideLine(int n) const;
    // The time control in force, as the line under the clocks names it.
    QString controlSummary() const;
    // The line under the clocks: the control, "En pausa", the moves.
    QString statusLine() const;
    // "EN PAUSA", the result of a flag fall, or nothing.
    QString banner() const;
    // The mark beside player n's clock: "▶" while it runs, "✗" when its flag
    // fell in the game just ended, else nothing; and what it says to a
    // screen reader.
    QString mark(int n) const;
    QString markDescription(int n) const;
    // The key c as its cap names it ("Espacio" for a blank).
    static QString keyCaption(char16_t c);
    // What the main window says when player n's flag falls.
    static QString winnerMessage(int fallenSide);

    // The external buttons' port (empty: none) and whether it is open.
    void setButtons(const QString &port, bool connected);

Q_SIGNALS:
    void sideLinesChanged();
    void hundredthsShownChanged();

private:
    const Game &m_game;
    // What each clock shows from a set-up until it changes; empty: its time.
    QString m_setUpText[2];
    QString m_buttonsPort;
    bool m_buttonsConnected = false;
    HundredthsShown m_hundredthsShown = HundredthsShown::Always;
};
