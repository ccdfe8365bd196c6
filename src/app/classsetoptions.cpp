#include "classsetoptions.h"

#include "classset.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace classsetoptions {

namespace {

const QString kCount = QStringLiteral("klassensatz");
const QString kForm = QStringLiteral("blatt");
const QString kStaircase = QStringLiteral("treppe");
const QString kFile = QStringLiteral("pdf");

QString tr(const char *text)
{
    return QCoreApplication::translate("ClassSet", text);
}

const SheetKind *kindNamed(const QString &name)
{
    if (name == QLatin1String("einreihig"))
        return &sheetkinds::kOneRow;
    if (name == QLatin1String("zweireihig"))
        return &sheetkinds::kTwoRow;
    if (name == QLatin1String("dreireihig"))
        return &sheetkinds::kThreeRow;
    return nullptr;
}

} // namespace

void addOptions(QCommandLineParser &parser)
{
    parser.addOption({kCount,
                      tr("Schreibt einen Klassensatz ohne Fenster: N verschiedene Rechenblätter "
                         "(1 bis 100), dann ihre N Lösungsblätter, in eine PDF-Datei. Beispiel: "
                         "schriftliche-multiplikation --klassensatz 28 --blatt zweireihig --treppe "
                         "--pdf klasse-3b.pdf"),
                      QStringLiteral("N")});
    parser.addOption({kForm, tr("Das Blatt des Klassensatzes: einreihig, zweireihig oder dreireihig."),
                      tr("Blatt")});
    parser.addOption({kStaircase, tr("Zwei- und dreireihige Blätter mit den Teilprodukten als "
                                     "Treppe statt bündig.")});
    parser.addOption({kFile, tr("Die PDF-Datei des Klassensatzes."), tr("Datei")});
}

bool requested(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        for (const QString &name : {kCount, kForm, kStaircase, kFile}) {
            const QString option = QStringLiteral("--") + name;
            if (argument == option || argument.startsWith(option + QLatin1Char('=')))
                return true;
        }
    }
    return false;
}

std::optional<Request> parse(const QStringList &arguments, QString &problem)
{
    QCommandLineParser parser;
    addOptions(parser);
    if (!parser.parse(arguments)) {
        problem = parser.errorText();
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty()) {
        problem = tr("Unerwartetes Argument: %1").arg(parser.positionalArguments().constFirst());
        return std::nullopt;
    }
    Request request;
    bool number = false;
    request.count = parser.value(kCount).toInt(&number);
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
    request.staircase = parser.isSet(kStaircase);
    request.fileName = parser.value(kFile);
    return request;
}


} // namespace classsetoptions
