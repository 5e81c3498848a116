// SPDX-License-Identifier: GPL-3.0-or-later
// geometry_sheet.cpp - the element properties sheet: a tab with the region page over OK and Cancel.
#include "ui/skin/geometry_sheet.h"

#include "ui/skin/region_page.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Puts one region page in a tab above OK and Cancel and lets that page decide whether OK may close
// the dialog. The page keeps a reference to the caller's params and pointers into them, so they
// must outlive the sheet.
GeometrySheet::GeometrySheet(const QString& title, GeometryParams& params, bool fromEditable,
                             const QColor& dialogColor, QWidget* parent)
    : SkinColoredDialog(dialogColor, parent), m_page(new RegionPage(params, fromEditable, dialogColor))
{
    setWindowTitle(title);
    auto* tabs = new QTabWidget(this);
    // The page was made without a parent; adding it as a tab gives it one, which then deletes it.
    tabs->addTab(m_page, QLatin1String(RegionPage::kTitle));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &GeometrySheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &GeometrySheet::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addWidget(buttons);
}

void GeometrySheet::accept()
{
    // On false the base accept is skipped, so the dialog stays open for correction.
    if (m_page->Save())
        SkinColoredDialog::accept();
}
