// SPDX-License-Identifier: GPL-3.0-or-later
// tray_icon.cpp - QSystemTrayIcon with the program's menu, its click, and bringing the entry back
// into a tray that restarted.
#include "ui/app/tray_icon.h"

#include "ui/app/app_icon.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

TrayIcon::TrayIcon(QObject* parent) : QObject(parent)
{
    m_clock.start();
    m_lastRenewal = Now();
}

QMenu* TrayIcon::Menu()
{
    if (m_menu)
        return m_menu;
    m_menu = new QMenu;
    QAction* notes = m_menu->addAction(QStringLiteral("Free Notes"), this, &TrayIcon::freeNotesRequested);
    QFont bold = notes->font();
    bold.setBold(true);
    notes->setFont(bold);
    m_menu->setDefaultAction(notes);
    m_menu->addAction(QStringLiteral("&Open"), this, &TrayIcon::openRequested);
    m_menu->addAction(QStringLiteral("O&ptions"), this, &TrayIcon::optionsRequested);
    m_menu->addAction(QStringLiteral("&Exit"), this, &TrayIcon::exitRequested);
    return m_menu;
}

QSystemTrayIcon& TrayIcon::Icon()
{
    if (m_icon)
        return *m_icon;
    // Made when the entry is first added: finding out which kind of tray the desktop has joins
    // the session bus and waits for its answer.
    m_icon = new QSystemTrayIcon(this);
    m_icon->setContextMenu(Menu());
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { Activate(reason); });
    return *m_icon;
}

TrayIcon::~TrayIcon()
{
    delete m_menu;
}

int TrayIcon::Add(const QString& tooltip)
{
    m_tooltip = CutTooltip(tooltip);
    Icon().setToolTip(m_tooltip);
    m_wanted = true;
    m_trayWasThere = TrayAvailable();
    if (!m_trayWasThere)
        return -1;
    if (m_icon->icon().isNull())
        m_icon->setIcon(AppIcon()); // read when the entry is first shown
    m_icon->show();
    m_added = true;
    ++m_additions;
    return 0;
}

void TrayIcon::SetTooltip(const QString& text)
{
    Renew();
    const QString tooltip = CutTooltip(text);
    if (tooltip == m_tooltip)
        return;
    m_tooltip = tooltip;
    if (m_icon)
        m_icon->setToolTip(tooltip);
}

void TrayIcon::Remove()
{
    if (m_icon)
        m_icon->hide();
    m_added = false;
    m_wanted = false;
}

QString TrayIcon::Tooltip() const
{
    return m_tooltip;
}

void TrayIcon::SetRenewalClock(std::function<qint64()> now)
{
    m_now = std::move(now);
    m_lastRenewal = Now();
}

void TrayIcon::SetTrayProbe(std::function<bool()> available)
{
    m_trayProbe = std::move(available);
}

bool TrayIcon::TrayAvailable() const
{
    return m_trayProbe ? m_trayProbe() : QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::Activate(int reason)
{
    if (reason == QSystemTrayIcon::Trigger) {
        m_lastTrigger = Now();
        emit showRequested();
    } else if (reason == QSystemTrayIcon::DoubleClick) {
        const bool afterItsClick =
            m_lastTrigger >= 0 && Now() - m_lastTrigger <= QApplication::doubleClickInterval();
        m_lastTrigger = -1;
        if (!afterItsClick)
            emit showRequested();
    }
}

qint64 TrayIcon::Now() const
{
    return m_now ? m_now() : m_clock.elapsed();
}

void TrayIcon::Renew()
{
    // A tray that restarted (or was not there at start) lost our entry: it is added again once
    // the tray is back. An entry that sits in a tray stays put (re-adding it would make it
    // flicker and move on the panel).
    if (!m_wanted || Now() - m_lastRenewal <= kRenewalMs)
        return;
    m_lastRenewal = Now();
    const bool trayIsThere = TrayAvailable();
    if (trayIsThere && (!m_added || !m_trayWasThere)) {
        Icon().hide();
        Add(QString());
    }
    m_trayWasThere = trayIsThere;
}
