// almanac_dlg.h - the main window: the skinned window that holds the clock face, calendar, timer,
// texts and buttons, and loads, shapes and paints the skin.
#pragma once

#include "ui/skin/skin_element.h"
#include "ui/skin/window_drag.h"

#include <QWidget>

#include <memory>
#include <string_view>
#include <vector>

class SkinButton;
class SkinToggleButton;
class SkinText;

class MainWindow : public QWidget, public SkinElement
{
    Q_OBJECT
public:
    // Control ids of the elements; a click on a button reaches buttonClicked with its id.
    enum ControlId {
        kOptionsButton = 9002,
        kListButton = 9003,
        kNewButton = 9004,
        kFreeNotesButton = 9005,
        kHideButton = 9006,
        kHelpButton = 9007,
        kMinimizeButton = 9008,
        kExitButton = 9009,
        kPrevButton = 9010,
        kNextButton = 9011,
        kTodayButton = 9012,
        kPmButton = 9013,
        kAmButton = 9014,
        k24Button = 9015,
        kAboutButton = 9016,
        kTimer = 9017,
        kClockFace = 9018,
        kMonthYearTxt = 9019,
        kPastTxt = 9020,
        kCalendar = 1014,
    };

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Loads the skin-wide values and every element in load order, and shapes the window.
    void LoadAllGeometry();
    // Writes the three placement keys of every element into the current skin's geometry file;
    // false when any of them could not be written.
    bool SaveAllGeometry();
    // Every element, the main window included, back to its built-in placement; then a repaint.
    void RestoreAllDefaults();

    // The element of a section ("Main Window", "HideButton", "Clock Scale", ...), or nullptr.
    SkinElement* Element(std::string_view section) const;
    SkinButton* Button(std::string_view section) const;
    SkinToggleButton* RadioButton(std::string_view section) const;
    SkinText* Text(std::string_view section) const;
    // Puts an element built elsewhere (the clock face, the timer, the calendar) in place of the
    // windowless entry of its section; it takes part in the next skin load.
    void AttachElement(SkinElement* element);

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
    std::vector<SkinElement*> m_elements; // load order, this window first
    std::vector<std::unique_ptr<WindowlessElement>> m_windowless;
    WindowDrag m_drag;
    int m_showPastWarning = 1;
};
