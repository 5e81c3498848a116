// SPDX-License-Identifier: GPL-3.0-or-later
// skin.h - the skin on screen: pictures, cursors, the window outline and the pseudo-transparency.
#pragma once

#include "core/skin/skin_file.h"
#include "core/skin/skin_settings.h"

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QTimer>

#include <array>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class BusyState;
class Settings;
class SkinElement;
class QPainter;
class QWidget;

// The main window owns the one skin and hands it to its elements and dialogs. The skin reads the
// current skin's name, folder and supported version from the settings it is made with.
class Skin
{
public:
    using Warner = std::function<void(const std::string&)>;

    explicit Skin(Settings& options);
    ~Skin();
    Skin(const Skin&) = delete;
    Skin& operator=(const Skin&) = delete;

    // Starts reading the pictures that the current skin names on a thread of their own, while the
    // window is being built; the next LoadSkin takes them from there when it wants the same files.
    void ReadPicturesAhead();

    // Reads section "Geometry" of the current skin (with the version check), the pictures,
    // the cursors, the dialog color and, with transparency, the alpha region.
    // A refusal shown in a message box holds busy while the box is open.
    void LoadSkin(QWidget* messageParent, BusyState& busy);
    // How a refused skin is told to the user; a message box unless replaced (tests).
    void SetWarner(Warner warner) { m_warner = std::move(warner); }

    // A file the skin cannot give is replaced by the built-in picture, without a message.
    // Released pictures stay released: they are read when next drawn or asked for.
    void LoadPictures();
    // Lets go of the pictures while the window is hidden: they are the largest part of its memory,
    // and reading them again takes about a millisecond when they are next drawn or asked for.
    void ReleasePictures();
    bool HoldsPictures() const { return !m_picturesReleased; }
    // Pictures are held on for a while after they were last drawn or asked for, and then let go
    // of as above: a window shown all day draws from them at its first paint and while it is
    // used, and its second hand does not need them. Tests shorten the while.
    static constexpr int kPictureHoldMs = 2000;
    void SetPictureHold(int milliseconds) { m_pictureHold.setInterval(milliseconds); }
    void LoadCursors();
    void LoadAlphaRegion();

    // The current skin's geometry file, which every element reads its values from.
    SkinFile& File() { return m_file; }

    // The skin-wide values of section "Geometry" as last loaded.
    const SkinSettings& Values() const { return m_values; }
    // Whether the skin's colors carry an alpha value first ("UsedAlpfa").
    bool UsedAlpha() const { return m_values.usedAlpha == 1; }

    // The background keeps its own pixel format; the controls picture is premultiplied ARGB.
    const QImage& Background() const { return HeldPictures().first.image; }
    const QImage& Controls() const { return HeldPictures().second.image; }
    // Draw a piece of the background or controls picture, given in the pictures' own pixels,
    // into a rectangle of the painter's logical coordinates. On a device whose pixel ratio is
    // above 1, a picture the skin carries at twice the size beside the named one ("BkBmp@2x.bmp"
    // beside "BkBmp.bmp") is used for it; it is read at its first use. Without one, the picture
    // is scaled up.
    void DrawBackground(QPainter& painter, const QRectF& target, const QRect& source) const;
    void DrawControls(QPainter& painter, const QRectF& target, const QRect& source) const;
    const QCursor& Cursor(CursorRole role) const { return m_cursors[static_cast<std::size_t>(role)]; }
    // The color dialogs fill with ("BkDialogsColor"); RGB 227, 235, 253 until a skin sets one.
    // Dialogs hold it by reference and follow a skin change.
    const QColor& DialogColor() const { return m_dialogColor; }
    // The keyboard focus ring of the skinned controls: the skin's "FocusColor", or else a strong
    // shade of the dialog color's hue that stands out on the skin.
    QColor FocusColor() const;
    // Shows the role's cursor over the widget (nothing without a widget).
    void ShowCursor(CursorRole role, QWidget* widget) const;

    // The outline: the union of the listed element regions, the main window's first.
    void ClearRegionList() { m_regionList.clear(); }
    void AddToRegionList(const SkinElement* element);
    QRegion BuildWindowRegion() const;
    void SetWindowShape(QWidget* mainWindow) const;

    int HasTransparency() const { return m_values.hasTransparency; }
    const std::optional<QRegion>& AlphaRegion() const { return m_alphaRegion; }
    // The whole desktop as last captured, and the screen position of its top-left pixel.
    const QPixmap& DesktopSnapshot() const { return m_desktop; }
    void CaptureDesktop(const QWidget* mainWindow);
    // With transparency: takes the main window off the screen, captures what lies behind, puts it back.
    // Holds busy meanwhile, unless something else already does.
    void RefreshDesktopSnapshot(QWidget* mainWindow, BusyState& busy);
    // The main window's own picture within `region`: the desktop behind it (transparency 1 only),
    // then the background picture, then the editing grid when asked for (while the layout is
    // being edited).
    void PaintMainWindow(QPainter& painter, const QWidget* mainWindow, const QRegion& region, int width,
                         int height, bool grid) const;
    // After the main window moved: repaints the part that shows the desktop.
    void InvalidateAlphaRegion(QWidget* mainWindow) const;

private:
    Settings& m_options;
    SkinFile m_file{m_options};
    SkinSettings m_values;
    // A picture of the skin and its twice-size companion, looked for once it is first needed.
    struct Picture
    {
        QImage image;
        std::string folder, file; // the skin's folder and file name; no name for the built-in picture
        mutable std::optional<QImage> doubled;
    };
    // Reads a picture of the skin, or the built-in one where it has none; safe on any thread.
    static Picture ReadPicture(const std::string& folder, const std::string& file, const QString& builtIn);
    // The picture, read on one of Qt's pooled threads. There Qt converts a large picture's pixels
    // on that thread alone, where it would otherwise start pooled threads to share the work: at the
    // start, beside the window being built, those only add threads to a busy processor.
    static std::future<Picture> ReadPictureOnPool(const std::string& folder, const std::string& file,
                                                  const QString& builtIn);
    // The background and the controls picture, read one after the other.
    static std::pair<Picture, Picture> ReadPictures(const std::string& folder, const std::string& background,
                                                    const std::string& controls);
    void DrawPiece(QPainter& painter, const QRectF& target, const Picture& picture,
                   const QRect& source) const;
    // The background and the controls picture, read again first when they were released.
    std::pair<const Picture&, const Picture&> HeldPictures() const;
    mutable Picture m_backgroundPicture;
    mutable Picture m_controlsPicture;
    mutable bool m_picturesReleased = false;
    mutable QTimer m_pictureHold;
    // Pictures being read ahead, each on a thread of its own, and the folder and file names they
    // were asked for by. Dropped before they are read, they are let go once they are.
    struct PicturesAhead
    {
        std::string folder, background, controls;
        std::future<Picture> backgroundPicture, controlsPicture;
    };
    std::optional<PicturesAhead> m_ahead;
    std::array<QCursor, kCursorRoleCount> m_cursors;
    QColor m_dialogColor{227, 235, 253};
    std::optional<QRegion> m_alphaRegion;
    std::vector<const SkinElement*> m_regionList;
    QPixmap m_desktop;
    QPoint m_desktopOrigin;
    Warner m_warner;
};
