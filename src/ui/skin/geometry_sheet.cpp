// geometry_sheet.cpp - the element properties sheet: a tab with the region page over OK and Cancel.
#include "ui/skin/geometry_sheet.h"

#include "ui/skin/rgn_page.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CGeometrySheet::CGeometrySheet(const QString& title, CGeomParams& params, bool fromEditable, QWidget* parent)
    : CFrameDlg(parent), m_page(new CRgnPage(params, fromEditable))
{
    setWindowTitle(title);
    auto* tabs = new QTabWidget(this);
    tabs->addTab(m_page, QLatin1String(CRgnPage::kTitle));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &CGeometrySheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CGeometrySheet::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

void CGeometrySheet::accept()
{
    if (m_page->Save())
        CFrameDlg::accept();
}
