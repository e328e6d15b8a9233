// SPDX-License-Identifier: GPL-3.0-or-later
#include "recordmodel.h"

#include <algorithm>

namespace {

// Shows a copy of the game's record as a read-only table. setRecord() compares the new rows with
// the copy field by field and sends views the smallest matching notice, so that selection and
// scrolling survive ordinary moves and undos. Names and layout are kept apart from the rows,
// because they change only how cells and headers are worded.
bool sameRow(const RecordRow &a, const RecordRow &b)
{
    return a.event == b.event && a.number == b.number && a.player == b.player && a.used == b.used
           && a.left == b.left && a.credit == b.credit && a.before == b.before && a.added == b.added
           && a.correction == b.correction;
}

constexpr int kColumns = int(RecordColumn::Count);

} // namespace

RecordModel::RecordModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void RecordModel::setRecord(const std::vector<RecordRow> &record)
{
    // After the loop, same is the number of leading rows both records share, which alone decides
    // the case below.
    const std::size_t kept = std::min(record.size(), m_record.size());
    std::size_t same = 0;
    while (same < kept && sameRow(record[same], m_record[same]))
        ++same;
    if (record.empty() && !m_record.empty()) {
        // A new game.
        beginResetModel();
        m_record.clear();
        endResetModel();
    } else if (same == record.size() && same < m_record.size()) {
        // An undo: the last rows go.
        beginRemoveRows({}, int(same), int(m_record.size()) - 1);
        m_record = record;
        endRemoveRows();
    } else if (same < m_record.size()) {
        // An old row differs, so neither an insertion nor a removal at the end would describe the
        // change.
        beginResetModel();
        m_record = record;
        endResetModel();
    } else if (record.size() > m_record.size()) {
        // The old rows all match and new ones follow them. Equal records reach no branch and send
        // nothing.
        beginInsertRows({}, int(m_record.size()), int(record.size()) - 1);
        m_record = record;
        endInsertRows();
    }
}

void RecordModel::setNames(const PlayerNames &names)
{
    if (names == m_names)
        return;
    m_names = names;
    // Without rows there is no valid index to report.
    if (!m_record.empty())
        Q_EMIT dataChanged(index(0, int(RecordColumn::Player)), index(rowCount() - 1, int(RecordColumn::Player)),
                           {Qt::DisplayRole});
}

void RecordModel::setLayout(const RecordLayout &layout)
{
    if (layout.countsUp == m_layout.countsUp && layout.added == m_layout.added)
        return;
    m_layout = layout;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

int RecordModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_record.size());
}

int RecordModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant RecordModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumns)
        return {};
    const RecordRow &row = m_record[std::size_t(index.row())];
    const auto column = RecordColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return recordCells(row, m_names).at(index.column());
    case Qt::UserRole: {
        // Indexed by the column number, so the order must follow RecordColumn; a new column needs
        // its value here too.
        const int values[kColumns] = {row.number, row.player, int(row.event), row.before,    row.used,
                                      row.credit, row.added,  row.left,       row.correction};
        return values[index.column()];
    }
    case Qt::TextAlignmentRole: {
        const bool text = column == RecordColumn::Player || column == RecordColumn::Event;
        return QVariant::fromValue(Qt::Alignment(text ? Qt::AlignLeft | Qt::AlignVCenter
                                                      : Qt::AlignRight | Qt::AlignVCenter));
    }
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
    if (section < 0 || section >= kColumns)
        return {};
    return recordColumnTitle(RecordColumn(section), m_layout);
}
