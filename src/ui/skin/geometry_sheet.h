// geometry_sheet.h - the modal properties sheet of a skin element: one region properties page,
// OK and Cancel.
#pragma once

#include "skin/geom_params.h"
#include "ui/controls/frame_dlg.h"

class CRgnPage;

class CGeometrySheet : public CFrameDlg
{
    Q_OBJECT
public:
    // Works on `params` (a working copy); OK writes the page into it, Cancel leaves it alone.
    CGeometrySheet(const QString& title, CGeomParams& params, bool fromEditable, QWidget* parent = nullptr);

    CRgnPage* Page() const { return m_page; }

    // Closes only when every box of the page holds an integer.
    void accept() override;

private:
    CRgnPage* m_page;
};
