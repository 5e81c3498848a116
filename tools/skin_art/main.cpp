// SPDX-License-Identifier: GPL-3.0-or-later
// main.cpp - skin_art: writes the Toaster skin, the built-in pictures and cursors and the icon.
// Usage: skin_art <source root> [preview folder]
#include "image_files.h"
#include "layout.h"
#include "skin_art.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {

bool Check(bool ok, const QString& what)
{
    if (!ok)
        std::fprintf(stderr, "skin_art: cannot write %s\n", qPrintable(what));
    return ok;
}

bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    const QByteArray bytes = text.toUtf8();
    return file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: skin_art <source root> [preview folder]\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString skin = root.filePath(QStringLiteral("data/Skins/Toaster"));
    const QString builtIn = root.filePath(QStringLiteral("resources"));
    for (const QString& folder : {skin, builtIn + "/skin", builtIn + "/cursors", builtIn + "/icons"})
        QDir().mkpath(folder);

    const QImage background = art::MakeBackground();
    const QImage controls = art::MakeControls(background);

    bool ok = true;
    ok &= Check(art::WriteBmp32(skin + "/BkBmp.bmp", background), "BkBmp.bmp");
    ok &= Check(art::WriteBmp32(skin + "/Controls.bmp", controls), "Controls.bmp");
    ok &= Check(background.save(builtIn + "/skin/BkBmp.png"), "skin/BkBmp.png");
    ok &= Check(controls.save(builtIn + "/skin/Controls.png"), "skin/Controls.png");

    for (const art::CursorArt& cursor : art::MakeCursors()) {
        ok &= Check(art::WriteCursor(skin + "/" + cursor.fileName, cursor.image, cursor.hotSpot),
                    cursor.fileName);
        ok &= Check(art::WriteCursor(builtIn + "/cursors/" + cursor.fileName, cursor.image, cursor.hotSpot),
                    cursor.fileName);
    }
    ok &= Check(WriteText(skin + "/Toaster.ini", art::SkinIni()), "Toaster.ini");
    ok &= Check(art::WriteIcons(builtIn + "/icons"), "icons");

    if (argc > 2) {
        const QDir preview(QString::fromLocal8Bit(argv[2]));
        QDir().mkpath(preview.path());
        art::MakePreview(background, controls).save(preview.filePath("preview.png"));
        background.save(preview.filePath("background.png"));
        controls.save(preview.filePath("controls.png"));
    }
    return ok ? 0 : 1;
}
