// SPDX-License-Identifier: GPL-3.0-or-later
// layout_editor.h - the layout editing mode of the main window, reached only with keys:
// Ctrl+F2 enters it, Ctrl+F3 restores the built-in layout, Escape leaves it and offers to save.
#pragma once

#include <QObject>

class BusyState;
class LayoutEditing;
class MainWindow;
class Settings;

class LayoutEditor : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kSaveQuestion = "Do you want to save new geometry?";

    // Watches the keys of the whole application, so that they work wherever the focus is in
    // the window. The window must outlive this object.
    // The questions and warnings it asks hold busy. It turns editing on and off. A saved layout
    // goes into the current skin of options, made writable first.
    LayoutEditor(MainWindow& window, Settings& options, BusyState& busy, LayoutEditing& editing,
                 QObject* parent = nullptr);
    // The mode ends with its window, unsaved.
    ~LayoutEditor() override;

    // The window shows its whole rectangle with the grid; elements are dragged and edited.
    void Enter();
    // The outline is rebuilt from the regions as they are now and the user is asked whether
    // to write the layout into the skin.
    void Leave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Save();
    void EndDrags();

    MainWindow& m_window;
    Settings& m_options;
    BusyState& m_busy;
    LayoutEditing& m_editing;
};
