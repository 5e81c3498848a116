// almanac_dlg.cpp - the main window's elements, skin load and save, painting and dragging.
#include "ui/app/almanac_dlg.h"

#include "skin/element_table.h"
#include "skin/skin_values.h"
#include "ui/controls/color_btn.h"
#include "ui/controls/color_radio_btn.h"
#include "ui/controls/static_text.h"
#include "ui/skin/skin.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// Builds the main window with its skinned elements and loads, saves and paints their layout. The
// constructor makes one element per table entry, Kind choosing the class, and lists them in
// m_elements behind the window itself. Loading walks that list, while saving and the typed lookups
// find elements by section name. Button clicks leave as buttonClicked with the entry's id; presses
// on the bare window drag it or open its properties.
enum class Kind { Button, Radio, Text, Windowless };

// The section is both the element's name in the skin and its lookup key, so it must be unique:
// Element() returns the first match. A windowless entry's id is not passed to its element.
struct ElementEntry
{
    const char* section;
    int id;
    Kind kind;
};

// In load order, after the main window itself.
constexpr ElementEntry kElements[] = {
    {"HideBtn", CAlmanacDlg::kHideBtn, Kind::Button},
    {"OptionsBtn", CAlmanacDlg::kOptionsBtn, Kind::Button},
    {"ListBtn", CAlmanacDlg::kListBtn, Kind::Button},
    {"NewBtn", CAlmanacDlg::kNewBtn, Kind::Button},
    {"FreeNotesBtn", CAlmanacDlg::kFreeNotesBtn, Kind::Button},
    {"HelpBtn", CAlmanacDlg::kHelpBtn, Kind::Button},
    {"MinimizeBtn", CAlmanacDlg::kMinimizeBtn, Kind::Button},
    {"ExitBtn", CAlmanacDlg::kExitBtn, Kind::Button},
    {"PrevBtn", CAlmanacDlg::kPrevBtn, Kind::Button},
    {"NextBtn", CAlmanacDlg::kNextBtn, Kind::Button},
    {"TodayBtn", CAlmanacDlg::kTodayBtn, Kind::Button},
    {"PmBtn", CAlmanacDlg::kPmBtn, Kind::Radio},
    {"AmBtn", CAlmanacDlg::kAmBtn, Kind::Radio},
    {"24Btn", CAlmanacDlg::k24Btn, Kind::Radio},
    {"AboutBtn", CAlmanacDlg::kAboutBtn, Kind::Button},
    {"Clock Scale", CAlmanacDlg::kClockScale, Kind::Windowless},
    {"Timer", CAlmanacDlg::kTimer, Kind::Windowless},
    {"Calendar", CAlmanacDlg::kCalendar, Kind::Windowless},
    {"MonthYearTxt", CAlmanacDlg::kMonthYearTxt, Kind::Text},
    {"PastTxt", CAlmanacDlg::kPastTxt, Kind::Text},
};
} // namespace

CAlmanacDlg::CAlmanacDlg(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), CSkinElement("Main Window")
{
    setObjectName(QStringLiteral("Main Window"));
    setWindowTitle(QStringLiteral("Chime Warden"));
    setAttribute(Qt::WA_OpaquePaintEvent); // the paint covers everything; nothing is erased first
    SetBuiltInDefaults(*this);
    // Gives the window a usable size before any skin has been loaded.
    params = defaults;
    resize(params.width, params.height);

    // The window must stay first: LoadAllGeometry loads it separately and starts its loop at the
    // second entry.
    m_elements.push_back(this);
    for (const ElementEntry& entry : kElements) {
        CSkinElement* element = nullptr;
        switch (entry.kind) {
        case Kind::Button: {
            auto* button = new CColorBtn(entry.section, entry.id, this);
            connect(button, &QAbstractButton::clicked, this,
                    [this, id = entry.id] { emit buttonClicked(id); });
            element = button;
            break;
        }
        case Kind::Radio: {
            auto* button = new CColorRadioBtn(entry.section, entry.id, this);
            connect(button, &QAbstractButton::clicked, this,
                    [this, id = entry.id] { emit buttonClicked(id); });
            element = button;
            break;
        }
        case Kind::Text:
            element = new CStaticText(entry.section, entry.id, this);
            break;
        case Kind::Windowless:
            // These elements have no Qt parent, so m_windowless owns them. m_elements holds plain
            // pointers, which stay valid as the vector grows because each element is allocated on
            // its own.
            m_windowless.push_back(std::make_unique<CWindowlessElement>(entry.section));
            element = m_windowless.back().get();
            break;
        }
        SetBuiltInDefaults(*element);
        element->params = element->defaults;
        element->Apply();
        m_elements.push_back(element);
    }
    // The lookups here are used without a null test, so the table must keep "24Btn" as a Radio and
    // "PastTxt" as a Text.
    RadioButton("24Btn")->SetOn(true);
    CStaticText* past = Text("PastTxt");
    past->SetText(QStringLiteral("Date in the Past !!!"));
    past->SetShowText(false);
    // Until a skin gives "TextColor": the warning's own orange-red, opaque so that it shows.
    past->SetTextColour(MakeArgb(255, 230, 50, 0));
}

CAlmanacDlg::~CAlmanacDlg()
{
    // The region list belongs to the shared skin object and would otherwise outlast this window.
    Skin().ClearRegionList();
}

void CAlmanacDlg::LoadAllGeometry()
{
    const SkinReadBatch reading; // the skin's file is read once for the whole layout
    CSkin& skin = Skin();
    // Emptied before the AddRegion() calls below, so loading a second skin does not add to the
    // regions of the first.
    skin.ClearRegionList();
    skin.LoadSkin(this);

    SetBuiltInDefaults(*this);
    Load();
    resize(params.width, params.height);
    AddRegion();
    // Shapes the window from its own region; the call after the loop repeats this once the
    // elements have added theirs.
    skin.SetWindowShape(this);

    for (auto it = m_elements.begin() + 1; it != m_elements.end(); ++it) {
        CSkinElement* element = *it;
        // The order matters: the defaults are set before Load(), and Apply() follows it because it
        // puts the loaded params to use. BeforeLoad() and AfterLoad() let an element act around
        // these steps.
        element->BeforeLoad();
        SetBuiltInDefaults(*element);
        element->Load();
        element->Apply();
        element->AddRegion();
        element->AfterLoad();
        element->SetHoverCursor();
    }
    skin.SetWindowShape(this);
    SetHoverCursor();
    update();
}

bool CAlmanacDlg::SaveAllGeometry()
{
    CSkinWriteBatch batch; // the whole layout replaces the old one in one step
    // Turns false at the first failed Save() and stays so; the loop still goes on to the remaining
    // elements.
    bool written = true;
    for (const std::string& section : SaveOrder())
        if (CSkinElement* element = Element(section))
            written &= element->Save();
    // Commit() stands on the left so that it runs even after a failed Save(); with the sides
    // swapped, && would skip it.
    return batch.Commit() && written;
}

void CAlmanacDlg::RestoreAllDefaults()
{
    for (CSkinElement* element : m_elements)
        element->RestoreDefaults();
    update();
}

// Compares names in list order; an unknown section gives nullptr.
CSkinElement* CAlmanacDlg::Element(std::string_view section) const
{
    for (CSkinElement* element : m_elements)
        if (element->name == section)
            return element;
    return nullptr;
}

// Gives nullptr both for an unknown section and for an element of another class, as dynamic_cast
// passes a null pointer through.
CColorBtn* CAlmanacDlg::Button(std::string_view section) const
{
    return dynamic_cast<CColorBtn*>(Element(section));
}

CColorRadioBtn* CAlmanacDlg::RadioButton(std::string_view section) const
{
    return dynamic_cast<CColorRadioBtn*>(Element(section));
}

CStaticText* CAlmanacDlg::Text(std::string_view section) const
{
    return dynamic_cast<CStaticText*>(Element(section));
}

// Swaps the element in at the position of the one with the same name, so the load order stays. The
// window itself is never replaced, and a name not in the list changes nothing. The list does not
// own the new element, which must stay alive while it is listed; it gets its layout at the next
// LoadAllGeometry.
void CAlmanacDlg::AttachElement(CSkinElement* element)
{
    for (auto& slot : m_elements)
        if (slot != this && slot->name == element->name)
            slot = element;
}

void CAlmanacDlg::SetHoverCursor()
{
    Skin().ShowCursor(CursorRole::Main, this);
}

void CAlmanacDlg::LoadExtra()
{
    ReadSkinInt(name, "ShowPastWarning", m_showPastWarning);
    Skin().RefreshDesktopSnapshot(this);
}

void CAlmanacDlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Skin().PaintMainWindow(painter, this, params.width, params.height);
}

void CAlmanacDlg::mousePressEvent(QMouseEvent* event)
{
    // A press that an element let pass on to its parent is still the element's: it neither drags
    // the window nor opens the window's properties.
    if (childAt(event->position().toPoint()))
        return;
    if (event->button() == Qt::RightButton) {
        EditRButtonDown();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    Skin().ShowCursor(CursorRole::MoveMain, this);
    // Screen coordinates, because positions inside the window would shift as the window moves
    // under the pointer.
    m_drag.Begin(this, event->globalPosition().toPoint());
}

void CAlmanacDlg::mouseMoveEvent(QMouseEvent* event)
{
    // During a drag the cursor set at the press stays; it is chosen anew only when none is active.
    if (m_drag.Active())
        m_drag.Move(event->globalPosition().toPoint());
    else
        Skin().ShowCursor(GeometryEditing() ? CursorRole::MainConstructor : CursorRole::Main, this);
}

void CAlmanacDlg::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button leaves a running drag alone.
    if (event->button() != Qt::LeftButton)
        return;
    m_drag.End();
    Skin().ShowCursor(GeometryEditing() ? CursorRole::MainConstructor : CursorRole::Main, this);
}
