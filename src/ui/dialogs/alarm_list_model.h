// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_list_model.h - the alarm list's rows as a table for a view: each cell's text is made
// when the view shows it, so a list of many thousand rows builds nothing per row.
#pragma once

#include "core/lists/alarm_list_rows.h"

#include <QAbstractTableModel>

class AlarmListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Shows the rows; they must outlive the model and change only through it.
    explicit AlarmListModel(AlarmListRows& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The rows' SortBy(); the view's selection and current row follow their rows.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Another list type: its columns, and no rows until Fill().
    void SetType(int type);
    // The rows filled again from the store and the collection.
    void Fill(const AlarmStore& store, AlarmFileIndex& collection);
    void RemoveAt(int row);

private:
    AlarmListRows& m_rows;
    int m_columns = 0;
};
