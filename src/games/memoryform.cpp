/*
 * Builds the memo window of the memory game: two command buttons, a frame and 18 clickable card
 * labels, each of which passes its card number to MemoryGame. The window repaints every card from
 * the game on each changed signal, colouring found cards and giving each label a spoken name.
 */
#include "memoryform.h"

#include "accessibility.h"
#include "memorygame.h"
#include "twips.h"

#include <QLabel>

#include <array>
#include <vector>

namespace {

using namespace colour;

constexpr QRgb kFoundCard = 0x0000FF;
constexpr double kCardPoints = 18;
constexpr Look kCard{.points = kCardPoints, .bold = true, .foreground = kWhite, .background = kPanel, .centred = true};

// Cards 1 to 9 stand in the left column; card k of 10 to 18 stands on the
// right, beside card k - 9.
constexpr std::array<const char *, MemoryGame::kCards> kCardNames = {
    "Bezeichnung1",  "Bezeichnung2",  "Bezeichnung3",  "Bezeichnung4",  "Bezeichnung5",
    "Bezeichnung6",  "Bezeichnung7",  "Bezeichnung8",  "Bezeichnung9",  "Bezeichnung10",
    "Bezeichnung11", "Bezeichnung12", "Bezeichnung13", "Bezeichnung14", "Bezeichnung15",
    "Bezeichnung16", "Bezeichnung17", "Bezeichnung18"};

std::vector<ControlSpec> controlTable()
{
    std::vector<ControlSpec> table{
        {"Befehl1", ControlKind::Button, {120, 120, 735, 495}, "ENDE", {.points = 8.25, .bold = true}},
        {"Befehl2", ControlKind::Button, {120, 720, 735, 495}, "Hilfe", {.points = 9.75, .bold = true}},
        {"Figur3", ControlKind::Rectangle, {960, 120, 5415, 5535}, "", {.foreground = kPanel}},
    };
    // Card k sits in row (k - 1) % 9, so card 10 has top 240 like card 1 but left 3720, and card
    // 18 has top 5040.
    for (int k = 1; k <= MemoryGame::kCards; ++k) {
        const int left = k <= 9 ? 1080 : 3720;
        const int top = 240 + 600 * ((k - 1) % 9);
        table.push_back({kCardNames[k - 1], ControlKind::ClickLabel, {left, top, 2535, 495}, "", kCard});
    }
    return table;
}

} // namespace

MemoryForm::MemoryForm(MemoryGame *game, QWidget *parent)
    : FormBase(QStringLiteral("memo"), tr("Memory"), 6525, 5805, colour::kWindow, parent)
    , m_game(game)
{
    // The window becomes the game's Qt parent, so the game is deleted with it.
    game->setParent(this);
    removeCloseBox();
    buildControls(controlTable());
    for (int k = 1; k <= MemoryGame::kCards; ++k)
        onClick(kCardNames[k - 1], [this, k] { m_game->clickCard(k); });
    onClick("Befehl1", [this] { m_game->askToQuit(); });
    onClick("Befehl2", [this] { m_game->showRules(); });
    connect(game, &MemoryGame::changed, this, &MemoryForm::showGame);
    showGame();
    controls().widget(QString::fromLatin1(kCardNames[0]))->setFocus();
}

QString MemoryForm::cardName(int k) const
{
    const MemoryGame::Card &card = m_game->card(k);
    // A found card still shows its face, so found is tested before the empty caption that marks a
    // face-down card.
    if (card.found)
        return tr("Karte %1: gefunden, %2").arg(k).arg(card.caption);
    if (card.caption.isEmpty())
        return tr("Karte %1: verdeckt").arg(k);
    return tr("Karte %1: %2").arg(k).arg(card.caption);
}

void MemoryForm::escapePressed()
{
    m_game->askToQuit();
}

void MemoryForm::showGame()
{
    for (int k = 1; k <= MemoryGame::kCards; ++k) {
        const MemoryGame::Card &card = m_game->card(k);
        auto *label = controls().get<QLabel>(QString::fromLatin1(kCardNames[k - 1]));
        label->setText(card.caption);
        QPalette palette = label->palette();
        // Found cards get a blue background and the others keep the panel colour; the font's third
        // argument also follows found.
        palette.setColor(QPalette::Window, QColor(card.found ? kFoundCard : kPanel));
        label->setPalette(palette);
        label->setFont(twips::sansFont(kCardPoints, true, card.found));
        setSpokenName(label, cardName(k));
    }
}

void MemoryForm::onActivated()
{
    // Centred when first shown; afterwards the window stays where it was.
    if (m_placed)
        return;
    placeOnScreen();
    m_placed = true;
}

// Returning false refuses the close, and the game's quit question decides what happens next.
bool MemoryForm::closeRequested()
{
    m_game->askToQuit();
    return false;
}
