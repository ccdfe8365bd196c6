#pragma once

#include <QString>

class Dialogs;

// The start menu's texts and its exit question.
namespace startmenu {

// The help text, its lines joined with CR LF.
QString helpText();

// "Dieses Programm jetzt beenden?": true when the pupil answers Yes.
bool confirmExit(Dialogs &dialogs);

} // namespace startmenu
