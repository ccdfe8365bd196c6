/*
 * Holds the three choices of the class-set window (count, sheet kind and staircase) and turns them
 * into a classsetoptions::Request and a suggested file name. On save it asks for a file, hands the
 * request to the injected writer and reports the result through Dialogs, offering to open the file
 * with the injected opener. m_kind points at one of the sheetkinds objects and is compared by
 * address.
 */
#include "classsetchoice.h"

#include "classset.h"
#include "dialogs.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ClassSetChoice", text);
}

} // namespace

ClassSetChoice::ClassSetChoice(Dialogs &dialogs, Writer write, Opener open)
    : m_dialogs(dialogs)
    , m_write(std::move(write))
    , m_open(std::move(open))
{
}

bool ClassSetChoice::staircaseApplies() const
{
    // Compared by address, so every kind other than kOneRow has a staircase.
    return m_kind != &sheetkinds::kOneRow;
}

void ClassSetChoice::setCount(int count)
{
    // Clamped, so any value below kMinSheets becomes kMinSheets and any value above kMaxSheets
    // becomes kMaxSheets; the count stays in the range parse accepts.
    m_count = std::clamp(count, classset::kMinSheets, classset::kMaxSheets);
}

void ClassSetChoice::setKind(const SheetKind &kind)
{
    m_kind = &kind;
}

void ClassSetChoice::setStaircase(bool staircase)
{
    m_staircase = staircase;
}

classsetoptions::Request ClassSetChoice::request(const QString &fileName) const
{
    // The staircase is kept as chosen but passed on only where it applies, so ticking it,
    // switching to one-row and back to two-row keeps it.
    return {m_kind, m_staircase && staircaseApplies(), m_count, fileName};
}

QString ClassSetChoice::suggestedFileName() const
{
    const QString sheets = m_count == 1 ? tr("1 Blatt") : tr("%1 Blätter").arg(m_count);
    // Goes through request so the same rule holds. For example, two-row, staircase and 25 sheets
    // gives "Klassensatz zweireihig Treppe 25 Blätter.pdf".
    const QString layout = request({}).staircase ? tr(" Treppe") : QString();
    return tr("Klassensatz %1%2 %3.pdf").arg(classsetoptions::sheetWord(*m_kind), layout, sheets);
}

void ClassSetChoice::save()
{
    const QString title = tr("Klassensatz");
    const QString fileName = m_dialogs.saveFileName(tr("Klassensatz speichern"), suggestedFileName(),
                                                    tr("PDF-Dateien (*.pdf)"));
    // An empty name means the dialog was cancelled: nothing is written and nothing is shown.
    if (fileName.isEmpty())
        return;
    // On failure the choices stay as they were, and no file is offered for opening.
    if (const QString problem = m_write(request(fileName)); !problem.isEmpty()) {
        m_dialogs.message({title, problem, DialogButtons::Ok, DialogIcon::Critical, DialogAnswer::Ok});
        return;
    }
    const QString contents = m_count == 1
                                 ? tr("Ein Rechenblatt, danach sein Lösungsblatt.")
                                 : tr("%1 Rechenblätter, danach ihre Lösungsblätter.").arg(m_count);
    const QString written = tr("Der Klassensatz ist gespeichert in\r%1\r\r%2")
                                .arg(QDir::toNativeSeparators(fileName), contents);
    // Open is the box's default answer; only Open hands the file to m_open.
    if (m_dialogs.message({title, written, DialogButtons::OpenClose, DialogIcon::None,
                           DialogAnswer::Open})
        == DialogAnswer::Open)
        m_open(fileName);
}
