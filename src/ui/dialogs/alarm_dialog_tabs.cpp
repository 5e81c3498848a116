// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_dialog_tabs.cpp - pages of the alarm dialog, and the calls the dialog makes into them.
#include "ui/dialogs/alarm_dialog_tabs.h"

#include "ui/dialogs/actions_page.h"
#include "ui/dialogs/recurrence_page.h"
#include "ui/dialogs/sound_page.h"

namespace {
// Builds the alarm dialog's tab widget from three pages that share one alarm record, and passes
// the dialog's changes of occurrence type, date and sound choice on to the page concerned. A click
// on another tab brings its page up first and then looks for the first control on it that can take
// the focus by Tab. Pages() hands the same three pages to the dialog as plain AlarmPage objects.
void FocusFirstControl(QWidget* page)
{
    // The focus chain is a ring through the whole window, so the walk must skip widgets outside
    // the page and end when it comes back to it.
    for (QWidget* w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(page) &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
}
} // namespace

AlarmDialogTabs::AlarmDialogTabs(AlarmActions& actions, const DateTime& date, Alarm& record, bool isNew,
                                 int occursType, const QColor& dialogColor, const QString& mediaFolder,
                                 QWidget* parent)
    : QTabWidget(parent), m_period(new RecurrencePage(date, record, isNew, occursType, dialogColor, this)),
      m_sound(new SoundPage(actions, record, dialogColor, mediaFolder, this)),
      m_actions(new ActionsPage(actions, record, dialogColor, this))
{
    setObjectName(QStringLiteral("tabs"));
    addTab(m_period, QStringLiteral("Period"));
    addTab(m_sound, QStringLiteral("Sound"));
    addTab(m_actions, QStringLiteral("Actions"));
    setCurrentIndex(0);
    // The page that comes up takes the keyboard focus on its first control.
    connect(this, &QTabWidget::tabBarClicked, this, [this](int index) {
        // A click beside the tabs gives index -1, for which widget() is null.
        if (QWidget* page = widget(index); page && index != currentIndex()) {
            setCurrentIndex(index);
            FocusFirstControl(page);
        }
    });
}

std::array<AlarmPage*, 3> AlarmDialogTabs::Pages() const
{
    return {m_period, m_sound, m_actions};
}

void AlarmDialogTabs::SetOccursType(int type)
{
    m_period->SetOccursType(type);
}

void AlarmDialogTabs::SetDialogDate(const DateTime& date)
{
    m_period->SetDialogDate(date);
}

void AlarmDialogTabs::SetPlaySound(bool on)
{
    m_sound->SetPlaySound(on);
}
