// almanac_dlg.cpp - the main window's elements, skin load and save, painting and dragging.
#include "ui/app/main_window.h"

#include "core/skin/element_table.h"
#include "core/skin/skin_values.h"
#include "ui/controls/skin_button.h"
#include "ui/controls/skin_text.h"
#include "ui/controls/skin_toggle_button.h"
#include "ui/skin/skin.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
enum class Kind { Button, Radio, Text, Windowless };

struct ElementEntry
{
    const char* section;
    int id;
    Kind kind;
};

// In load order, after the main window itself.
constexpr ElementEntry kElements[] = {
    {"HideBtn", MainWindow::kHideButton, Kind::Button},
    {"OptionsBtn", MainWindow::kOptionsButton, Kind::Button},
    {"ListBtn", MainWindow::kListButton, Kind::Button},
    {"NewBtn", MainWindow::kNewButton, Kind::Button},
    {"FreeNotesBtn", MainWindow::kFreeNotesButton, Kind::Button},
    {"HelpBtn", MainWindow::kHelpButton, Kind::Button},
    {"MinimizeBtn", MainWindow::kMinimizeButton, Kind::Button},
    {"ExitBtn", MainWindow::kExitButton, Kind::Button},
    {"PrevBtn", MainWindow::kPrevButton, Kind::Button},
    {"NextBtn", MainWindow::kNextButton, Kind::Button},
    {"TodayBtn", MainWindow::kTodayButton, Kind::Button},
    {"PmBtn", MainWindow::kPmButton, Kind::Radio},
    {"AmBtn", MainWindow::kAmButton, Kind::Radio},
    {"24Btn", MainWindow::k24Button, Kind::Radio},
    {"AboutBtn", MainWindow::kAboutButton, Kind::Button},
    {"Clock Scale", MainWindow::kClockFace, Kind::Windowless},
    {"Timer", MainWindow::kTimer, Kind::Windowless},
    {"Calendar", MainWindow::kCalendar, Kind::Windowless},
    {"MonthYearTxt", MainWindow::kMonthYearTxt, Kind::Text},
    {"PastTxt", MainWindow::kPastTxt, Kind::Text},
};
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), SkinElement("Main Window")
{
    setObjectName(QStringLiteral("Main Window"));
    setWindowTitle(QStringLiteral("Chime Warden"));
    setAttribute(Qt::WA_OpaquePaintEvent); // the paint covers everything; nothing is erased first
    SetBuiltInDefaults(*this);
    params = defaults;
    resize(params.width, params.height);

    m_elements.push_back(this);
    for (const ElementEntry& entry : kElements) {
        SkinElement* element = nullptr;
        switch (entry.kind) {
        case Kind::Button: {
            auto* button = new SkinButton(entry.section, entry.id, this);
            connect(button, &QAbstractButton::clicked, this,
                    [this, id = entry.id] { emit buttonClicked(id); });
            element = button;
            break;
        }
        case Kind::Radio: {
            auto* button = new SkinToggleButton(entry.section, entry.id, this);
            connect(button, &QAbstractButton::clicked, this,
                    [this, id = entry.id] { emit buttonClicked(id); });
            element = button;
            break;
        }
        case Kind::Text:
            element = new SkinText(entry.section, entry.id, this);
            break;
        case Kind::Windowless:
            m_windowless.push_back(std::make_unique<WindowlessElement>(entry.section));
            element = m_windowless.back().get();
            break;
        }
        SetBuiltInDefaults(*element);
        element->params = element->defaults;
        element->Apply();
        m_elements.push_back(element);
    }
    RadioButton("24Btn")->SetOn(true);
    SkinText* past = Text("PastTxt");
    past->SetText(QStringLiteral("Date in the Past !!!"));
    past->SetShowText(false);
    // Until a skin gives "TextColor": the warning's own orange-red, opaque so that it shows.
    past->SetTextColor(MakeArgb(255, 230, 50, 0));
}

MainWindow::~MainWindow()
{
    CurrentSkin().ClearRegionList();
}

void MainWindow::LoadAllGeometry()
{
    const SkinReadBatch reading; // the skin's file is read once for the whole layout
    Skin& skin = CurrentSkin();
    skin.ClearRegionList();
    skin.LoadSkin(this);

    SetBuiltInDefaults(*this);
    Load();
    resize(params.width, params.height);
    AddRegion();
    skin.SetWindowShape(this);

    for (auto it = m_elements.begin() + 1; it != m_elements.end(); ++it) {
        SkinElement* element = *it;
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

bool MainWindow::SaveAllGeometry()
{
    SkinWriteBatch batch; // the whole layout replaces the old one in one step
    bool written = true;
    for (const std::string& section : SaveOrder())
        if (SkinElement* element = Element(section))
            written &= element->Save();
    return batch.Commit() && written;
}

void MainWindow::RestoreAllDefaults()
{
    for (SkinElement* element : m_elements)
        element->RestoreDefaults();
    update();
}

SkinElement* MainWindow::Element(std::string_view section) const
{
    for (SkinElement* element : m_elements)
        if (element->name == section)
            return element;
    return nullptr;
}

SkinButton* MainWindow::Button(std::string_view section) const
{
    return dynamic_cast<SkinButton*>(Element(section));
}

SkinToggleButton* MainWindow::RadioButton(std::string_view section) const
{
    return dynamic_cast<SkinToggleButton*>(Element(section));
}

SkinText* MainWindow::Text(std::string_view section) const
{
    return dynamic_cast<SkinText*>(Element(section));
}

void MainWindow::AttachElement(SkinElement* element)
{
    for (auto& slot : m_elements)
        if (slot != this && slot->name == element->name)
            slot = element;
}

void MainWindow::SetHoverCursor()
{
    CurrentSkin().ShowCursor(CursorRole::Main, this);
}

void MainWindow::LoadExtra()
{
    ReadSkinInt(name, "ShowPastWarning", m_showPastWarning);
    CurrentSkin().RefreshDesktopSnapshot(this);
}

void MainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CurrentSkin().PaintMainWindow(painter, this, params.width, params.height);
}

void MainWindow::mousePressEvent(QMouseEvent* event)
{
    // A press that an element let pass on to its parent is still the element's: it neither drags
    // the window nor opens the window's properties.
    if (childAt(event->position().toPoint()))
        return;
    if (event->button() == Qt::RightButton) {
        EditContextPress();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    CurrentSkin().ShowCursor(CursorRole::MoveMain, this);
    m_drag.Begin(this, event->globalPosition().toPoint());
}

void MainWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag.Active())
        m_drag.Move(event->globalPosition().toPoint());
    else
        CurrentSkin().ShowCursor(LayoutEditing() ? CursorRole::MainConstructor : CursorRole::Main, this);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_drag.End();
    CurrentSkin().ShowCursor(LayoutEditing() ? CursorRole::MainConstructor : CursorRole::Main, this);
}
