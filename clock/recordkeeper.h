// SPDX-License-Identifier: GPL-3.0-or-later
// The game's record as the record window and its exports show it: a table
// model that follows the game, and the sheet, CSV and text made from it.
//
// - The model follows the game's recordChanged() and namesChanged(): a move
//   or an event adds its rows, rows taken off the end of the record are
//   removed, a new game clears them, the names change the "Jugador" column.
// - sheet(), header(), csv() and text() are made afresh from the game when
//   asked (gamerecord.h).
#pragma once

#include "gamerecord.h"

#include <QList>
#include <QObject>
#include <QStringList>

class Game;
class QLocale;
class RecordModel;

class RecordKeeper : public QObject
{
    Q_OBJECT

public:
    explicit RecordKeeper(const Game &game, QObject *parent = nullptr);

    RecordModel *model() const { return m_model; }
    // Everything the record's sheet says besides its rows.
    RecordSheet sheet() const;
    // The sheet's header lines, each a title and its value.
    QList<QStringList> header() const;
    // The record as CSV and as tab-separated text.
    QString csv(const QLocale &locale) const;
    QString text(const QLocale &locale) const;

private:
    void follow();

    const Game &m_game;
    RecordModel *m_model;
};
