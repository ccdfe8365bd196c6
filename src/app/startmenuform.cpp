/*
 * Builds the start menu from a fixed table: an easel and blackboard drawn from lines and
 * rectangles, five clickable pictures with captions, and a read-only help box. Each picture click
 * only emits a signal, and whoever connects to it decides what the choice does. Esc emits
 * exitChosen as the exit picture does, while the close box emits closeChosen instead. The help
 * text is loaded on each activation.
 */
#include "startmenuform.h"

#include "qtdialogs.h"
#include "readonlytextbox.h"
#include "startmenu.h"

namespace {

using namespace colour;

constexpr Look kCaption{.points = 9.75, .bold = true, .foreground = kWhite, .background = kBlack, .centred = true};
constexpr Look kHelp{.points = 9.75, .bold = true, .foreground = kWhite, .background = kBlack};
constexpr Look kBoard{.foreground = kBrown, .background = kBlack, .borderWidth = 4};
constexpr Look kChalkFrame{.foreground = kGrey};
constexpr Look kTextFrame{.foreground = kWhite};
constexpr Look kTray{.foreground = kBlack, .background = kSilver};
constexpr Look kCrossbar{.foreground = kBlack, .background = kBrown};
constexpr Look kLeg{.foreground = kBrown, .borderWidth = 4};
constexpr Look kString{.foreground = kBlack};

// Short aliases for the two kinds that make up most entries of the table.
constexpr auto P = ControlKind::Picture;
constexpr auto L = ControlKind::Label;

// The constructor and describeForKeyboard look up the picture and text names, so they must stay in
// step. "Bild3" is the exit picture and "Bild6" the three-row one; the numbers do not follow the
// layout.
const ControlSpec kControls[] = {
    // The easel behind the board.
    {"Linie1", ControlKind::Line, {1080, 6960, 2040, 4320}, "", kLeg},
    {"Linie2", ControlKind::Line, {5160, 6960, 4200, 4320}, "", kLeg},
    {"Figur5", ControlKind::Rectangle, {1560, 5400, 3135, 495}, "", kCrossbar},
    {"Figur1", ControlKind::Rectangle, {120, 240, 6015, 4335}, "", kBoard},
    {"Figur2", ControlKind::Rectangle, {480, 600, 5295, 3615}, "", kChalkFrame},
    {"Figur4", ControlKind::Rectangle, {720, 1680, 4815, 2295}, "", kTextFrame},
    {"Figur3", ControlKind::Rectangle, {4560, 4200, 735, 255}, "", kTray},
    {"Linie4", ControlKind::Line, {960, 4320, 960, 4800}, "", kString},
    {"Bild5", P, {720, 4800, 495, 495}, "", {}, nullptr, ":/icons/sponge.svg"},

    {"Bild3", P, {720, 840, 495, 495}, "", {}, nullptr, ":/icons/exit.svg"},
    {"Bild1", P, {1680, 840, 495, 495}, "", {}, nullptr, ":/icons/one-row.svg"},
    {"Bild2", P, {2880, 840, 495, 495}, "", {}, nullptr, ":/icons/two-row.svg"},
    {"Bild6", P, {4080, 840, 495, 495}, "", {}, nullptr, ":/icons/three-row.svg"},
    {"Bild4", P, {5040, 840, 495, 495}, "", {}, nullptr, ":/icons/info.svg"},
    {"Bezeichnung1", L, {600, 1320, 735, 255}, "Ende", kCaption},
    {"Bezeichnung3", L, {1320, 1320, 1215, 255}, "einreihig", kCaption},
    {"Bezeichnung4", L, {2520, 1320, 1215, 255}, "zweireihig", kCaption},
    {"Bezeichnung5", L, {3720, 1320, 1215, 255}, "dreireihig", kCaption},
    {"Bezeichnung2", L, {4920, 1320, 735, 255}, "Info", kCaption},
    {"Text1", ControlKind::TextBox, {840, 1800, 4575, 2055}, "", kHelp},
};

} // namespace

StartMenuForm::StartMenuForm(QWidget *parent)
    : FormBase(QStringLiteral("Form0"), tr("Schriftliche Multiplikation"), 6300, 6705,
               colour::kWindow, parent)
{
    buildControls(kControls);
    onClick("Bild3", [this] { Q_EMIT exitChosen(); });
    onClick("Bild1", [this] { Q_EMIT oneRowChosen(); });
    onClick("Bild2", [this] { Q_EMIT twoRowChosen(); });
    onClick("Bild6", [this] { Q_EMIT threeRowChosen(); });
    onClick("Bild4", [this] { Q_EMIT infoChosen(); });
    // The box's own frame is removed because the drawn "Figur4" rectangle already frames it, 120
    // units outside the box on every side.
    controls().get<ReadOnlyTextBox>(QStringLiteral("Text1"))->setFrameShape(QFrame::NoFrame);
    describeForKeyboard();
}

void StartMenuForm::describeForKeyboard()
{
    const Controls &c = controls();
    // The pictures read as the captions under them.
    const std::pair<const char *, QString> pictures[] = {
        {"Bild1", tr("einreihig")}, {"Bild2", tr("zweireihig")}, {"Bild6", tr("dreireihig")},
        {"Bild4", tr("Info")},      {"Bild3", tr("Ende")},
    };
    // Each picture gets the caption shown beneath it as its accessible name.
    for (const auto &[name, caption] : pictures)
        c.widget(QString::fromLatin1(name))->setAccessibleName(caption);
    QWidget *help = c.widget(QStringLiteral("Text1"));
    help->setAccessibleName(tr("Hilfe"));
    // Ende stands leftmost but comes last among the pictures, so tabbing from Bild1, which gets
    // the first focus, reaches the three sheet kinds first.
    setTabChain({"Bild1", "Bild2", "Bild6", "Bild4", "Bild3", "Text1"});
    c.widget(QStringLiteral("Bild1"))->setFocus();
}

void StartMenuForm::escapePressed()
{
    Q_EMIT exitChosen();
}

void StartMenuForm::onActivated()
{
    auto *help = controls().get<ReadOnlyTextBox>(QStringLiteral("Text1"));
    help->setPlainText(QtDialogs::displayText(startmenu::helpText()));
}

// Returns false, where InfoForm returns true, and leaves the close to the receiver of closeChosen.
bool StartMenuForm::closeRequested()
{
    Q_EMIT closeChosen();
    return false;
}
