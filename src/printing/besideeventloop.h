#pragma once

#include <QDeadlineTimer>

#include <functional>

// Runs work on a thread of its own while the caller waits in a local event
// loop, the way a modal box waits: the windows repaint and answer assistive
// technology, the cursor shows the wait, and user input to the program's
// windows is held off (dropped, as a modal box drops it), presses of
// assistive technology as well (see reach::Hold), so that no command starts
// in the middle of another and no box opens during the wait.
//
// Returns whether the work finished before the deadline. Work that has not
// finished goes on alone: it must own what it touches (capture shared
// pointers) and end by itself; a thread still running never holds up the
// program's exit.
bool runBesideEventLoop(std::function<void()> work, QDeadlineTimer deadline);
