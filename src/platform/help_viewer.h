// help_viewer.h - opens the program's help pages in the user's browser.
#pragma once

#include <QString>

// Opens the help page of a topic ("AlarmPropertiesDialogBox.htm", ...); an empty topic opens
// the main page. The pages live in help/ of the program's folder (the working directory).
// False when the page is missing or no browser could be started.
bool OpenHelp(const QString& topic = {});
// The full path of a topic's page.
QString HelpPagePath(const QString& topic);
