#include "commandline.h"

#include "classsetoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdlib>

namespace commandline {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

void configure(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        tr("Übungsprogramm für die schriftliche Multiplikation in der Grundschule:\n"
           "einreihig, zweireihig und dreireihig, mit Lückenaufgaben und Rechenblättern."));
    parser.addHelpOption();
    parser.addVersionOption();
    classsetoptions::addOptions(parser);
}

} // namespace

void describeProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("schriftliche-multiplikation"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
}

bool asksForHelpOrVersion(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (argument == "-h" || argument == "-?" || argument == "--help" || argument == "--help-all"
            || argument == "-v" || argument == "--version")
            return true;
    }
    return false;
}

void answerHelpOrVersion()
{
    QCommandLineParser parser;
    configure(parser);
    parser.process(*QCoreApplication::instance()); // prints, then exits
    std::exit(0);
}

QString rejectionOf(const QStringList &arguments)
{
    QCommandLineParser parser;
    configure(parser);
    if (!parser.parse(arguments))
        return parser.errorText();
    if (!parser.positionalArguments().isEmpty())
        return tr("Unerwartetes Argument: %1").arg(parser.positionalArguments().constFirst());
    return {};
}

} // namespace commandline
