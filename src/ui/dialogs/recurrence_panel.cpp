// SPDX-License-Identifier: GPL-3.0-or-later
// recurrence_panel.cpp - the box that holds a sub-page's controls.
#include "ui/dialogs/recurrence_panel.h"

#include <QWidget>

RecurrencePanel::RecurrencePanel(QWidget* page, const DateTime& openDate, Alarm& record, bool isNew)
    : m_page(page), m_box(new QWidget(page)), m_openDate(openDate), m_record(record), m_isNew(isNew)
{
    m_box->hide();
}

void RecurrencePanel::Show(bool show)
{
    m_box->setVisible(show);
}
