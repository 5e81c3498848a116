// dialog_test_helpers.h - controls by name, the user's choices in lists, answering modal windows,
// and an alarm record as bytes for exact comparison.
#pragma once

#include "model/alarm_archive.h"
#include "model/msg.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

template <class T>
T* Child(const QWidget& parent, const char* name)
{
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// The user picks an entry of a list.
inline void Choose(QComboBox* list, int index)
{
    list->setCurrentIndex(index);
    emit list->activated(index);
}

// Every stored field of a record, for "exactly as it was".
inline std::vector<uint8_t> RecordBytes(const CMsg& msg)
{
    MemorySink sink;
    CArchiveWriter out(sink);
    WriteMsg(out, msg, 5);
    out.Flush();
    return sink.Bytes();
}

// Acts once on the next modal window of type T. Windows of type T still there after ten seconds
// are rejected, so that a test whose window never comes fails instead of hanging.
template <class T>
class WhenModal
{
public:
    explicit WhenModal(std::function<void(T&)> act) : m_act(std::move(act))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    bool Acted() const { return m_acted; }

private:
    void Poll()
    {
        if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
            m_timer.stop();
            m_acted = true;
            m_act(*window);
        } else if (++m_polls > 500) {
            m_timer.stop();
            for (QWidget* candidate : QApplication::topLevelWidgets())
                if (auto* stuck = qobject_cast<T*>(candidate))
                    static_cast<QDialog*>(stuck)->reject();
        }
    }

    std::function<void(T&)> m_act;
    QTimer m_timer;
    int m_polls = 0;
    bool m_acted = false;
};
