// SPDX-License-Identifier: GPL-3.0-or-later
// save_loop - saves one kind of file again and again, each time as the next generation, and
// prints the number of every generation that has been saved completely:
//   save_loop alarms|settings|skin FOLDER FIRST [LAST]
// The crash-safety test kills it at random moments and looks at what is left in FOLDER.
#include "crash/generations.h"

#include "core/model/alarm_files.h"
#include "core/settings/profile_store.h"
#include "core/settings/settings.h"
#include "platform/desktop_opener.h"
#include "platform/settings_profile_store.h"
#include "support/silent_actions.h"
#include "ui/app/main_window.h"

#include <QApplication>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: save_loop alarms|settings|skin FOLDER FIRST [LAST]\n");
        return 2;
    }
    const std::string kind = argv[1];
    const int first = std::atoi(argv[3]);
    const int last = argc == 5 ? std::atoi(argv[4]) : INT_MAX;
    std::filesystem::current_path(argv[2]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // the skin is saved by the main window
    SettingsProfileStore settings(QString::fromStdString(kSettingsFile));
    NoFolderLocator folders;
    const SystemClock clock;
    Settings options(settings, folders, clock, Settings::SkinsLookup::Skip);
    options.dataFolder = "./";

    SilentActions silent;
    DesktopOpener desktop;
    std::unique_ptr<MainWindow> window;
    if (kind == "skin")
        window = std::make_unique<MainWindow>(options, silent.actions, clock, desktop);
    for (int generation = first; generation <= last; ++generation) {
        bool saved = false;
        if (kind == "alarms")
            saved = SaveAlarmGeneration(AlarmFiles(options), generation);
        else if (kind == "settings")
            saved = SaveSettingsGeneration(options, generation);
        else if (kind == "skin")
            saved = SaveSkinGeneration(options, *window, generation);
        if (!saved) {
            std::fprintf(stderr, "save_loop: generation %d of %s was not saved\n", generation, kind.c_str());
            return 1;
        }
        std::printf("%d\n", generation);
        std::fflush(stdout);
    }
    return 0;
}
