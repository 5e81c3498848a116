// SPDX-License-Identifier: GPL-3.0-or-later
// help_viewer.h - opens the program's help pages in the user's browser.
#pragma once

#include <QString>

class DesktopOpener;

// Opens the help page of a topic ("AlarmPropertiesDialogBox.htm", ...) with the desktop's opener;
// an empty topic opens the main page. The pages live in help/ of the program's folder (the working
// directory). When the page is missing or no program could show it, a message box names the page.
void OpenHelp(DesktopOpener& desktop, const QString& topic = {});
// The full path of a topic's page.
QString HelpPagePath(const QString& topic);
// The message shown when a page cannot be opened.
QString HelpErrorText(const QString& page);
