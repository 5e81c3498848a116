// SPDX-License-Identifier: GPL-3.0-or-later
// cursor_file.cpp - cursor directory, PNG or DIB pictures with AND masks, hot spots.
#include "ui/skin/cursor_file.h"

#include <QFile>
#include <QPixmap>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
// Turns the bytes of a cursor file into one ARGB picture and its hot spot. DecodeCursorFile checks
// the directory, picks the entry nearest 32 by 32, and decodes it as PNG or through DecodeDib,
// depending on its first bytes. Reads go through Bytes, whose Has must approve a range before the
// unchecked getters touch it. Failures come back as an empty optional, and LoadCursorFile adds the
// file reading and the conversion to a QCursor.
constexpr int kMaxCursorSide = 256;
constexpr int kDirHeader = 6;
constexpr int kEntrySize = 16;

// A little-endian view of the file. It holds a reference, so the byte array must outlive it.
class Bytes
{
public:
    explicit Bytes(const QByteArray& b) : m_b(b) {}
    bool Has(qsizetype at, qsizetype n) const
    {
        // Compares n with what is left after at instead of adding the two, so large values from
        // the file cannot overflow the sum.
        return at >= 0 && n >= 0 && at <= m_b.size() && n <= m_b.size() - at;
    }
    unsigned U8(qsizetype at) const { return static_cast<unsigned char>(m_b[at]); }
    unsigned U16(qsizetype at) const { return U8(at) | U8(at + 1) << 8; }
    std::uint32_t U32(qsizetype at) const { return U16(at) | static_cast<std::uint32_t>(U16(at + 2)) << 16; }
    QByteArray Mid(qsizetype at, qsizetype n) const { return m_b.mid(at, n); }

private:
    const QByteArray& m_b;
};

// One directory entry; offset counts from the start of the file. Width and height serve only to
// choose an entry, since the picture carries its own size.
struct Entry
{
    int width;
    int height;
    QPoint hotSpot;
    qsizetype size;
    qsizetype offset;
};

// A DIB cursor picture: header, palette, color rows and AND-mask rows, both bottom-up.
std::optional<QImage> DecodeDib(const Bytes& b, qsizetype at, qsizetype size)
{
    if (!b.Has(at, 40) || size < 40 || !b.Has(at, size))
        return std::nullopt;
    const std::uint32_t headerSize = b.U32(at);
    // Read as signed, so a height with its top bit set is negative and fails the range check
    // below: top-down pictures are not accepted.
    const auto width = static_cast<std::int32_t>(b.U32(at + 4));
    const auto doubledHeight = static_cast<std::int32_t>(b.U32(at + 8));
    const unsigned bits = b.U16(at + 14);
    const std::uint32_t compression = b.U32(at + 16);
    const std::uint32_t colorsUsed = b.U32(at + 32);
    if (headerSize < 40 || headerSize > static_cast<std::uint32_t>(size) || compression != 0)
        return std::nullopt;
    if (width <= 0 || width > kMaxCursorSide || doubledHeight < 2 || doubledHeight > 2 * kMaxCursorSide)
        return std::nullopt; // the height counts the color rows and the mask rows: 2 at least
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        return std::nullopt;
    // A stored height of 64 means 32 color rows followed by 32 mask rows.
    const int height = doubledHeight / 2;
    // Zero colors used means the full palette for the depth, so 4 bits give 16 entries. Pictures
    // of 24 and 32 bits are read as having no palette.
    const qsizetype paletteCount = bits <= 8 ? (colorsUsed ? colorsUsed : 1u << bits) : 0;
    if (paletteCount > 256)
        return std::nullopt;
    const qsizetype palette = at + headerSize;
    // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, which rounds up to
    // 16 bytes.
    const qsizetype colorStride = ((static_cast<qsizetype>(width) * bits + 31) / 32) * 4;
    const qsizetype maskStride = ((static_cast<qsizetype>(width) + 31) / 32) * 4;
    const qsizetype colors = palette + paletteCount * 4;
    const qsizetype mask = colors + colorStride * height;
    // The color rows must fit inside the picture, but the mask may be cut short; it is then
    // ignored and nothing is masked out.
    const bool hasMask = b.Has(mask, maskStride * height) && mask + maskStride * height <= at + size;
    if (!b.Has(colors, colorStride * height) || mask > at + size)
        return std::nullopt;

    QImage image(width, height, QImage::Format_ARGB32);
    bool anyAlpha = false;
    for (int y = 0; y < height; ++y) {
        const qsizetype row = colors + static_cast<qsizetype>(height - 1 - y) * colorStride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            unsigned r, g, bl, a = 255;
            if (bits == 32 || bits == 24) {
                const qsizetype p = row + static_cast<qsizetype>(x) * (bits / 8);
                bl = b.U8(p), g = b.U8(p + 1), r = b.U8(p + 2);
                if (bits == 32) {
                    a = b.U8(p + 3);
                    // One nonzero fourth byte is enough to trust the alpha channel for the whole
                    // picture and leave the mask unused.
                    anyAlpha = anyAlpha || a != 0;
                }
            } else {
                const qsizetype bit = static_cast<qsizetype>(x) * bits;
                const unsigned byte = b.U8(row + bit / 8);
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 3 starts at bit 12:
                // byte 1, shifted by 0, the low half.
                const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // A short palette may not cover every index the depth allows, and one bad index
                // rejects the picture.
                if (index >= paletteCount)
                    return std::nullopt;
                const qsizetype entry = palette + index * 4;
                bl = b.U8(entry), g = b.U8(entry + 1), r = b.U8(entry + 2);
            }
            out[x] =
                qRgba(static_cast<int>(r), static_cast<int>(g), static_cast<int>(bl), static_cast<int>(a));
        }
    }
    // Without an alpha channel the AND mask says what is transparent. A masked pixel with a
    // color would invert the screen, which a cursor picture cannot do: it shows black instead.
    if (bits != 32 || !anyAlpha) {
        for (int y = 0; y < height; ++y) {
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            const qsizetype row = mask + static_cast<qsizetype>(height - 1 - y) * maskStride;
            for (int x = 0; x < width; ++x) {
                // Mask bits also run from the highest down: x = 10 is in byte 1, shifted by 5.
                const bool transparent = hasMask && (b.U8(row + x / 8) >> (7 - x % 8) & 1u);
                const bool inverts = transparent && (out[x] & 0xFFFFFFu) != 0;
                // Mask 1 over black gives a clear pixel, mask 1 over white an opaque black one,
                // and mask 0 keeps the color and makes it opaque.
                out[x] = transparent ? (inverts ? qRgba(0, 0, 0, 255) : 0u) : (out[x] | 0xFF000000u);
            }
        }
    }
    return image;
}

// 32 by 32 scores 0, while 16 by 16 and 48 by 48 both score 32. The caller compares with a strict
// less-than, so the earlier entry wins a tie.
int Distance(const Entry& e)
{
    return std::abs(e.width - 32) + std::abs(e.height - 32);
}
} // namespace

std::optional<CursorImage> DecodeCursorFile(const QByteArray& bytes)
{
    const Bytes b(bytes);
    // The second word is the file type: 2 marks cursors, where 1 would be icons.
    if (!b.Has(0, kDirHeader) || b.U16(0) != 0 || b.U16(2) != 2)
        return std::nullopt;
    const unsigned count = b.U16(4);
    if (count == 0 || !b.Has(kDirHeader, static_cast<qsizetype>(count) * kEntrySize))
        return std::nullopt;
    std::optional<Entry> best;
    for (unsigned i = 0; i < count; ++i) {
        const qsizetype at = kDirHeader + static_cast<qsizetype>(i) * kEntrySize;
        // Sides are stored in one byte each, so 0 stands for 256.
        const Entry e{b.U8(at) ? static_cast<int>(b.U8(at)) : 256,
                      b.U8(at + 1) ? static_cast<int>(b.U8(at + 1)) : 256,
                      QPoint(static_cast<int>(b.U16(at + 4)), static_cast<int>(b.U16(at + 6))),
                      static_cast<qsizetype>(b.U32(at + 8)), static_cast<qsizetype>(b.U32(at + 12))};
        if (!best || Distance(e) < Distance(*best))
            best = e;
    }
    // Only the chosen entry is checked and decoded. If it fails, no other entry is tried.
    if (!b.Has(best->offset, best->size))
        return std::nullopt;

    std::optional<QImage> image;
    static const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.mid(best->offset, 8) == pngSignature) {
        QImage png = QImage::fromData(b.Mid(best->offset, best->size), "PNG");
        // The PNG's real size is checked, as it need not match the directory's.
        if (!png.isNull() && png.width() <= kMaxCursorSide && png.height() <= kMaxCursorSide)
            image = png.convertToFormat(QImage::Format_ARGB32);
    } else {
        image = DecodeDib(b, best->offset, best->size);
    }
    if (!image)
        return std::nullopt;
    // Keeps the hot spot inside the picture: x = 40 in a picture 32 wide becomes 31.
    const QPoint hot(std::min(best->hotSpot.x(), image->width() - 1),
                     std::min(best->hotSpot.y(), image->height() - 1));
    return CursorImage{*image, hot};
}

std::optional<QCursor> LoadCursorFile(const QString& path)
{
    QFile file(path);
    // The 4 MiB limit is tested before anything is read into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4 * 1024 * 1024)
        return std::nullopt;
    const auto decoded = DecodeCursorFile(file.readAll());
    if (!decoded)
        return std::nullopt;
    // QPixmap and QCursor need a running QGuiApplication; DecodeCursorFile works on QImage alone
    // and does not.
    return QCursor(QPixmap::fromImage(decoded->image), decoded->hotSpot.x(), decoded->hotSpot.y());
}
