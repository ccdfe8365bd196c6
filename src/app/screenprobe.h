#pragma once

#include <QSizeF>

// The screen as the windows will meet it, asked before the GUI application
// exists (Qt's scale factor must be chosen before that).
namespace screenprobe {

// The free area of the primary screen (without panels and docks), in
// device-independent pixels at the desktop's scale; empty when there is no
// screen. Opens the window system for a moment, under a StartupGuard.
QSizeF availableArea(int argc, char *argv[]);

} // namespace screenprobe
