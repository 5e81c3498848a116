// help_key.cpp - the help key (F1) of a dialog opens the dialog's help topic.
#include "ui/dialogs/help_key.h"

#include "platform/help_viewer.h"

#include <QKeyEvent>

bool HandleHelpKey(const QKeyEvent* event, const char* topic)
{
    if (event->key() != Qt::Key_F1)
        return false;
    OpenHelp(QLatin1String(topic));
    return true;
}
