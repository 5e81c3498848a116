// SPDX-License-Identifier: GPL-3.0-or-later
// skin.cpp - loading the skin's pictures and cursors, the outline, the desktop behind the window.
#include "ui/skin/skin.h"

#include "core/firing/busy_flag.h"
#include "core/settings/settings.h"
#include "core/skin/element_geometry.h"
#include "ui/skin/bitmap_file.h"
#include "ui/skin/cursor_file.h"
#include "ui/skin/region_paint.h"
#include "ui/skin/skin_element.h"
#include "ui/skin/skin_region.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QThreadPool>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <utility>

namespace {
// These two paths, like the cursor paths below, open only once InitBuiltInResources has registered
// the resources; the Skin constructor does that before anything is loaded.
const QString kBuiltInBackground = QStringLiteral(":/skin/BkBmp.png");
const QString kBuiltInControls = QStringLiteral(":/skin/Controls.png");

QString BuiltInCursorPath(CursorRole role)
{
    return QStringLiteral(":/cursors/%1.cur").arg(QLatin1String(CursorKey(role)));
}

// What shows when even the built-in cursor file is missing.
Qt::CursorShape StandardShape(CursorRole role)
{
    switch (role) {
    case CursorRole::MainConstructor:
    case CursorRole::Scale:
        return Qt::CrossCursor;
    case CursorRole::MoveMain:
    case CursorRole::ElemConstructor:
        return Qt::SizeAllCursor;
    case CursorRole::Button:
        return Qt::PointingHandCursor;
    case CursorRole::MoveTimer:
        return Qt::ClosedHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

// The busy flag for an operation that may already run inside another busy one.
class BusyIfIdle
{
public:
    explicit BusyIfIdle(BusyState& busy)
    {
        // Inside an operation that already holds the flag, m_scope stays empty, so the end of this
        // object leaves the outer operation's flag as it was.
        if (!busy.Busy())
            m_scope.emplace(busy);
    }

private:
    std::optional<BusyScope> m_scope;
};

// The skin's picture, or none when the file is missing, unreadable or outside the skin's folder.
QImage SkinPicture(const std::string& skinFolder, const std::string& fileName)
{
    if (const auto path = SkinFilePath(skinFolder, fileName))
        return LoadSkinPicture(QString::fromStdString(*path));
    return {};
}

// The skin's picture with its file name; the built-in one, without a name, when the skin cannot
// give it.
std::pair<QImage, std::string> SkinOrBuiltInPicture(const std::string& skinFolder,
                                                    const std::string& fileName, const QString& builtIn)
{
    QImage picture = SkinPicture(skinFolder, fileName);
    if (!picture.isNull())
        return {picture, fileName};
    // The empty name is a mark that travels with the picture: DrawPiece sees it and looks for no
    // twice-size file beside a built-in picture.
    return {QImage(builtIn), {}};
}

// The skin's two pictures, in the painter's own format: each paint copies the rows straight
// across instead of converting every pixel again (and waking helper threads to do it). They are
// converted where they lie, without a second copy, where the two formats allow it. Touches nothing
// but the files, so that it may run on any thread.
std::pair<QImage, std::string> PaintablePicture(const std::string& folder, const std::string& name,
                                                const QString& builtIn)
{
    auto [picture, file] = SkinOrBuiltInPicture(folder, name, builtIn);
    return {std::move(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied), std::move(file)};
}

// "BkBmp@2x.bmp" for "BkBmp.bmp": the suffix goes before the extension of the file name.
std::string DoubledName(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder, not to an extension. In "skin.v2/BkBmp" the
    // dot is at 4 and the slash at 7, so the suffix goes to the end: "skin.v2/BkBmp@2x".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return hasExtension ? path.substr(0, dot) + "@2x" + path.substr(dot) : path + "@2x";
}
} // namespace

// The built-in pictures and cursors live in a static library's resources, which the linker
// keeps only when something refers to them.
static void InitBuiltInResources()
{
    // Qt's macro declares a function in the scope where it is expanded, so it must not stand
    // inside a namespace. That is why this helper is a static function outside the unnamed one
    // above.
    Q_INIT_RESOURCE(resources);
}

Skin::Skin(Settings& options) : m_options(options)
{
    InitBuiltInResources();
    m_pictureHold.setSingleShot(true);
    m_pictureHold.setInterval(kPictureHoldMs);
    m_pictureHold.callOnTimeout([this] { ReleasePictures(); });
    // Each role gets a standard shape at once, so that Cursor() has something to give before the
    // first LoadSkin.
    for (int i = 0; i < kCursorRoleCount; ++i)
        m_cursors[static_cast<std::size_t>(i)] = QCursor(StandardShape(static_cast<CursorRole>(i)));
}

QColor Skin::FocusColor() const
{
    if (const auto& given = m_values.focusColor)
        return QColor(RgbRed(*given), RgbGreen(*given), RgbBlue(*given));
    // hsvHue() is -1 for a gray, which has no hue; 215, a blue, stands in for it. The default
    // dialog color 227, 235, 253 has a hue of about 221 and a value of 253, so it counts as light
    // and gives a ring of that hue with saturation 200 and value 170.
    const int hue = m_dialogColor.hsvHue();
    const bool dark = m_dialogColor.value() < 128;
    return QColor::fromHsv(hue < 0 ? 215 : hue, 200, dark ? 250 : 170);
}

void Skin::LoadSkin(QWidget* messageParent, BusyState& busy)
{
    // The fallback holds busy by reference and the parent as a plain pointer, so it must not be
    // kept beyond this call.
    const Warner warn = m_warner ? m_warner : [messageParent, &busy](const std::string& text) {
        BusyIfIdle idle(busy);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Chime Warden Plus"),
                        QString::fromStdString(text), QMessageBox::Ok, messageParent);
        // exec() runs an event loop of its own, in which timers and other events are still
        // handled; the flag taken above tells them that an operation is under way.
        box.exec();
    };
    // The values come first: the pictures' and cursors' file names, the dialog color and the alpha
    // shape used by the steps below are all taken from m_values.
    m_values.Load(m_options, m_file, warn);
    LoadPictures();
    LoadCursors();
    const RgbColor dialog = m_values.dialogColor;
    m_dialogColor = QColor(RgbRed(dialog), RgbGreen(dialog), RgbBlue(dialog));
    LoadAlphaRegion();
}

Skin::~Skin() = default;

Skin::Picture Skin::ReadPicture(const std::string& folder, const std::string& file, const QString& builtIn)
{
    auto [image, found] = PaintablePicture(folder, file, builtIn);
    // An empty `doubled` means that the companion was not looked for yet; a null image in it means
    // that it was and cannot be used. DrawPiece depends on the difference.
    return Picture{std::move(image), folder, std::move(found), std::nullopt};
}

std::future<Skin::Picture> Skin::ReadPictureOnPool(const std::string& folder, const std::string& file,
                                                   const QString& builtIn)
{
    // The promise is shared because the pool takes a copyable function and a promise cannot be
    // copied. A future made from a promise does not wait when it is destroyed, so dropping a read
    // ahead never blocks. The task holds its own copies of the names and uses no Skin object, so
    // it may finish after the skin is gone.
    auto promise = std::make_shared<std::promise<Picture>>();
    std::future<Picture> picture = promise->get_future();
    QThreadPool::globalInstance()->start([promise, folder, file, builtIn] {
        try {
            promise->set_value(ReadPicture(folder, file, builtIn));
        } catch (...) {
            // An exception must not leave a pooled thread; it is kept in the future, and get()
            // throws it again in LoadPictures.
            promise->set_exception(std::current_exception());
        }
    });
    return picture;
}

std::pair<Skin::Picture, Skin::Picture>
Skin::ReadPictures(const std::string& folder, const std::string& background, const std::string& controls)
{
    return {ReadPicture(folder, background, kBuiltInBackground),
            ReadPicture(folder, controls, kBuiltInControls)};
}

void Skin::ReadPicturesAhead()
{
    std::string background = SkinSettings::kDefaultBkBmp, controls = SkinSettings::kDefaultControlsBmp;
    {
        const SkinReadBatch reading(m_file);
        m_file.ReadFileName(kGeometrySection, "BkBmp", background);
        m_file.ReadFileName(kGeometrySection, "ControlsBmp", controls);
    }
    std::string folder = m_options.SkinFolder();
    std::future<Picture> backgroundPicture = ReadPictureOnPool(folder, background, kBuiltInBackground);
    std::future<Picture> controlsPicture = ReadPictureOnPool(folder, controls, kBuiltInControls);
    // The strings may be moved only here, after both tasks have taken their copies. They are kept
    // so that LoadPictures can tell whether the pictures read are still the ones wanted.
    m_ahead = PicturesAhead{std::move(folder), std::move(background), std::move(controls),
                            std::move(backgroundPicture), std::move(controlsPicture)};
}

void Skin::LoadPictures()
{
    if (m_picturesReleased) {
        m_ahead.reset(); // read for nothing: the window was hidden before it was built
        return;
    }
    const std::string folder = m_options.SkinFolder();
    // The member is emptied before the futures are used, since each can be asked for its picture
    // only once. get() waits when the pool is not done yet.
    if (auto ahead = std::exchange(m_ahead, std::nullopt)) {
        Picture background = ahead->backgroundPicture.get();
        Picture controls = ahead->controlsPicture.get();
        // Both names and the folder must match what LoadSkin has just read. If one differs, both
        // pictures are dropped and read again below, on this thread.
        if (ahead->folder == folder && ahead->background == m_values.bkBmp &&
            ahead->controls == m_values.controlsBmp) {
            m_backgroundPicture = std::move(background);
            m_controlsPicture = std::move(controls);
            return;
        }
    }
    // Assigning whole pictures also forgets the old twice-size companions. The hold timer is not
    // started here but in HeldPictures, so pictures not drawn yet are not let go of by it.
    std::tie(m_backgroundPicture, m_controlsPicture) =
        ReadPictures(folder, m_values.bkBmp, m_values.controlsBmp);
}

// References given out by Background() and Controls() stay bound to the members, whose images are
// null from here on. As the timer can call this from the event loop, callers should not keep such
// a reference beyond the work at hand.
void Skin::ReleasePictures()
{
    m_ahead.reset();
    m_backgroundPicture = {};
    m_controlsPicture = {};
    m_picturesReleased = true;
    m_pictureHold.stop();
}

std::pair<const Skin::Picture&, const Skin::Picture&> Skin::HeldPictures() const
{
    if (m_picturesReleased) {
        // The names are those of m_values now, not those of the release, so a skin loaded while
        // the pictures were released is the one read here.
        std::tie(m_backgroundPicture, m_controlsPicture) =
            ReadPictures(m_options.SkinFolder(), m_values.bkBmp, m_values.controlsBmp);
        m_picturesReleased = false;
    }
    // Starting a running timer begins its interval anew: with 2000 ms, uses at 0 and at 1500 ms
    // put the release at 3500 ms. A QTimer must be started on its own thread, so this and the
    // drawing methods belong to the thread the skin lives on.
    m_pictureHold.start(); // from now
    return {m_backgroundPicture, m_controlsPicture};
}

void Skin::DrawBackground(QPainter& painter, const QRectF& target, const QRect& source) const
{
    DrawPiece(painter, target, HeldPictures().first, source);
}

void Skin::DrawControls(QPainter& painter, const QRectF& target, const QRect& source) const
{
    DrawPiece(painter, target, HeldPictures().second, source);
}

void Skin::DrawPiece(QPainter& painter, const QRectF& target, const Picture& picture,
                     const QRect& source) const
{
    // How many device pixels a logical one covers: the device's ratio, which the transform from
    // the painter's coordinates to the device's carries also where a widget's painting is
    // redirected to an image.
    const QTransform toDevice = painter.deviceTransform();
    // The hypotenuse is the length that one logical unit along x has on the device, so it holds
    // under rotation too: a scale of 2 turned by 90 degrees has m11 = 0 and m12 = 2, still 2. A
    // scale set on the painter itself counts as well.
    const qreal ratio =
        std::max(std::hypot(toDevice.m11(), toDevice.m12()), painter.device()->devicePixelRatio());
    if (ratio <= 1.0 || picture.file.empty()) {
        painter.drawImage(target, picture.image, source);
        return;
    }
    // The search is made once for each loaded picture and its failure is remembered too, so that
    // later paints do not go to the disk again.
    if (!picture.doubled) {
        // Used only when it is exactly twice the size of its picture, in the same pixel format,
        // and, like every file of the skin, inside the skin's folder.
        QImage doubled = SkinPicture(picture.folder, DoubledName(picture.file));
        // A 300 x 200 picture accepts only a 600 x 400 companion. A file that cannot be read has
        // size 0 x 0 and normally fails here as well.
        if (doubled.size() != picture.image.size() * 2)
            doubled = QImage();
        else
            doubled = std::move(doubled).convertToFormat(picture.image.format());
        picture.doubled = std::move(doubled);
    }
    if (picture.doubled->isNull()) {
        painter.drawImage(target, picture.image, source);
        return;
    }
    // Only the source is doubled, as callers count in the named picture's pixels: a source at 10,
    // 20 of 30 x 40 becomes one at 20, 40 of 60 x 80, while the target stays the same.
    const QRectF doubledSource(source.x() * 2, source.y() * 2, source.width() * 2, source.height() * 2);
    painter.drawImage(target, *picture.doubled, doubledSource);
}

void Skin::LoadCursors()
{
    const std::string folder = m_options.SkinFolder();
    for (int i = 0; i < kCursorRoleCount; ++i) {
        const auto role = static_cast<CursorRole>(i);
        std::optional<QCursor> cursor;
        // The file names and m_cursors are both indexed by the role's number. Each role falls back
        // by itself, first to the built-in file and then to the standard shape, so one bad file
        // does not affect the others.
        if (const auto path = SkinFilePath(folder, m_values.cursorFiles[static_cast<std::size_t>(i)]))
            cursor = LoadCursorFile(QString::fromStdString(*path));
        if (!cursor)
            cursor = LoadCursorFile(BuiltInCursorPath(role));
        m_cursors[static_cast<std::size_t>(i)] = cursor.value_or(QCursor(StandardShape(role)));
    }
}

void Skin::LoadAlphaRegion()
{
    const SkinSettings& s = m_values;
    switch (s.alphaShape) {
    case AlphaShape::Unchanged:
        // The region of the skin loaded before stays in force.
        break;
    case AlphaShape::None:
        m_alphaRegion.reset();
        break;
    case AlphaShape::Polygon:
    case AlphaShape::Ellipse:
        m_alphaRegion = AlphaShapeRegion(s.alphaShape, s.alphaRegionPoints);
        break;
    }
}

void Skin::ShowCursor(CursorRole role, QWidget* widget) const
{
    if (widget)
        widget->setCursor(Cursor(role));
}

void Skin::AddToRegionList(const SkinElement* element)
{
    // An element already listed keeps its place, for BuildWindowRegion treats the first one
    // differently. The list holds plain pointers, so an element must live until the list is
    // cleared or no longer used.
    if (std::find(m_regionList.begin(), m_regionList.end(), element) == m_regionList.end())
        m_regionList.push_back(element);
}

QRegion Skin::BuildWindowRegion() const
{
    // With no region to show, the outline is this one pixel rather than empty, because Qt takes an
    // empty mask for no mask and would show the whole window. The first element's region replaces
    // the pixel; later ones are added to what is there.
    QRegion outline(0, 0, 1, 1);
    for (std::size_t i = 0; i < m_regionList.size(); ++i) {
        const auto& region = m_regionList[i]->Region();
        if (!region)
            continue;
        outline = i == 0 ? *region : outline.united(*region);
    }
    return outline;
}

void Skin::SetWindowShape(QWidget* mainWindow) const
{
    mainWindow->setMask(BuildWindowRegion());
    mainWindow->update();
}

void Skin::CaptureDesktop(const QWidget* mainWindow)
{
    QScreen* screen =
        mainWindow && mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    // The old snapshot goes first, so that without a screen PaintMainWindow finds a null pixmap
    // and leaves the desktop out instead of painting a stale one.
    m_desktop = QPixmap();
    if (!screen)
        return;
    m_desktop = screen->grabWindow(0);
    m_desktopOrigin = screen->geometry().topLeft();
}

void Skin::RefreshDesktopSnapshot(QWidget* mainWindow, BusyState& busy)
{
    if (HasTransparency() == 0)
        return;
    if (!mainWindow->isVisible()) {
        CaptureDesktop(mainWindow);
        return;
    }
    BusyIfIdle idle(busy);
    // The place is noted before hiding and set again before showing, as a window system may
    // otherwise place the window anew.
    const QRect placed = mainWindow->geometry();
    mainWindow->hide();
    // Hiding takes effect on the screen only as events are handled. User input is left out, so
    // that no click or key is acted on while the window is away; the second round below handles
    // what came in during the wait.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::msleep(50); // the windows behind repaint themselves
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    CaptureDesktop(mainWindow);
    mainWindow->setGeometry(placed);
    mainWindow->show();
    mainWindow->repaint();
}

void Skin::PaintMainWindow(QPainter& painter, const QWidget* mainWindow, const QRegion& region, int width,
                           int height, bool grid) const
{
    const QRect client = mainWindow->rect();
    // The lambda may run several times, once for each piece, so it paints the whole client area
    // each time and leaves the cutting to the clip. It must not depend on how often it runs.
    PaintInPieces(painter, region & client, [&] {
        painter.fillRect(client, Qt::black);
        if (HasTransparency() == 1 && !m_desktop.isNull()) {
            const qreal ratio = m_desktop.devicePixelRatio();
            // The snapshot is in device pixels and starts at its screen's corner. With the window
            // at 2020, 50, a screen origin of 1920, 0 and a ratio of 1.5, `at` is 100, 50 and the
            // source starts at 150, 75.
            const QPoint at = mainWindow->mapToGlobal(QPoint(0, 0)) - m_desktopOrigin;
            painter.drawPixmap(QRectF(0, 0, width, height), m_desktop,
                               QRectF(at.x() * ratio, at.y() * ratio, width * ratio, height * ratio));
        }
        DrawBackground(painter, QRectF(0, 0, width, height), QRect(0, 0, width, height));
    });
    // The grid is drawn once, after all the pieces, so that it lies over the picture; only the
    // painter's own clip limits it, not `region`.
    if (grid) {
        painter.setPen(QPen(QColor(200, 200, 200), 1));
        for (int x = 0; x < client.width(); x += 10)
            painter.drawLine(x, 0, x, client.height());
        for (int y = 0; y < client.height(); y += 10)
            painter.drawLine(0, y, client.width(), y);
    }
}

void Skin::InvalidateAlphaRegion(QWidget* mainWindow) const
{
    // The repaint is immediate, not queued, so the desktop part keeps up with a moving window.
    // PaintMainWindow works out the window's new offset into the same snapshot, and nothing is
    // captured again.
    if (m_alphaRegion)
        mainWindow->repaint(*m_alphaRegion);
}
