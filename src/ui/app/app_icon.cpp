// SPDX-License-Identifier: GPL-3.0-or-later
// app_icon.cpp - gathers the icon's sizes from the resources, and reads them when drawn.
#include "ui/app/app_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {
constexpr char kIconFolder[] = ":/icons";

// The icon's sizes as its files name them ("chimewarden-64.png"), read only once one of them is
// drawn or asked for: a program started hidden, with no tray to show it in, keeps no pictures of
// it. The small pictures (the tray's, the menus') are kept once read; a larger one is read for each
// use, as the window manager takes the icon once for each window: held all day it would weigh
// more than all the small ones together. The small pictures' other sizes and modes come from an
// icon of them.
class PngIconEngine : public QIconEngine
{
public:
    PngIconEngine()
    {
        for (const QString& name : QDir(QString::fromLatin1(kIconFolder)).entryList(QDir::Files)) {
            if (!name.endsWith(QStringLiteral(".png"))) // a name filter would build a pattern
                continue;
            const int side = name.section(QLatin1Char('-'), -1).chopped(4).toInt();
            if (side > 0)
                m_files.push_back({side, name});
        }
        std::sort(m_files.begin(), m_files.end(),
                  [](const File& a, const File& b) { return a.side < b.side; });
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        if (const File* large = Large(rect.size(), ratio, mode)) {
            const QPixmap picture = Fitted(*large, rect.size(), ratio);
            QRect place(QPoint(), picture.deviceIndependentSize().toSize());
            place.moveCenter(rect.center());
            painter->drawPixmap(place, picture);
            return;
        }
        Kept().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (const File* large = Large(size, 1.0, mode))
            return Fit(QSize(large->side, large->side), size);
        return Kept().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        if (const File* large = Large(size, scale, mode))
            return Fitted(*large, size, scale);
        return Kept().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        // The pictures are added as plain ones: the other modes and states are made from them.
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off)
            for (const File& file : m_files)
                sizes.append(QSize(file.side, file.side));
        return sizes;
    }
    bool isNull() override { return m_files.empty(); }
    QIconEngine* clone() const override { return new PngIconEngine(*this); }

private:
    static constexpr int kKeptSide = 64;
    struct File
    {
        int side;
        QString name;
    };

    static QPixmap Read(const QString& name)
    {
        // Read as what it is: a reader left to guess loads every picture plugin to ask it.
        QImageReader reader(QDir(QString::fromLatin1(kIconFolder)).filePath(name), "png");
        reader.setAutoDetectImageFormat(false);
        return QPixmap::fromImage(reader.read());
    }

    // The larger picture that fits a size best (the smallest at least as large, else the largest),
    // when the kept small pictures fall short of it. Only plain pictures come from a larger one:
    // the other modes, made by the style, are rare at those sizes and come from the kept ones.
    const File* Large(const QSize& size, qreal scale, QIcon::Mode mode) const
    {
        const int wanted = static_cast<int>(std::ceil(std::max(size.width(), size.height()) * scale));
        if (mode != QIcon::Normal || wanted <= kKeptSide || m_files.empty())
            return nullptr;
        const auto fits = std::find_if(m_files.begin(), m_files.end(),
                                       [wanted](const File& file) { return file.side >= wanted; });
        const File& file = fits != m_files.end() ? *fits : m_files.back();
        return file.side > kKeptSide ? &file : nullptr;
    }

    // A picture's size brought within a size, its shape kept; never enlarged.
    static QSize Fit(const QSize& picture, const QSize& within)
    {
        return picture.width() > within.width() || picture.height() > within.height()
                   ? picture.scaled(within, Qt::KeepAspectRatio)
                   : picture;
    }

    // A larger picture read now and brought within the size in the screen's pixels. It is made
    // here rather than by an icon of it, whose pixmaps would be kept in the application's pixmap
    // cache under the key of a picture never asked for again.
    static QPixmap Fitted(const File& file, const QSize& size, qreal scale)
    {
        QPixmap picture = Read(file.name);
        const QSize fitted = Fit(picture.size(), (QSizeF(size) * scale).toSize());
        if (!picture.isNull() && fitted != picture.size())
            picture = picture.scaled(fitted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture.setDevicePixelRatio(scale);
        return picture;
    }

    // The small pictures, read at the first use and kept.
    const QIcon& Kept()
    {
        if (!m_kept) {
            QIcon icon;
            for (const File& file : m_files)
                if (file.side <= kKeptSide)
                    if (const QPixmap picture = Read(file.name); !picture.isNull())
                        icon.addPixmap(picture);
            m_kept = icon;
        }
        return *m_kept;
    }

    std::vector<File> m_files; // by side, listed once
    std::optional<QIcon> m_kept;
};
} // namespace

QIcon AppIcon()
{
    static const QIcon icon(new PngIconEngine);
    return icon;
}
