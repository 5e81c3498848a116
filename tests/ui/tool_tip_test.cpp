// SPDX-License-Identifier: GPL-3.0-or-later
// The clock face's tooltip: plain text for the owner's whole area, at most 300 pixels wide.
#include "ui/controls/tool_tip.h"

#include <QApplication>
#include <QHelpEvent>
#include <gtest/gtest.h>

// Sends the owner the help event that Qt delivers when the mouse rests on a widget, so no hover
// delay is involved. The tip has to catch the event on its owner's behalf.
TEST(QFToolTip, ShowsItsPlainTextWhenTheOwnerAsksAndGoesWithRemove)
{
    QWidget owner;
    owner.resize(200, 200);
    ToolTip tip;
    tip.Create(&owner);
    QHelpEvent ask(QEvent::ToolTip, QPoint(50, 50), QPoint(50, 50));

    QApplication::sendEvent(&owner, &ask);
    EXPECT_FALSE(tip.isVisible()) << "no text, no tip";

    // The ampersand must stay in the text as it is, and the repeated phrase makes the line too
    // long for the widest tip.
    const QString text =
        QStringLiteral("Wake &up: ") + QStringLiteral("the alarm at nine rings now ").repeated(4);
    tip.SetText(text);
    QApplication::sendEvent(&owner, &ask);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.text(), text);
    EXPECT_EQ(tip.textFormat(), Qt::PlainText);
    EXPECT_LE(tip.width(), ToolTip::kMaxWidth);
    // More than two line heights means at least a third line.
    EXPECT_GT(tip.height(), 2 * tip.fontMetrics().height()) << "long texts wrap";

    tip.RemoveText();
    EXPECT_FALSE(tip.isVisible());
    // After RemoveText() the same request must show nothing, as before the first text.
    QApplication::sendEvent(&owner, &ask);
    EXPECT_FALSE(tip.isVisible());
}

// A tip on screen takes the size of its new text at once, larger or smaller.
TEST(QFToolTip, ShownTipResizesToANewText)
{
    QWidget owner;
    owner.resize(200, 200);
    ToolTip tip;
    tip.Create(&owner);
    tip.SetText(QStringLiteral("09:00 Once\n Tea"));
    QHelpEvent ask(QEvent::ToolTip, QPoint(50, 50), QPoint(50, 50));
    QApplication::sendEvent(&owner, &ask);
    ASSERT_TRUE(tip.isVisible());
    // Kept to check that the tip returns to exactly this size at the end.
    const QSize small = tip.size();

    const QString longText =
        QStringLiteral("10:06 Weekly*2\n ") + QStringLiteral("take the bins out ").repeated(6);
    tip.SetText(longText);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_GT(tip.width(), small.width());
    EXPECT_LE(tip.width(), ToolTip::kMaxWidth);
    EXPECT_GT(tip.height(), small.height());
    const QSize resized = tip.size();
    // Hidden and asked for again, the tip must come out as large as the resize on screen made it.
    tip.hide();
    QApplication::sendEvent(&owner, &ask);
    EXPECT_EQ(tip.size(), resized) << "the size the tip has when it shows with that text";

    tip.SetText(QStringLiteral("09:00 Once\n Tea"));
    EXPECT_EQ(tip.size(), small);
}
