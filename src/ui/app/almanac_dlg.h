// almanac_dlg.h - the main window: the skinned window that holds the clock face, calendar, timer,
// texts and buttons, and loads, shapes and paints the skin.
#pragma once

#include "ui/skin/skin_element.h"
#include "ui/skin/window_drag.h"

#include <QWidget>

#include <memory>
#include <string_view>
#include <vector>

class CColorBtn;
class CColorRadioBtn;
class CStaticText;

class CAlmanacDlg : public QWidget, public CSkinElement
{
    Q_OBJECT
public:
    // Control ids of the elements; a click on a button reaches buttonClicked with its id.
    enum ControlId {
        kOptionsBtn = 9002,
        kListBtn = 9003,
        kNewBtn = 9004,
        kFreeNotesBtn = 9005,
        kHideBtn = 9006,
        kHelpBtn = 9007,
        kMinimizeBtn = 9008,
        kExitBtn = 9009,
        kPrevBtn = 9010,
        kNextBtn = 9011,
        kTodayBtn = 9012,
        kPmBtn = 9013,
        kAmBtn = 9014,
        k24Btn = 9015,
        kAboutBtn = 9016,
        kTimer = 9017,
        kClockScale = 9018,
        kMonthYearTxt = 9019,
        kPastTxt = 9020,
        kCalendar = 1014,
    };

    explicit CAlmanacDlg(QWidget* parent = nullptr);
    ~CAlmanacDlg() override;

    // Loads the skin-wide values and every element in load order, and shapes the window.
    void LoadAllGeometry();
    // Writes the three placement keys of every element into the current skin's geometry file;
    // false when any of them could not be written.
    bool SaveAllGeometry();
    // Every element, the main window included, back to its built-in placement; then a repaint.
    void RestoreAllDefaults();

    // The element of a section ("Main Window", "HideBtn", "Clock Scale", ...), or nullptr.
    CSkinElement* Element(std::string_view section) const;
    CColorBtn* Button(std::string_view section) const;
    CColorRadioBtn* RadioButton(std::string_view section) const;
    CStaticText* Text(std::string_view section) const;
    // Puts an element built elsewhere (the clock face, the timer, the calendar) in place of the
    // windowless entry of its section; it takes part in the next skin load.
    void AttachElement(CSkinElement* element);

    // "ShowPastWarning" of the skin: 0 keeps the date-in-the-past text hidden.
    int ShowPastWarning() const { return m_showPastWarning; }

    void SetHoverCursor() override;
    QWidget* GetElementWindow() override { return this; }
    // The main window's placement has no picture origin.
    void EditProperties() override { OpenPropertiesSheet("Main Window Options", false); }

signals:
    void buttonClicked(int controlId);

protected:
    void LoadExtra() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<CSkinElement*> m_elements; // load order, this window first
    std::vector<std::unique_ptr<CWindowlessElement>> m_windowless;
    CWindowDrag m_drag;
    int m_showPastWarning = 1;
};
