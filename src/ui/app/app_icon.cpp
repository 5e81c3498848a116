// SPDX-License-Identifier: GPL-3.0-or-later
// app_icon.cpp - gathers the icon's sizes from the resources, and reads them when first drawn.
#include "ui/app/app_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QImageReader>
#include <QPixmap>

#include <optional>

namespace {
constexpr char kIconFolder[] = ":/icons";

// The icon's sizes as its files name them ("chimewarden-64.png"), read only once one of them is
// drawn or asked for: a program started hidden, with no tray to show it in, keeps no pictures of
// it. Everything but the list of sizes comes from the icon of the pictures read.
class PngIconEngine : public QIconEngine
{
public:
    PngIconEngine() : m_names(PngNames())
    {
        for (const QString& name : m_names) {
            const int side = name.section(QLatin1Char('-'), -1).chopped(4).toInt();
            if (side > 0)
                m_sizes.append(QSize(side, side));
        }
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        // The pictures are added as plain ones: the other modes and states are made from them.
        return mode == QIcon::Normal && state == QIcon::Off ? m_sizes : QList<QSize>();
    }
    bool isNull() override { return m_sizes.isEmpty(); }
    QIconEngine* clone() const override { return new PngIconEngine(*this); }

private:
    static QStringList PngNames()
    {
        QStringList names;
        for (const QString& name : QDir(QString::fromLatin1(kIconFolder)).entryList(QDir::Files))
            if (name.endsWith(QStringLiteral(".png"))) // a name filter would build a pattern
                names.append(name);
        return names;
    }

    const QIcon& Icon()
    {
        if (!m_icon) {
            QIcon icon;
            const QDir dir(QString::fromLatin1(kIconFolder));
            for (const QString& name : m_names) {
                // Read as what they are: a reader left to guess loads every picture plugin to ask it.
                QImageReader reader(dir.filePath(name), "png");
                reader.setAutoDetectImageFormat(false);
                const QImage image = reader.read();
                if (!image.isNull())
                    icon.addPixmap(QPixmap::fromImage(image));
            }
            m_icon = icon;
        }
        return *m_icon;
    }

    QStringList m_names; // listed once, read when first drawn
    QList<QSize> m_sizes;
    std::optional<QIcon> m_icon;
};
} // namespace

QIcon AppIcon()
{
    static const QIcon icon(new PngIconEngine);
    return icon;
}
