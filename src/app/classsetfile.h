#pragma once

#include "classsetoptions.h"

#include <QString>

class Clock;
class Random;

// The one way a class set becomes a file, for the command line and the
// window alike.
namespace classsetfile {

// Builds the sheets the request asks for, lays them out as the printed
// sheets are and writes them as one PDF file, through a temporary file in the
// same folder and a rename. Returns an empty text, or the German line that
// tells why nothing was written.
QString write(const classsetoptions::Request &request, Random &random, const Clock &clock);

} // namespace classsetfile
