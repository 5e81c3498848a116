// SPDX-License-Identifier: GPL-3.0-or-later
// zodiac_symbol_test.cpp - the zodiac symbols: each drawn, within its box, and unlike the others.
#include "ui/clockface/zodiac_symbol.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {
// The symbol drawn in black in a 30-pixel box, at (10, 10) of a white 50-pixel picture.
QImage Drawn(int symbol)
{
    QImage picture(50, 50, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    DrawZodiacSymbol(painter, QRectF(10, 10, 30, 30), symbol, Qt::black);
    return picture;
}
} // namespace

TEST(ZodiacSymbol, EachIsDrawnInsideItsBoxAndUnlikeTheOthers)
{
    std::vector<QImage> drawn;
    for (int symbol = 0; symbol < 12; ++symbol) {
        SCOPED_TRACE(symbol);
        const QImage picture = Drawn(symbol);
        QRect inked;
        int dark = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (qGray(picture.pixel(x, y)) < 128)
                    inked |= QRect(x, y, 1, 1), ++dark;
        // Strokes of 3 pixels whose middles keep to the box: within 2 pixels of it.
        EXPECT_TRUE(QRect(8, 8, 34, 34).contains(inked))
            << inked.x() << "," << inked.y() << " " << inked.width() << "x" << inked.height();
        EXPECT_GE(std::max(inked.width(), inked.height()), 24) << "drawn at the box's size";
        EXPECT_GE(std::min(inked.width(), inked.height()), 15);
        EXPECT_GT(dark, 60);
        for (const QImage& other : drawn)
            EXPECT_NE(picture, other);
        drawn.push_back(picture);
    }
    EXPECT_TRUE(ZodiacSymbolStrokes(-1).isEmpty());
    EXPECT_TRUE(ZodiacSymbolStrokes(12).isEmpty());
}
