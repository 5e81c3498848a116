// SPDX-License-Identifier: GPL-3.0-or-later
// alarm_message_dialog.cpp - the alarm message window: the alarm's time and text, Stop, snooze and Edit.
#include "ui/firing/alarm_message_dialog.h"

#include "core/firing/firing_windows.h"
#include "core/model/alarm.h"
#include "core/model/snooze_choices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Shows a ringing alarm's time and text and turns the way the window is left into a MessageChoice.
// Each button, and reject(), passes its choice through closeWith() to done(), so exec() returns it
// as an integer for choiceOf() to convert back. The snooze takes another path: OnSnoozeChosen()
// writes it to the record at once, so it stays whichever way the window closes. The message is
// kept apart in m_text, from which SetNotes() rebuilds the shown text.
QString HeadingFor(const Alarm& record)
{
    return QString::asprintf("ALARM MESSAGE AT %02d:%02d", record.time.hour, record.time.minute);
}

QString MessageFor(const Alarm& record)
{
    if (record.text.empty())
        return QStringLiteral("No message.");
    return QString::fromStdString(record.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The text area's height: the message's lines as wrapped in the area's width, at least three and at
// most a screenful; a longer message scrolls.
int TextAreaHeight(const QPlainTextEdit& area, const QString& text, int width)
{
    const QFontMetrics metrics(area.font());
    // Frame and document margin count on both sides, and half a line is added as slack. With a
    // frame of 1, a document margin of 4 and a line spacing of 20 this gives 2 * 5 + 10 = 20.
    const int margins = 2 * (area.frameWidth() + static_cast<int>(area.document()->documentMargin())) +
                        metrics.lineSpacing() / 2;
    // The huge rectangle height leaves the width as the only limit, so the result is the full
    // wrapped height.
    const int textHeight =
        metrics.boundingRect(QRect(0, 0, width - margins, 1 << 20), Qt::TextWordWrap, text).height();
    // The limits apply to the text alone and the margins come on top: at a line spacing of 20 and
    // margins of 20, one line gives 60 + 20 = 80 and thirty lines give 320 + 20 = 340.
    return std::clamp(textHeight, 3 * metrics.lineSpacing(), 16 * metrics.lineSpacing()) + margins;
}

QPushButton* Button(const QString& text, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}
} // namespace

// The record is held by reference and written to while the window is open, so it must outlive the
// dialog.
AlarmMessageDialog::AlarmMessageDialog(Alarm& record, const QColor& dialogColor, QWidget* parent)
    : SkinColoredDialog(dialogColor, parent,
                        Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_record(record), m_text(MessageFor(record))
{
    setWindowTitle(QStringLiteral("Chime Warden: Alarm Message"));
    setModal(true);

    m_heading = new QLabel(HeadingFor(record), this);
    m_heading->setObjectName(QStringLiteral("heading"));
    m_heading->setAlignment(Qt::AlignCenter);
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    m_heading->setFont(headingFont);
    auto* edit = Button(QStringLiteral("Edit"), QStringLiteral("editButton"), this);
    // Keeps Enter on the default button, Stop, even when Edit has the focus.
    edit->setAutoDefault(false);
    m_message = new QPlainTextEdit(MessageFor(record), this);
    m_message->setObjectName(QStringLiteral("messageText"));
    m_message->setReadOnly(true);
    m_message->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_message->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // lines wrap at the width
    QFont messageFont = m_message->font();
    messageFont.setPointSizeF(messageFont.pointSizeF() * 1.15);
    m_message->setFont(messageFont);
    // As tall as the message needs: a short one leaves no empty box; the area grows with the window.
    constexpr int kTextWidth = 340;
    // Measured after setFont(), because the height is computed from the area's current font. It is
    // set once: notes added later do not raise it but scroll.
    m_message->setMinimumSize(kTextWidth, TextAreaHeight(*m_message, m_message->toPlainText(), kTextWidth));
    // With the vertical size hint ignored, the minimum height above decides how small the area may
    // get, and the layout's stretch gives it the spare height.
    m_message->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    auto* snoozeLabel = new QLabel(QStringLiteral("Snooze:"), this);
    snoozeLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_snooze = new QComboBox(this);
    m_snooze->setObjectName(QStringLiteral("snoozeList"));
    snoozeLabel->setBuddy(m_snooze);
    m_stop = Button(QStringLiteral("Stop"), QStringLiteral("stopButton"), this);
    m_stop->setDefault(true);
    m_continue = Button(QStringLiteral("Continue"), QStringLiteral("continueButton"), this);
    // Continue comes and goes; the buttons before it keep their places.
    QSizePolicy keepPlace = m_continue->sizePolicy();
    // A hidden widget normally gives up its space in the layout, which would make Stop and the
    // snooze list shift whenever Continue appears.
    keepPlace.setRetainSizeWhenHidden(true);
    m_continue->setSizePolicy(keepPlace);

    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(m_heading, 2);
    top->addStretch(1);
    top->addWidget(edit);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(snoozeLabel);
    bottom->addWidget(m_snooze, 1);
    bottom->addSpacing(8);
    bottom->addWidget(m_stop, 1);
    bottom->addSpacing(8);
    bottom->addWidget(m_continue, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_message, 1);
    layout->addLayout(bottom);

    for (int i = 0; i < SnoozeChoices::GetCount(); ++i)
        m_snooze->addItem(QString::fromStdString(SnoozeChoices::Label(i)));
    const int chosen = SnoozeChoices::IndexOf(record.snoozeMinutes);
    m_snooze->setCurrentIndex(chosen);
    // The first entry, index 0, counts as no snooze, so Continue is offered from index 1 on.
    m_continue->setVisible(chosen > 0);
    m_stop->setFocus();

    // activated reports user choices only, so preselecting the entry above leaves the record's
    // snooze minutes untouched.
    connect(m_snooze, &QComboBox::activated, this, &AlarmMessageDialog::OnSnoozeChosen);
    connect(m_stop, &QPushButton::clicked, this, [this] { closeWith(MessageChoice::Stop); });
    connect(m_continue, &QPushButton::clicked, this, [this] { closeWith(MessageChoice::Continue); });
    connect(edit, &QPushButton::clicked, this, [this] { closeWith(MessageChoice::Edit); });
}

void AlarmMessageDialog::reject()
{
    // Ends with Closed instead of the base dialog's own rejected result, which choiceOf() would
    // convert without knowing the difference.
    closeWith(MessageChoice::Closed);
}

QString AlarmMessageDialog::Heading() const
{
    return m_heading->text();
}

// Includes any notes that SetNotes() has put below the alarm's text.
QString AlarmMessageDialog::Message() const
{
    return m_message->toPlainText();
}

void AlarmMessageDialog::SetNotes(const std::vector<std::string>& notes)
{
    // Starts from the stored message each time, so a repeated call replaces the earlier notes
    // instead of piling them up, and an empty list restores the plain message. "Tea" with one note
    // becomes "Tea", a blank line and the note.
    QString text = m_text;
    for (const std::string& note : notes)
        text += QStringLiteral("\n\n") + QString::fromStdString(note);
    m_message->setPlainText(text);
}

void AlarmMessageDialog::OnSnoozeChosen(int index)
{
    m_record.snoozeMinutes = index >= 0 ? SnoozeChoices::Minutes(index) : 0;
    // Made visible before the focus moves to it. As an auto-default button, a focused Continue
    // takes Enter over from Stop; going back to index 0 hides it and returns the focus to Stop.
    m_continue->setVisible(index > 0);
    (index > 0 ? m_continue : m_stop)->setFocus();
}
