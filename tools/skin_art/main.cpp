// SPDX-License-Identifier: GPL-3.0-or-later
// main.cpp - skin_art: writes the Toaster and Nightfall skins, the built-in pictures and cursors
// (Toaster's) and the icon.
// Usage: skin_art <source root> [folder for PNG copies of the pictures]
#include "image_files.h"
#include "layout.h"
#include "painting.h"
#include "skin_art.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

// Generates the skin files for both designs under the source root given on the command line. For
// each design, main selects it and WriteSkin paints the background first, derives the controls
// sheet from it, repeats both at double scale, then writes the cursors and the geometry file. The
// selected design and the picture scale are shared state in the art code, so the order of the
// switches matters. Write failures are reported as they occur and gathered into the exit code
// without stopping the run.
bool Check(bool ok, const QString& what)
{
    if (!ok)
        std::fprintf(stderr, "skin_art: cannot write %s\n", qPrintable(what));
    return ok;
}

bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    // Text mode writes the platform's own line ends, so the same text can give different bytes on
    // Windows and elsewhere.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size();
}

// Writes the current design's skin folder; the Toaster pictures and cursors also become the
// program's built-in ones.
bool WriteSkin(const QDir& root, const QString& previews)
{
    const QString name = art::DesignName();
    const QString skin = root.filePath(QStringLiteral("data/Skins/") + name);
    const QString builtIn = root.filePath(QStringLiteral("resources"));
    const bool isBuiltIn = art::CurrentDesign() == art::Design::Toaster;
    // Opening a file for writing does not create its folder, so the skin folder has to exist
    // before the first write.
    QDir().mkpath(skin);

    const QImage background = art::MakeBackground();
    const QImage controls = art::MakeControls(background);

    bool ok = true;
    // The &= operator does not short-circuit, so a failed file is reported and the remaining ones
    // are still attempted.
    ok &= Check(art::WriteBmp32(skin + "/BkBmp.bmp", background), name + "/BkBmp.bmp");
    ok &= Check(art::WriteBmp32(skin + "/Controls.bmp", controls), name + "/Controls.bmp");
    if (isBuiltIn) {
        ok &= Check(background.save(builtIn + "/skin/BkBmp.png"), "skin/BkBmp.png");
        ok &= Check(controls.save(builtIn + "/skin/Controls.png"), "skin/Controls.png");
    }
    // The same pictures at twice the size, for screens scaled above 100 %.
    art::SetPictureScale(2);
    // Blank() reads the scale when an image is created, so the pictures are painted afresh rather
    // than enlarged: Toaster's 620 x 380 window becomes 1240 x 760 pixels.
    const QImage background2 = art::MakeBackground();
    const QImage controls2 = art::MakeControls(background2);
    // Back to 1 before the cursors are made; the scale is global and would otherwise carry over
    // into everything created later, including the next design.
    art::SetPictureScale(1);
    ok &= Check(art::WriteBmp32(skin + "/BkBmp@2x.bmp", background2), name + "/BkBmp@2x.bmp");
    ok &= Check(art::WriteBmp32(skin + "/Controls@2x.bmp", controls2), name + "/Controls@2x.bmp");

    for (const art::CursorArt& cursor : art::MakeCursors()) {
        ok &= Check(art::WriteCursor(skin + "/" + cursor.fileName, cursor.image, cursor.hotSpot),
                    name + "/" + cursor.fileName);
        if (isBuiltIn)
            ok &=
                Check(art::WriteCursor(builtIn + "/cursors/" + cursor.fileName, cursor.image, cursor.hotSpot),
                      cursor.fileName);
    }
    ok &= Check(WriteText(skin + "/" + name + ".ini", art::SkinIni()), name + ".ini");

    // The path is empty when no second argument was given; then no preview copies are written.
    if (!previews.isEmpty()) {
        const QDir preview(previews);
        QDir().mkpath(preview.path());
        background.save(preview.filePath(name + "-background.png"));
        controls.save(preview.filePath(name + "-controls.png"));
        background2.save(preview.filePath(name + "-background@2x.png"));
        controls2.save(preview.filePath(name + "-controls@2x.png"));
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt needs the application object before fonts can be used, so it is created ahead of any
    // painting.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: skin_art <source root> [folder for PNG copies of the pictures]\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString builtIn = root.filePath(QStringLiteral("resources"));
    for (const QString& folder : {builtIn + "/skin", builtIn + "/cursors", builtIn + "/icons"})
        QDir().mkpath(folder);
    const QString previews = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    bool ok = true;
    for (const art::Design design : {art::Design::Toaster, art::Design::Nightfall}) {
        art::UseDesign(design);
        ok &= WriteSkin(root, previews);
    }
    // The loop leaves Nightfall selected, so Toaster is chosen again before the icons are drawn.
    art::UseDesign(art::Design::Toaster);
    ok &= Check(art::WriteIcons(builtIn + "/icons"), "icons");
    // Exit code 0 means every checked write succeeded and 1 that at least one failed; 2 above
    // marks a missing argument.
    return ok ? 0 : 1;
}
