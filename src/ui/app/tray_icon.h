// SPDX-License-Identifier: GPL-3.0-or-later
// tray_icon.h - the program's icon in the system tray, its tooltip and its menu.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QSystemTrayIcon;
class QAction;

class TrayIcon : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxTooltip = 127;
    static constexpr qint64 kRenewalMs = 60000;

    explicit TrayIcon(QObject* parent = nullptr);
    ~TrayIcon() override;

    // Adds the entry with the tooltip; 0 on success, -1 when no tray is there (the next renewal
    // tries again).
    int Add(const QString& tooltip);
    // Once a minute looks whether the tray is there and puts the entry back only when the tray
    // was missing (or the entry never got in); then sets the tooltip (cut to 127 characters).
    void SetTooltip(const QString& text);
    void Remove();

    QString Tooltip() const;
    bool IsAdded() const { return m_added; }
    QMenu* Menu(); // made when first asked for
    // The entry is renewed by removing it and adding it again; tests move the clock and say
    // whether a tray is there.
    void SetRenewalClock(std::function<qint64()> now);
    void SetTrayProbe(std::function<bool()> available);
    // How often the entry was put into a tray.
    int Additions() const { return m_additions; }
    // What a click on the icon does: a single click (all a StatusNotifier tray sends) or a
    // double-click shows the window; the double-click that follows an XEmbed tray's click
    // within the double-click time is the same request.
    void Activate(int reason);

    static QString CutTooltip(const QString& text) { return text.left(kMaxTooltip); }

signals:
    void showRequested();
    void freeNotesRequested();
    void openRequested();
    void optionsRequested();
    void exitRequested();

private:
    void Renew();
    qint64 Now() const;
    bool TrayAvailable() const;
    QSystemTrayIcon& Icon(); // made when first asked for

    QSystemTrayIcon* m_icon = nullptr;
    QMenu* m_menu = nullptr;
    QString m_tooltip;
    bool m_added = false;
    qint64 m_lastRenewal = 0;
    bool m_wanted = false; // added and not removed since, whether a tray took it or not
    bool m_trayWasThere = false;
    int m_additions = 0;
    qint64 m_lastTrigger = -1;
    std::function<qint64()> m_now;
    std::function<bool()> m_trayProbe;
    QElapsedTimer m_clock;
};
