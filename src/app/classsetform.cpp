/*
 * Builds the "Klassensatz" window from the control table, binds each control to a ClassSetChoice
 * and routes the two buttons, Return, Esc and the close box. The choice object is the only store:
 * the widgets push every change into it, and save reads from it after making the spin box take any
 * typed number. The radio buttons map to sheet kinds through kKinds, and kindChosen enables the
 * staircase box only for kinds that have one. The opener given to the choice shows the written
 * file through QDesktopServices.
 */
#include "classsetform.h"

#include "requestcheckbox.h"

#include <QDesktopServices>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QUrl>

namespace {

using namespace colour;

constexpr Look kPanelShape{.foreground = kGrey, .background = kPanel};
constexpr Look kAbout{.points = 8.25, .foreground = kWhite, .background = kPanel};
constexpr Look kChoice{.points = 9.75, .bold = true, .foreground = kWhite, .background = kPanel};
constexpr Look kNumber{.points = 9.75, .bold = true, .foreground = kBlack, .background = kWhite};
constexpr Look kCommand{.points = 9.75, .bold = true};

constexpr auto L = ControlKind::Label;
constexpr auto R = ControlKind::RadioButton;

// The spin box is built with 1, 100 and ClassSetChoice::kStartCount; setCount still clamps any
// value to classset's limits.
const ControlSpec kControls[] = {
    {"Figur1", ControlKind::Rectangle, {120, 120, 4560, 3135}, "", kPanelShape},
    {"Bezeichnung1", L, {240, 240, 4320, 495},
     "Verschiedene Rechenblätter für alle Kinder einer Klasse, danach ihre Lösungsblätter, "
     "in einer PDF-Datei.", kAbout},
    {"Bezeichnung2", L, {240, 870, 2175, 255}, "Anzahl der Blätter:", kChoice},
    {"Drehfeld1", ControlKind::SpinBox, {2520, 810, 975, 375}, "", kNumber, nullptr, nullptr,
     true, {1, 100, ClassSetChoice::kStartCount}},
    {"Bezeichnung3", L, {240, 1350, 2175, 255}, "Blatt:", kChoice},
    {"Option1", R, {480, 1680, 2055, 255}, "einreihig", kChoice},
    {"Option2", R, {480, 1980, 2055, 255}, "zweireihig", kChoice},
    {"Option3", R, {480, 2280, 2055, 255}, "dreireihig", kChoice},
    {"Kontroll1", ControlKind::CheckBox, {240, 2760, 1215, 255}, "Treppe", kChoice},
    {"Befehl1", ControlKind::Button, {120, 3435, 2205, 495}, "Speichern …", kCommand},
    {"Befehl2", ControlKind::Button, {2475, 3435, 2205, 495}, "Schließen", kCommand},
};

// Ties each radio button's name in the table to the sheet kind it stands for.
const std::pair<const char *, const SheetKind *> kKinds[] = {
    {"Option1", &sheetkinds::kOneRow},
    {"Option2", &sheetkinds::kTwoRow},
    {"Option3", &sheetkinds::kThreeRow},
};

// A dark mark on a white box reads better than the label's white on violet;
// a choice that does not apply is greyed out against the panel.
void markReadably(QWidget *choice)
{
    // Only this control's palette changes; the panel and the labels keep theirs.
    QPalette palette = choice->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(kWindow));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(kGrey));
    choice->setPalette(palette);
}

} // namespace

ClassSetForm::ClassSetForm(Dialogs &dialogs, ClassSetChoice::Writer write, QWidget *parent)
    : FormBase(QStringLiteral("Klassensatz"), tr("Klassensatz"), 4800, 4050, colour::kWindow, parent)
    , m_choice(dialogs, std::move(write),
               [](const QString &fileName) { QDesktopServices::openUrl(QUrl::fromLocalFile(fileName)); })
{
    // buildControls must run first, because bindChoices and describeForKeyboard look the widgets
    // up by name.
    buildControls(kControls);
    bindChoices();
    onClick("Befehl1", [this] { save(); });
    onClick("Befehl2", [this] { close(); });
    describeForKeyboard();
}

void ClassSetForm::bindChoices()
{
    const Controls &c = controls();
    auto *count = c.get<QSpinBox>(QStringLiteral("Drehfeld1"));
    // valueChanged fires on every step or typed value that is taken, so the choice always holds
    // the number shown.
    connect(count, &QSpinBox::valueChanged, this, [this](int value) { m_choice.setCount(value); });
    for (const auto &[name, kind] : kKinds) {
        auto *option = c.get<QRadioButton>(QString::fromLatin1(name));
        markReadably(option);
        // toggled fires for the button turned off as well as the one turned on; acting only on
        // "on" gives one kindChosen per switch.
        connect(option, &QRadioButton::toggled, this, [this, kind](bool on) {
            if (on)
                kindChosen(*kind);
        });
    }
    auto *staircase = c.get<RequestCheckBox>(QStringLiteral("Kontroll1"));
    markReadably(staircase);
    // The box is ticked only here, after the choice has stored the wish, so the box and the choice
    // cannot disagree.
    connect(staircase, &RequestCheckBox::changeRequested, this, [this, staircase](bool wanted) {
        m_choice.setStaircase(wanted);
        staircase->setChecked(wanted);
    });
    // Checking Option1 emits toggled if it changes the button. The explicit kindChosen then sets
    // the staircase box's enabled state from the choice, whether or not a signal came.
    c.get<QRadioButton>(QStringLiteral("Option1"))->setChecked(true);
    kindChosen(m_choice.kind());
}

void ClassSetForm::describeForKeyboard()
{
    const Controls &c = controls();
    QWidget *count = c.widget(QStringLiteral("Drehfeld1"));
    count->setAccessibleName(tr("Anzahl der Blätter"));
    // The label becomes the spin box's buddy, so it names the spin box for keyboard focus.
    c.get<QLabel>(QStringLiteral("Bezeichnung2"))->setBuddy(count);
    setTabChain({"Drehfeld1", "Option1", "Option2", "Option3", "Kontroll1", "Befehl1", "Befehl2"});
}

void ClassSetForm::start()
{
    // Shown before it is placed, as the start menu is in Application::start.
    show();
    placeOnScreen();
    activateWindow();
    auto *count = controls().get<QSpinBox>(QStringLiteral("Drehfeld1"));
    count->setFocus(Qt::TabFocusReason);
    // All text is selected, so the first digits typed replace the start value rather than being
    // added to it.
    count->selectAll();
}

void ClassSetForm::kindChosen(const SheetKind &kind)
{
    m_choice.setKind(kind);
    controls().widget(QStringLiteral("Kontroll1"))->setEnabled(m_choice.staircaseApplies());
}

void ClassSetForm::save()
{
    // A number typed but not yet taken (no key since) counts as shown.
    controls().get<QSpinBox>(QStringLiteral("Drehfeld1"))->interpretText();
    m_choice.save();
}

void ClassSetForm::escapePressed()
{
    close();
}

bool ClassSetForm::returnPressed()
{
    // A Return that FormBase handles goes no further. Any other Return saves, and true is returned
    // either way.
    if (FormBase::returnPressed())
        return true;
    save();
    return true;
}

bool ClassSetForm::closeRequested()
{
    Q_EMIT finished();
    return true;
}
