// SPDX-License-Identifier: GPL-3.0-or-later
// modal_script.h - plays the user at the modal windows and menus a widget opens in its own loops.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>

// Each step acts on the next modal window (or pop-up menu) of its type, in order. A window that
// no step expects is closed with reject() and noted in `seen` as "unexpected: <title>", so a test
// never hangs on one. Message boxes are noted by their text, others by their window title.
class ModalScript
{
public:
    ModalScript()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }

    template <class T> ModalScript& Then(std::function<void(T*)> act)
    {
        m_steps.push_back([act](QWidget* window) {
            T* typed = qobject_cast<T*>(window);
            if (typed)
                act(typed);
            return typed != nullptr;
        });
        return *this;
    }
    // The next message box is answered with the button.
    ModalScript& Answer(QMessageBox::StandardButton button)
    {
        return Then<QMessageBox>([button](QMessageBox* box) { box->button(button)->click(); });
    }
    // The next pop-up menu chooses the action with the text.
    ModalScript& Choose(const QString& text)
    {
        return Then<QMenu>([text](QMenu* menu) {
            for (QAction* action : menu->actions())
                if (action->text() == text)
                    menu->setActiveAction(action);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu, &enter);
        });
    }

    bool Done() const { return m_steps.empty(); }
    QStringList seen;

private:
    void Poll()
    {
        QWidget* window = QApplication::activePopupWidget();
        if (!window)
            window = QApplication::activeModalWidget();
        if (!window || window == m_last || !window->isVisible())
            return;
        m_last = window;
        auto* box = qobject_cast<QMessageBox*>(window);
        const QString note = box ? box->text() : window->windowTitle();
        if (!m_steps.empty() && m_steps.front()(window)) {
            m_steps.pop_front();
            seen << note;
        } else if (auto* dialog = qobject_cast<QDialog*>(window)) {
            seen << QStringLiteral("unexpected: ") + note;
            dialog->reject();
        } else {
            seen << QStringLiteral("unexpected: ") + note;
            window->close();
        }
    }

    QTimer m_timer;
    std::deque<std::function<bool(QWidget*)>> m_steps;
    QPointer<QWidget> m_last;
};
