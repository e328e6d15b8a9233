// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordmodel.h"

#include <algorithm>

namespace {

bool sameRow(const MoveRecord &a, const MoveRecord &b)
{
    return a.number == b.number && a.player == b.player && a.used == b.used && a.left == b.left
           && a.credit == b.credit;
}

} // namespace

RecordModel::RecordModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void RecordModel::setRecord(const std::vector<MoveRecord> &record)
{
    const std::size_t kept = std::min(record.size(), m_record.size());
    std::size_t same = 0;
    while (same < kept && sameRow(record[same], m_record[same]))
        ++same;
    if (same < kept) {
        beginResetModel();
        m_record = record;
        endResetModel();
    } else if (record.size() > m_record.size()) {
        beginInsertRows({}, int(m_record.size()), int(record.size()) - 1);
        m_record = record;
        endInsertRows();
    } else if (record.size() < m_record.size()) {
        beginRemoveRows({}, int(record.size()), int(m_record.size()) - 1);
        m_record = record;
        endRemoveRows();
    }
}

void RecordModel::setNames(const PlayerNames &names)
{
    if (names == m_names)
        return;
    m_names = names;
    if (!m_record.empty())
        Q_EMIT dataChanged(index(0, Player), index(rowCount() - 1, Player), {Qt::DisplayRole});
}

int RecordModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_record.size());
}

int RecordModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RecordModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= ColumnCount)
        return {};
    const MoveRecord &row = m_record[std::size_t(index.row())];
    const int values[ColumnCount] = {row.number, row.player, row.used, row.left, row.credit};
    const int value = values[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Number:
            return QString::number(value);
        case Player:
            return row.player == 1 || row.player == 2 ? m_names[std::size_t(row.player - 1)] : QString::number(value);
        default:
            return clockTimeText(value);
        }
    case Qt::UserRole:
        return value;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(index.column() == Player ? Qt::AlignLeft | Qt::AlignVCenter
                                                                          : Qt::AlignRight | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant RecordModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case Number:
        return tr("Jugada");
    case Player:
        return tr("Jugador");
    case Used:
        return tr("Tiempo de la jugada");
    case Left:
        return tr("Tiempo restante");
    case Credit:
        return tr("Incremento o retardo");
    default:
        return {};
    }
}
