#pragma once

#include <QtGlobal>

// Watches the start of the GUI application. Without a reachable display Qt
// prints several lines about platform plugins and aborts; while a guard
// lives, those lines are held back and the failure ends the program with one
// clear line and exit code 1 instead (no abort, no core file).
class StartupGuard
{
public:
    StartupGuard();
    ~StartupGuard();

    StartupGuard(const StartupGuard &) = delete;
    StartupGuard &operator=(const StartupGuard &) = delete;

    // The line printed when the window system cannot be reached.
    static QString noDisplayMessage();
};
