/*
 * Defines the class-set command-line options and reads the arguments in three ways. mode decides
 * from the raw arguments whether the window, the windowless command or neither is wanted.
 * withoutWindowRequest removes a bare --klassensatz so that the other arguments can go on. parse
 * turns the arguments into a Request, or into a German problem text. The raw scans stop at the
 * first "--" and recognise both "--name value" and "--name=value". Kinds are named by sheetWord
 * and looked up back through kKinds, so the two words always match.
 */
#include "classsetoptions.h"

#include "classset.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace classsetoptions {

namespace {

// Option names without dashes; the "--" is added by QCommandLineParser and by positionsOf.
const QString kCount = QStringLiteral("klassensatz");
const QString kForm = QStringLiteral("blatt");
const QString kStaircase = QStringLiteral("treppe");
const QString kFile = QStringLiteral("pdf");

QString tr(const char *text)
{
    return QCoreApplication::translate("ClassSet", text);
}

const SheetKind *const kKinds[] = {&sheetkinds::kOneRow, &sheetkinds::kTwoRow,
                                    &sheetkinds::kThreeRow};

// An exact, case-sensitive match; any other word, such as "vierreihig", gives nullptr.
const SheetKind *kindNamed(const QString &name)
{
    for (const SheetKind *kind : kKinds)
        if (name == classsetoptions::sheetWord(*kind))
            return kind;
    return nullptr;
}

} // namespace

void addOptions(QCommandLineParser &parser)
{
    // --klassensatz is declared with a value, so QCommandLineParser would reject it alone;
    // asksForWindow therefore detects the bare window request from the raw arguments first.
    parser.addOption({kCount,
                      tr("Schreibt einen Klassensatz ohne Fenster: N verschiedene Rechenblätter "
                         "(1 bis 100), dann ihre N Lösungsblätter, in eine PDF-Datei. Beispiel: "
                         "schriftliche-multiplikation --klassensatz 28 --blatt zweireihig --treppe "
                         "--pdf klasse-3b.pdf. Allein, ohne N, öffnet --klassensatz das Fenster "
                         "„Klassensatz“, in dem sich dasselbe wählen und speichern lässt (im Menü: "
                         "„Klassensatz erstellen …“)."),
                      QStringLiteral("N")});
    parser.addOption({kForm, tr("Das Blatt des Klassensatzes: einreihig, zweireihig oder dreireihig."),
                      tr("Blatt")});
    // A flag with no value.
    parser.addOption({kStaircase, tr("Zwei- und dreireihige Blätter mit den Teilprodukten als "
                                     "Treppe statt bündig.")});
    parser.addOption({kFile, tr("Die PDF-Datei des Klassensatzes."), tr("Datei")});
}

namespace {

// Where an option of the class set stands in the arguments (before any "--").
QList<qsizetype> positionsOf(const QStringList &arguments, const QString &name)
{
    const QString option = QStringLiteral("--") + name;
    QList<qsizetype> found;
    // Starts at 1 to skip the program's name, and stops at "--", after which nothing counts as an
    // option.
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i)
        if (arguments[i] == option || arguments[i].startsWith(option + QLatin1Char('=')))
            found.append(i);
    return found;
}

bool asksForWindow(const QStringList &arguments)
{
    const QList<qsizetype> count = positionsOf(arguments, kCount);
    // Only one bare "--klassensatz" asks for the window; "--klassensatz=5" or the option given
    // twice is left to the command.
    if (count.size() != 1 || arguments[count.first()] != QLatin1String("--") + kCount)
        return false;
    const qsizetype next = count.first() + 1;
    // An argument after it that starts with "-" is not taken as N. So "--klassensatz --zoom 2"
    // still asks for the window.
    const bool numberGiven = next < arguments.size() && !arguments[next].startsWith(QLatin1Char('-'));
    // Any other class-set option makes it a command, which parse then rejects for its missing N.
    return !numberGiven && positionsOf(arguments, kForm).isEmpty()
           && positionsOf(arguments, kStaircase).isEmpty() && positionsOf(arguments, kFile).isEmpty();
}

// Each option once: a second one would silently win over the first.
QString givenTwice(const QCommandLineParser &parser)
{
    // optionNames lists a name once for each time it was given, so a count above one finds a
    // repeat.
    const QStringList names = parser.optionNames();
    for (const QString &name : names)
        if (names.count(name) > 1)
            return tr("--%1 ist mehr als einmal angegeben.").arg(name);
    return {};
}

} // namespace

Mode mode(const QStringList &arguments)
{
    if (asksForWindow(arguments))
        return Mode::Window;
    // Any class-set option outside the bare window request means the windowless command.
    for (const QString &name : {kCount, kForm, kStaircase, kFile})
        if (!positionsOf(arguments, name).isEmpty())
            return Mode::Command;
    return Mode::None;
}

QStringList withoutWindowRequest(QStringList arguments)
{
    // Only the bare option is removed; the argument after it stays.
    if (asksForWindow(arguments))
        arguments.removeAt(positionsOf(arguments, kCount).first());
    return arguments;
}

QString sheetWord(const SheetKind &kind)
{
    // By address; any kind other than one-row and two-row is named "dreireihig".
    if (&kind == &sheetkinds::kOneRow)
        return QStringLiteral("einreihig");
    if (&kind == &sheetkinds::kTwoRow)
        return QStringLiteral("zweireihig");
    return QStringLiteral("dreireihig");
}

std::optional<Request> parse(const QStringList &arguments, QString &problem)
{
    QCommandLineParser parser;
    addOptions(parser);
    // The windows' larger view: a class set has no window to enlarge.
    parser.addOption({QStringLiteral("zoom"), {}, QStringLiteral("Faktor")});
    // parse, unlike process, reports errors as text and does not end the program.
    if (!parser.parse(arguments)) {
        problem = parser.errorText();
        return std::nullopt;
    }
    if (problem = givenTwice(parser); !problem.isEmpty())
        return std::nullopt;
    if (!parser.positionalArguments().isEmpty()) {
        problem = tr("Unerwartetes Argument: %1").arg(parser.positionalArguments().constFirst());
        return std::nullopt;
    }
    Request request;
    bool number = false;
    // Read before the isSet check; if the option is missing, the number check is never reached
    // because the isSet branch comes first.
    request.count = parser.value(kCount).toInt(&number);
    // The first failing check sets the problem and the rest are skipped. For example,
    // "--klassensatz 28 --blatt vierreihig" passes the count, finds --blatt set, and then
    // kindNamed returns null.
    if (!parser.isSet(kCount)) {
        problem = tr("--blatt, --treppe und --pdf gehören zu --klassensatz N.");
    } else if (!number || request.count < classset::kMinSheets || request.count > classset::kMaxSheets) {
        problem = tr("--klassensatz braucht eine Zahl von %1 bis %2, nicht „%3“.")
                      .arg(classset::kMinSheets).arg(classset::kMaxSheets).arg(parser.value(kCount));
    } else if (!parser.isSet(kForm)) {
        problem = tr("--blatt fehlt: einreihig, zweireihig oder dreireihig.");
    } else if (request.kind = kindNamed(parser.value(kForm)); !request.kind) {
        problem = tr("--blatt kennt einreihig, zweireihig und dreireihig, nicht „%1“.")
                      .arg(parser.value(kForm));
    } else if (parser.isSet(kStaircase) && request.kind == &sheetkinds::kOneRow) {
        problem = tr("--treppe gibt es nur für zweireihige und dreireihige Blätter.");
    } else if (parser.value(kFile).isEmpty()) {
        problem = tr("--pdf fehlt: der Name der PDF-Datei für den Klassensatz.");
    }
    if (!problem.isEmpty())
        return std::nullopt;
    // Set only after every check has passed; a one-row sheet with --treppe was rejected above.
    request.staircase = parser.isSet(kStaircase);
    request.fileName = parser.value(kFile);
    return request;
}
} // namespace classsetoptions
