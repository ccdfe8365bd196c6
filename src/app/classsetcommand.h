#pragma once

// The teacher's class set from the command line: one PDF file, written
// without a window and without a display.
namespace classsetcommand {

// Writes the class set the arguments ask for; returns the process's exit
// code: 0, or 1 with one German line on stderr, as the other command-line
// errors.
int run(int argc, char *argv[]);

} // namespace classsetcommand
