// tray_icon.h - the program's icon in the system tray, its tooltip and its menu.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QSystemTrayIcon;
class QAction;

class CTrayIcon : public QObject
{
    Q_OBJECT
public:
    static constexpr int kMaxTooltip = 127;
    static constexpr qint64 kRenewalMs = 60000;

    explicit CTrayIcon(QObject* parent = nullptr);
    ~CTrayIcon() override;

    // Adds the entry with the tooltip; 0 on success, -1 when no tray is there (the next renewal
    // tries again).
    int Add(const QString& tooltip);
    // Renews the entry when a minute has passed since the last renewal, then sets the tooltip
    // (cut to 127 characters).
    void SetTooltip(const QString& text);
    void Remove();

    QString Tooltip() const;
    bool IsAdded() const { return m_added; }
    QMenu* Menu() const { return m_menu; }
    // The entry is renewed by removing it and adding it again; tests move the clock.
    void SetRenewalClock(std::function<qint64()> now);

    static QString CutTooltip(const QString& text) { return text.left(kMaxTooltip); }

signals:
    void doubleClicked();
    void freeNotesRequested();
    void openRequested();
    void optionsRequested();
    void exitRequested();

private:
    void Renew();
    qint64 Now() const;

    QSystemTrayIcon* m_icon = nullptr;
    QMenu* m_menu = nullptr;
    bool m_added = false;
    qint64 m_lastRenewal = 0;
    std::function<qint64()> m_now;
    QElapsedTimer m_clock;
};
