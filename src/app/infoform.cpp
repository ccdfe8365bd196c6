/*
 * Builds the program-info window from a fixed control table and ties its print-mode check box to
 * the shared PrintMode. The about and licence texts are filled on each activation, the footer once
 * at construction. The box never sets the mode itself: a click becomes a lock or an unlock
 * request, and the box is then set to whatever PrintMode reports. Leaving hides the window and
 * hands the keyboard to another visible form; the close box also locks printing.
 */
#include "infoform.h"

#include "printmode.h"
#include "programinfo.h"
#include "qtdialogs.h"
#include "requestcheckbox.h"

#include <QApplication>
#include <QLabel>

namespace {

using namespace colour;

constexpr Look kTitle{.points = 13.5, .bold = true, .foreground = kWhite, .background = kPanel, .centred = true};
constexpr Look kAbout{.points = 8.25, .foreground = kWhite, .background = kPanel};
constexpr Look kLicence{.points = 9.75, .foreground = kBlack, .background = kWindow};
constexpr Look kPrintMode{.points = 9.75, .bold = true, .foreground = kWhite, .background = kPanel};
constexpr Look kOkay{.points = 18, .bold = true, .italic = true, .foreground = kWindow, .background = kPanel, .centred = true};
constexpr Look kFooter{.points = 8.25, .foreground = kNavy, .background = kWindow, .centred = true};
constexpr Look kPanelShape{.foreground = kGrey, .background = kPanel};

// The code below looks up entries by name ("Kontroll1", "Bild1", "Bezeichnung6" to
// "Bezeichnung8"), so a renamed entry must be renamed there too. Empty captions are filled in
// later.
const ControlSpec kControls[] = {
    {"Figur1", ControlKind::Rectangle, {120, 120, 3255, 3375}, "", kPanelShape},
    {"Bezeichnung5", ControlKind::Label, {120, 240, 3255, 495}, "M u l t i p l i k a t i o n", kTitle},
    {"Bezeichnung6", ControlKind::Label, {240, 720, 3015, 975}, "", kAbout},
    {"Bezeichnung7", ControlKind::Label, {240, 1800, 3015, 495}, "", kLicence},
    {"Kontroll1", ControlKind::CheckBox, {240, 2400, 3135, 255}, "  Druckmodus deaktivieren", kPrintMode},
    {"Bezeichnung1", ControlKind::ClickLabel, {240, 2880, 2175, 495}, "O k a y", kOkay},
    {"Bild1", ControlKind::Picture, {2400, 2880, 855, 495}, "", {}, nullptr, ":/icons/okay.svg"},
    {"Bezeichnung8", ControlKind::Label, {120, 3600, 3255, 255}, "", kFooter},
};

} // namespace

InfoForm::InfoForm(PrintMode &printMode, QWidget *parent)
    : FormBase(QStringLiteral("KVOLABEL"), tr("Programm-Info"), 3510, 4005, colour::kWindow, parent)
    , m_printMode(printMode)
{
    buildControls(kControls);
    const Controls &c = controls();
    auto *checkBox = c.get<RequestCheckBox>(QStringLiteral("Kontroll1"));
    // The box starts ticked exactly when printing is locked.
    checkBox->setChecked(printMode.locked());
    // A dark tick on a white box reads better than the label's white on violet.
    QPalette indicator = checkBox->palette();
    indicator.setColor(QPalette::Base, Qt::white);
    indicator.setColor(QPalette::Text, Qt::black);
    checkBox->setPalette(indicator);
    // The box stays ticked while the password is asked; only a right one unticks it.
    connect(checkBox, &RequestCheckBox::changeRequested, this, &InfoForm::printModeRequested);
    onClick("Bezeichnung1", [this] { leave(); });
    onClick("Bild1", [this] { leave(); });
    // The picture does what "O k a y" does: one stop for Tab is enough.
    c.widget(QStringLiteral("Bild1"))->setAccessibleName(tr("Okay"));
    setKeyboardReach(c.widget(QStringLiteral("Bild1")), Qt::NoFocus);
    c.get<QLabel>(QStringLiteral("Bezeichnung8"))->setText(ProgramInfo::footerText());
}

void InfoForm::onActivated()
{
    // The about and licence texts are set on every activation, not once in the constructor.
    placeOnScreen(4);
    const Controls &c = controls();
    c.get<QLabel>(QStringLiteral("Bezeichnung6"))->setText(QtDialogs::displayText(ProgramInfo::aboutText()));
    c.get<QLabel>(QStringLiteral("Bezeichnung7"))->setText(QtDialogs::displayText(ProgramInfo::licenceText()));
}

void InfoForm::leave()
{
    hide();
    // The keyboard goes back to the window beside which the info stood.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != this && top->isVisible() && qobject_cast<FormBase *>(top)) {
            top->activateWindow();
            return;
        }
}

void InfoForm::escapePressed()
{
    leave();
}

bool InfoForm::returnPressed()
{
    leave();
    return true;
}

// Locks printing whatever the box shows, so an unlock made here does not outlast the window's
// close box, while leave keeps it.
bool InfoForm::closeRequested()
{
    m_printMode.lock();
    return true;
}

void InfoForm::printModeRequested(bool locked)
{
    // A tick locks at once. An untick only asks PrintMode to unlock, under this window's title,
    // and may be refused.
    if (locked)
        m_printMode.lock();
    else
        m_printMode.requestUnlock(windowTitle());
    // The box follows PrintMode's actual state, so a refused unlock leaves it ticked.
    controls().get<QCheckBox>(QStringLiteral("Kontroll1"))->setChecked(m_printMode.locked());
}
