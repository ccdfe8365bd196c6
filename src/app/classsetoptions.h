#pragma once

#include "sheetkind.h"

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

// The options of the teacher's class set:
//   schriftliche-multiplikation --klassensatz N --blatt einreihig|zweireihig|dreireihig
//                               [--treppe] --pdf DATEI
namespace classsetoptions {

struct Request
{
    const SheetKind *kind = nullptr;
    bool staircase = false;
    int count = 0;
    QString fileName;
};

// The options, for --help.
void addOptions(QCommandLineParser &parser);

// Whether the arguments name any option of the class set.
bool requested(int argc, char *argv[]);

// The request, or nothing and the one line that tells what is wrong with it.
std::optional<Request> parse(const QStringList &arguments, QString &problem);

} // namespace classsetoptions
