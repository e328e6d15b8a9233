// SPDX-License-Identifier: GPL-3.0-or-later
// "Registro de la partida…": every completed move of the game in a table
// (recordmodel.h: the players' names, times as "M:SS,cc") and, under it, a
// chart of the time each move took (movechart.h), kept up to date while the
// window is open. "Exportar…" writes the record as CSV (gamerecord.h, in the
// user's locale) to a file the user picks; a file that cannot be written
// is reported, naming it and the reason, and nothing else changes. "Copiar" puts the same table on the
// clipboard. "Añadir los tiempos a un PGN…" opens a PGN of the game's moves
// and saves a copy with the clock's times after each move (pgnclock.h); a
// PGN whose moves are not the record's is refused with a message naming
// both counts, and nothing is written.
#pragma once

#include "gamerecord.h"
#include "ui_recordwindow.h"

#include <QDialog>
#include <QString>

#include <functional>

class Game;
class RecordKeeper;
class RecordModel;

class RecordWindow : public QDialog
{
    Q_OBJECT

public:
    RecordWindow(Game &game, const RecordKeeper &keeper);

    Ui::RecordWindow ui;

    // Shows the record's header and chart as they stand (nothing while the
    // window is hidden); the table follows the game's record model.
    void refresh();

    void exportClicked();
    void copyClicked();
    void pgnTimesClicked();

    // Asks for the file to write, given a proposed path; an empty answer
    // writes nothing. A save-file dialog by default; tests replace it.
    using FileChooser = std::function<QString(QWidget *parent, const QString &proposed)>;
    FileChooser chooseFile;
    // The PGN to read, and where its copy with the times goes; tests replace them.
    FileChooser choosePgn;
    FileChooser choosePgnCopy;

    RecordModel *model() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Game &m_game;
    const RecordKeeper &m_keeper;
};
