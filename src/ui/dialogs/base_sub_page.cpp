// base_sub_page.cpp - the box that holds a sub-page's controls.
#include "ui/dialogs/base_sub_page.h"

#include <QWidget>

CBaseSubPage::CBaseSubPage(QWidget* page, const COleDateTime& openDate, CMsg& record, bool isNew)
    : m_page(page), m_box(new QWidget(page)), m_openDate(openDate), m_record(record), m_isNew(isNew)
{
    m_box->hide();
}

void CBaseSubPage::Show(bool show)
{
    m_box->setVisible(show);
}
