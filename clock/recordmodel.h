// SPDX-License-Identifier: GPL-3.0-or-later
// The game's record as a table for a view: one row per row of the record,
// the columns of gamerecord.h.
//
// Contract:
// - Headers (DisplayRole, horizontal): recordColumnTitle under the layout
//   given by setLayout; vertical headers are the rows' numbers from 1.
// - DisplayRole: recordCells (times as the clock shows them, "M:SS,cc").
//   Qt::UserRole: the number, the player (1 or 2), the event and the times
//   as ints (hundredths). TextAlignmentRole: times to the right, texts to
//   the left. Read only.
// - setRecord: a record that only grew inserts the new rows, one that only
//   lost its last rows (an undo) removes them, anything else that changed
//   (an empty one: a new game) resets the model; rows that stay and did not
//   change send nothing. setNames changes the "Jugador" column, setLayout the headers.
#pragma once

#include "gamerecord.h"

#include <QAbstractTableModel>

#include <vector>

class RecordModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit RecordModel(QObject *parent = nullptr);

    void setRecord(const std::vector<RecordRow> &record);
    void setNames(const PlayerNames &names);
    void setLayout(const RecordLayout &layout);

    const std::vector<RecordRow> &record() const { return m_record; }
    const PlayerNames &names() const { return m_names; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<RecordRow> m_record;
    PlayerNames m_names;
    RecordLayout m_layout;
};
