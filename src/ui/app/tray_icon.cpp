// tray_icon.cpp - QSystemTrayIcon with the program's menu and a once-a-minute renewal.
#include "ui/app/tray_icon.h"

#include "ui/app/app_icon.h"

#include <QMenu>
#include <QSystemTrayIcon>

CTrayIcon::CTrayIcon(QObject* parent) : QObject(parent), m_icon(new QSystemTrayIcon(this)), m_menu(new QMenu)
{
    m_clock.start();
    m_lastRenewal = Now();
    m_icon->setIcon(AppIcon());

    QAction* notes = m_menu->addAction(QStringLiteral("Free Notes"), this, &CTrayIcon::freeNotesRequested);
    QFont bold = notes->font();
    bold.setBold(true);
    notes->setFont(bold);
    m_menu->setDefaultAction(notes);
    m_menu->addAction(QStringLiteral("&Open"), this, &CTrayIcon::openRequested);
    m_menu->addAction(QStringLiteral("O&ptions"), this, &CTrayIcon::optionsRequested);
    m_menu->addAction(QStringLiteral("&Exit"), this, &CTrayIcon::exitRequested);
    m_icon->setContextMenu(m_menu);

    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            emit doubleClicked();
    });
}

CTrayIcon::~CTrayIcon()
{
    delete m_menu;
}

int CTrayIcon::Add(const QString& tooltip)
{
    m_icon->setToolTip(CutTooltip(tooltip));
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return -1;
    m_icon->show();
    m_added = true;
    return 0;
}

void CTrayIcon::SetTooltip(const QString& text)
{
    Renew();
    const QString tooltip = CutTooltip(text);
    if (tooltip != m_icon->toolTip())
        m_icon->setToolTip(tooltip);
}

void CTrayIcon::Remove()
{
    m_icon->hide();
    m_added = false;
}

QString CTrayIcon::Tooltip() const
{
    return m_icon->toolTip();
}

void CTrayIcon::SetRenewalClock(std::function<qint64()> now)
{
    m_now = std::move(now);
    m_lastRenewal = Now();
}

qint64 CTrayIcon::Now() const
{
    return m_now ? m_now() : m_clock.elapsed();
}

void CTrayIcon::Renew()
{
    // A tray that restarted (or was not there at start) loses our entry; adding it again
    // once a minute brings it back.
    if (Now() - m_lastRenewal <= kRenewalMs)
        return;
    m_icon->hide();
    Add(QString());
    m_lastRenewal = Now();
}
