// SPDX-License-Identifier: GPL-3.0-or-later
// The game's record as a table for a view: one row per completed move, the
// columns of gamerecord.h.
//
// Contract:
// - Headers (DisplayRole, horizontal): "Jugada", "Jugador", "Tiempo de la
//   jugada", "Tiempo restante", "Incremento o retardo"; vertical headers
//   are the rows' numbers from 1.
// - DisplayRole: the move number, the player's name (names given by
//   setNames), and the three times as the clock shows them, "M:SS,cc"
//   (clockTimeText). Qt::UserRole: the number and the times as ints (times
//   in hundredths), the player as 1 or 2. TextAlignmentRole: numbers and
//   times to the right, names to the left. Read only.
// - setRecord: a record that only grew inserts the new rows, one cut back
//   removes the rows gone, anything else resets the model; rows that stay
//   and did not change send nothing. setNames changes the "Jugador" column.
#pragma once

#include "gamerecord.h"

#include <QAbstractTableModel>

#include <vector>

class RecordModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Number, Player, Used, Left, Credit, ColumnCount };

    explicit RecordModel(QObject *parent = nullptr);

    void setRecord(const std::vector<MoveRecord> &record);
    void setNames(const PlayerNames &names);

    const std::vector<MoveRecord> &record() const { return m_record; }
    const PlayerNames &names() const { return m_names; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<MoveRecord> m_record;
    PlayerNames m_names;
};
