// SPDX-License-Identifier: GPL-3.0-or-later
// The full-screen view of the main window ("Pantalla completa (F11)"), as a
// phone clock shows the game: each player has his half of the screen, player
// 1 on the left. A half shows the player's name whole (smaller or wrapped,
// never cut), his time as large as the half allows with the hundredths
// smaller below it, the mark of the main window ("▶" running, "✗" fallen)
// and the line under his clock; the running half is raised as in the
// window, and "EN PAUSA" or the result lies across both halves. A left click
// anywhere on a half presses that player's move button: it ends his move
// when the button takes a press, and does nothing otherwise.
//
// The view covers the window exactly while the window is in full screen; it
// shows what the window shows, read off the game and its face (gameface.h),
// so F11, Escape and the menu's keys work as they do without it.
#pragma once

#include <QWidget>

class Game;
class GameFace;
class QFrame;
class QLabel;
class QMainWindow;

class FullScreenView : public QWidget
{
    Q_OBJECT

public:
    // Over window, showing game through its face.
    FullScreenView(QMainWindow *window, Game &game, const GameFace &face);

    // Player n's clock shows a new time.
    void showClock(int n);
    // Names, marks, lines, the raised half and the banner, from the window.
    void showSides();

    QLabel *timeLabel(int n) const { return m_halves[n - 1].time; }
    QLabel *hundredthsLabel(int n) const { return m_halves[n - 1].hundredths; }
    QLabel *nameLabel(int n) const { return m_halves[n - 1].name; }
    QLabel *markLabel(int n) const { return m_halves[n - 1].mark; }
    QLabel *lineLabel(int n) const { return m_halves[n - 1].line; }
    QFrame *half(int n) const { return m_halves[n - 1].frame; }
    QLabel *banner() const { return m_banner; }

    // Where a box of the given size (its frame) opens over the view, on the
    // screen: centred across, under the times and the result where there is
    // room for it, else over them, else at the bottom of the screen.
    QPoint messagePlace(const QSize &box) const;

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Half
    {
        QFrame *frame = nullptr;
        QLabel *name = nullptr;
        QLabel *mark = nullptr;
        QLabel *time = nullptr;
        QLabel *hundredths = nullptr;
        QLabel *line = nullptr;
        int fittedLength = -1;
    };

    void followWindow();
    void showColours(int n);
    void fitTime(int n);
    void fitName(int n);
    void fitBanner();

    QMainWindow *m_window;
    Game &m_game;
    const GameFace &m_face;
    Half m_halves[2];
    QLabel *m_banner = nullptr;
    // A repaint in the desktop's scheme is on its way.
    bool m_palettePending = false;
};
