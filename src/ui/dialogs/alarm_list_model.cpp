// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_list_model.cpp - the alarm list's rows as a table, cells made as they are shown.
#include "ui/dialogs/alarm_list_model.h"

// Presents the dialog's alarm rows to the view as a flat table without copying them. Reads go
// straight to the shared rows, and each change is wrapped in the matching begin and end calls or
// layout signals, so the view never works with outdated rows. The number of columns is kept here
// and must change together with the list type.
AlarmListModel::AlarmListModel(AlarmListRows& rows, QObject* parent)
    : QAbstractTableModel(parent), m_rows(rows),
      m_columns(static_cast<int>(AlarmListRows::Columns(rows.Type()).size()))
{}

int AlarmListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children; without the 0 a tree view would find
    // the whole table again below each row.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.Rows().size());
}

int AlarmListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant AlarmListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= m_columns)
        return {};
    if (role != Qt::DisplayRole)
        return {};
    const DatedAlarm& row = m_rows.Rows()[static_cast<size_t>(index.row())];
    return QString::fromStdString(AlarmListRows::Cell(m_rows.Type(), row, index.column()));
}

QVariant AlarmListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_columns)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromStdString(AlarmListRows::Columns(m_rows.Type())[static_cast<size_t>(section)]);
}

Qt::ItemFlags AlarmListModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren
                           : Qt::NoItemFlags;
}

void AlarmListModel::sort(int column, Qt::SortOrder order)
{
    // Must come before the persistent indexes are read, because the selection model turns its
    // selection into such indexes on this signal.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<size_t> oldRows; // where each row was before
    m_rows.SortBy(column, order == Qt::DescendingOrder, &oldRows);
    std::vector<int> newRow(oldRows.size());
    // Turns the table round, from "which old row is here" to "where did the old row go": oldRows
    // {2, 0, 1} gives newRow {1, 2, 0}.
    for (size_t row = 0; row < oldRows.size(); ++row)
        newRow[oldRows[row]] = static_cast<int>(row);
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after << createIndex(newRow[static_cast<size_t>(index.row())], index.column());
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void AlarmListModel::SetType(int type)
{
    beginResetModel();
    m_rows.SetType(type);
    // Changed inside the reset, so the view never sees the new type with the old column count.
    m_columns = static_cast<int>(AlarmListRows::Columns(type).size());
    endResetModel();
}

void AlarmListModel::Fill(const AlarmStore& store, AlarmFileIndex& collection)
{
    beginResetModel();
    m_rows.Fill(store, collection);
    endResetModel();
}

void AlarmListModel::RemoveAt(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // The view is told before the row goes, so that it can adjust its selection and move later
    // rows up.
    beginRemoveRows({}, row, row);
    m_rows.RemoveAt(static_cast<size_t>(row));
    endRemoveRows();
}
