// SPDX-License-Identifier: GPL-3.0-or-later
// window_placement.h - the main window opens where the user left it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QTimer>

class QWidget;
class Settings;

// Keeps the window's position in the settings ("Options", keys "windowLeft" and "windowTop"):
// Restore() puts the window back where it stood in the last run when that place still shows it on
// one of the screens (else the window keeps its default placement), and every move is stored
// shortly after the window has come to rest, and at the end.
class WindowPlacement : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kLeftKey = "nWindowLeft";
    static constexpr const char* kTopKey = "nWindowTop";

    // The window and the settings (whose store keeps the position) must outlive this object.
    WindowPlacement(QWidget& window, const Settings& settings, QObject* parent = nullptr);
    ~WindowPlacement() override;

    // Moves the window to the stored position if it is on a screen; true when it did.
    bool Restore();
    // Stores the window's position now.
    void Save();

    // Whether a window of the size at the position shows on one of the screens: its centre lies
    // on a screen.
    static bool IsOnAScreen(const QPoint& position, const QSize& size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_window;
    const Settings& m_settings;
    QTimer m_saveSoon;
};
