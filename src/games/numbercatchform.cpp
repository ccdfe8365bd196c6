#include "numbercatchform.h"

#include "charactersurface.h"
#include "numbercatch.h"
#include "twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

namespace {

using namespace colour;
using Direction = NumberCatch::Direction;

constexpr Look kCommand{.points = 8.25, .bold = true};
constexpr Look kTarget{.points = 24, .bold = true, .foreground = kRed, .background = kWindow, .centred = true};
constexpr Look kSpeedPanel{.foreground = kBlack, .background = kWindow};
constexpr Look kSpeedLabel{.points = 8.25, .bold = true, .foreground = kBlack, .background = kWindow};
constexpr Look kFieldFrame{.foreground = kBlack};
constexpr double kFieldPoints = 13.5;

constexpr auto P = ControlKind::Picture;

const ControlSpec kControls[] = {
    {"Befehl1", ControlKind::Button, {120, 120, 735, 495}, "ENDE", kCommand},
    {"Bild1", P, {1200, 120, 495, 495}, "", {}, nullptr, ":/icons/arrow-left.svg"},
    {"Bild2", P, {1680, 120, 495, 495}, "", {}, nullptr, ":/icons/arrow-up.svg"},
    {"Bild3", P, {2160, 120, 495, 495}, "", {}, nullptr, ":/icons/arrow-down.svg"},
    {"Bild4", P, {2640, 120, 495, 495}, "", {}, nullptr, ":/icons/arrow-right.svg"},
    {"Bezeichnung3", ControlKind::Label, {3480, 120, 375, 495}, "0", kTarget},
    {"Figur1", ControlKind::Rectangle, {4200, 120, 2895, 495}, "", kSpeedPanel},
    {"Bezeichnung1", ControlKind::Label, {4320, 240, 735, 255}, "schnell", kSpeedLabel},
    {"HBildlauf1", ControlKind::HScrollBar, {5040, 240, 1095, 255}, "", {}, nullptr, nullptr, true,
     {NumberCatch::kFastest, NumberCatch::kSlowest, NumberCatch::kStartSpeed}},
    {"Bezeichnung2", ControlKind::Label, {6240, 240, 735, 255}, "langsam", kSpeedLabel},
    {"Figur2", ControlKind::Rectangle, {120, 720, 6975, 4215}, "", kFieldFrame},
};

// The pictures and keys that steer the catcher.
struct Steer
{
    const char *picture;
    Qt::Key key;
    Direction direction;
};

constexpr Steer kSteering[] = {
    {"Bild1", Qt::Key_Left, Direction::Left},
    {"Bild2", Qt::Key_Up, Direction::Up},
    {"Bild3", Qt::Key_Down, Direction::Down},
    {"Bild4", Qt::Key_Right, Direction::Right},
};

} // namespace

NumberCatchForm::NumberCatchForm(NumberCatch *game, QWidget *parent)
    : FormBase(QStringLiteral("Form4"), tr("Zahlfange"), 7245, 5085, colour::kWindow, parent)
    , m_game(game)
{
    game->setParent(this);
    removeCloseBox();
    m_surface = new CharacterSurface(twips::sansFont(kFieldPoints, true), QColor(colour::kNavy), this);
    m_surface->setObjectName(QStringLiteral("field"));
    buildControls(kControls);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Zeit1"));
    connectControls();
    previewKeys();
    showGame();
}

void NumberCatchForm::connectControls()
{
    for (const Steer &steer : kSteering) {
        onClick(steer.picture, [this, direction = steer.direction] { m_game->move(direction); });
        // The arrow keys steer from anywhere in the window, and the game has
        // no other keys: the pictures are no stops for Tab, nor for Space.
        setKeyboardReach(controls().widget(QString::fromLatin1(steer.picture)), Qt::NoFocus);
    }
    onClick("Befehl1", [this] { m_game->askToQuit(); });
    auto *speed = controls().get<QScrollBar>(QStringLiteral("HBildlauf1"));
    // Dragging the thumb changes the value as it goes, so both reach here.
    connect(speed, &QScrollBar::valueChanged, this, [this](int seconds) {
        m_game->setSpeed(seconds);
        // The next arrow key steers the catcher, not the scroll bar.
        controls().widget(QStringLiteral("Bild1"))->setFocus();
    });
    connect(m_timer, &QTimer::timeout, m_game, &NumberCatch::tick);
    connect(m_game, &NumberCatch::changed, this, &NumberCatchForm::showGame);
}

void NumberCatchForm::showGame()
{
    // Setting the interval of a running timer restarts it: only a new speed may.
    if (m_timer->interval() != m_game->timerInterval())
        m_timer->setInterval(m_game->timerInterval());
    if (!m_game->timerEnabled())
        m_timer->stop();
    else if (!m_timer->isActive())
        m_timer->start();

    QList<CharacterSurface::Glyph> glyphs;
    for (const NumberCatch::Piece &piece : m_game->shownPieces()) {
        const QPointF corner(NumberCatch::kCellPoints * piece.column,
                             NumberCatch::kCellPoints * piece.row);
        glyphs.append({piece.character, corner});
    }
    m_surface->setGlyphs(glyphs);
    controls().get<QLabel>(QStringLiteral("Bezeichnung3"))->setText(m_game->targetShown());
}

bool NumberCatchForm::previewKey(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        m_game->askToQuit();
        return true;
    }
    for (const Steer &steer : kSteering) {
        if (event->key() == steer.key) {
            m_game->move(steer.direction);
            return true;
        }
    }
    return false;
}

void NumberCatchForm::onActivated()
{
    placeOnScreen();
}

bool NumberCatchForm::closeRequested()
{
    m_game->askToQuit();
    return false;
}
