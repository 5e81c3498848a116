// help_key.h - the help key (F1) of a dialog opens the dialog's help topic.
#pragma once

class QKeyEvent;

// Opens the topic's help page when the key is F1; true when the key was handled.
bool HandleHelpKey(const QKeyEvent* event, const char* topic);
