// SPDX-License-Identifier: GPL-3.0-or-later
// "Opciones → Centésimas": when the clocks show their hundredths, three
// exclusive items, "Siempre" (the first time: the clock as designed), "Con
// menos de 20 s" and "Nunca", kept between runs. The choice goes to the face
// (gameface.h), which the main window, the full-screen view and the tick
// driver follow; it never acts on the game.
#pragma once

#include <QList>
#include <QObject>

class GameFace;
class QAction;

class HundredthsChoice : public QObject
{
    Q_OBJECT

public:
    // `items`: the menu's items for always, under twenty seconds and never.
    HundredthsChoice(GameFace &face, const QList<QAction *> &items, QObject *parent);
};
