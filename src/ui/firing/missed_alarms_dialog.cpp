// SPDX-License-Identifier: GPL-3.0-or-later
// missed_alarms_dialog.cpp - the summary of alarms passed over as overdue, newest first.
#include "ui/firing/missed_alarms_dialog.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// Lists alarms that went by unrung, in a window that blocks nothing. SetEntries keeps its own
// sorted copy of the alarms and builds one row for each in the same order, so a row's number is
// also its index in m_entries. A double click and the Edit button both lead to EditSelected, which
// turns the selected row back into its alarm and hands it to the callback given here. Closing the
// window emits seen through QDialog's finished signal.
MissedAlarmsDialog::MissedAlarmsDialog(EditMissed edit, const QColor& dialogColor, QWidget* parent)
    : SkinColoredDialog(dialogColor, parent,
                        Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint),
      m_edit(std::move(edit))
{
    setObjectName(QStringLiteral("missedAlarms"));
    setWindowTitle(QStringLiteral("Missed alarms"));
    setModal(false);

    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("missedList"));
    m_list->setHeaderLabels(
        {QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Text"), QStringLiteral("Kind")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // By default the last column, Kind, would take the spare width; it goes to column 2, the text,
    // instead.
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_list->setMinimumSize(460, 180);

    m_editButton = new QPushButton(QStringLiteral("Edit"), this);
    m_editButton->setObjectName(QStringLiteral("editButton"));
    m_editButton->setEnabled(false);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_editButton);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_list, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_editButton->setEnabled(!m_list->selectedItems().isEmpty()); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &MissedAlarmsDialog::EditSelected);
    connect(m_editButton, &QPushButton::clicked, this, &MissedAlarmsDialog::EditSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Close, Escape and the close box all end here.
    connect(this, &QDialog::finished, this, &MissedAlarmsDialog::seen);
}

void MissedAlarmsDialog::SetEntries(const std::vector<MissedAlarm>& entries)
{
    // Reversing first is what lets the stable sort put the later recorded of two equal times on
    // top. With A due 8:00, B due 8:00 and C due 7:00, in that order, the reversal gives C, B, A
    // and the sort B, A, C.
    m_entries.assign(entries.rbegin(), entries.rend());
    // Newest first by the time they were due; among equal times the later recorded first.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const MissedAlarm& a, const MissedAlarm& b) { return a.due > b.due; });
    m_list->clear();
    const QLocale locale;
    for (const MissedAlarm& m : m_entries) {
        const QDate date(m.due.GetYear(), m.due.GetMonth(), m.due.GetDay());
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, locale.toString(date, QLocale::ShortFormat));
        item->setText(1, QString::asprintf("%02d:%02d", m.due.GetHour(), m.due.GetMinute()));
        // Line breaks and runs of spaces in the text become single spaces, so that each alarm
        // stays on one line.
        item->setText(2, m.text.empty() ? QStringLiteral("No message.")
                                        : QString::fromStdString(m.text).simplified());
        item->setText(3, QString::fromStdString(m.kind));
    }
    // Column 2 is left out because it stretches to whatever width the others leave.
    for (int column : {0, 1, 3})
        m_list->resizeColumnToContents(column);
    // The rebuilt list has no selection, and the button is switched off here without relying on a
    // selection signal from clear().
    m_editButton->setEnabled(false);
}

// Reads the cells back from the list itself, so the result follows the rows on screen rather than
// m_entries.
QStringList MissedAlarmsDialog::Rows() const
{
    QStringList rows;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = m_list->topLevelItem(i);
        rows << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(
            QLatin1Char('|'));
    }
    return rows;
}

void MissedAlarmsDialog::EditSelected()
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    if (selected.isEmpty() || !m_edit)
        return;
    // Valid only while the list and m_entries share one order: sorting the rows in the list alone
    // would open the wrong alarm. The callback gets a reference into m_entries, which lasts until
    // SetEntries next refills it.
    const int row = m_list->indexOfTopLevelItem(selected.first());
    if (row >= 0 && row < static_cast<int>(m_entries.size()))
        m_edit(m_entries[static_cast<std::size_t>(row)]);
}
