// SPDX-License-Identifier: GPL-3.0-or-later
// "Registro de la partida…": every completed move of the game in a table
// (recordmodel.h: the players' names, times as "M:SS,cc") and, under it, a
// chart of the time each move took (movechart.h), kept up to date while the
// window is open. "Exportar…" writes the record as CSV (gamerecord.h, in the
// user's locale) to a file the user picks, the only file the program ever
// writes; a file that cannot be written is reported, naming it and the
// reason, and nothing else changes. "Copiar" puts the same table on the
// clipboard.
#pragma once

#include "gamerecord.h"
#include "ui_gamerecordwindow.h"

#include <QDialog>
#include <QString>

#include <functional>

class Forms;
class RecordModel;

class Tregistro : public QDialog
{
    Q_OBJECT

public:
    explicit Tregistro(Forms &forms);

    Ui::Tregistro ui;

    // Shows the record as it stands (does nothing while the window is hidden).
    void refresh();

    void exportarClick();
    void copiarClick();

    // Asks for the file to write, given a proposed path; an empty answer
    // writes nothing. A save-file dialog by default; tests replace it.
    using FileChooser = std::function<QString(QWidget *parent, const QString &proposed)>;
    FileChooser chooseFile;

    // The players' names as the record shows them: the main window's name
    // labels without their surrounding blanks ("Jugador 1" for a blank one).
    PlayerNames playerNames() const;
    // Everything the record's sheet says besides its rows (gamerecord.h).
    RecordSheet sheet() const;

    RecordModel *model() const { return m_model; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    Forms &m_forms;
    RecordModel *m_model = nullptr;
};
