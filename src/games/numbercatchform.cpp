/*
 * Builds Form4 for the number-catch game and keeps it in step with NumberCatch. A QTimer follows
 * the game's timer state and calls tick, and the field is drawn as glyphs on a CharacterSurface.
 * The speed scroll bar, arrow pictures and arrow keys drive the game. After each changed signal
 * the field also gets a spoken description of the target digit and the way to it from the catcher.
 */
#include "numbercatchform.h"

#include "accessibility.h"
#include "charactersurface.h"
#include "numbercatch.h"
#include "twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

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

// The scroll bar row ends with its minimum, maximum and start value, which here are the fastest,
// slowest and starting speeds in seconds.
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
    const char *spoken;
};

// Each entry ties an arrow picture and an arrow key to a direction and its spoken word;
// QT_TRANSLATE_NOOP only marks the word, and tr translates it where it is used.
constexpr Steer kSteering[] = {
    {"Bild1", Qt::Key_Left, Direction::Left, QT_TRANSLATE_NOOP("NumberCatchForm", "links")},
    {"Bild2", Qt::Key_Up, Direction::Up, QT_TRANSLATE_NOOP("NumberCatchForm", "hoch")},
    {"Bild3", Qt::Key_Down, Direction::Down, QT_TRANSLATE_NOOP("NumberCatchForm", "runter")},
    {"Bild4", Qt::Key_Right, Direction::Right, QT_TRANSLATE_NOOP("NumberCatchForm", "rechts")},
};

// How far and which way: "2 nach rechts", "1 nach oben"; nothing for 0.
QString steps(int count, const char *forward, const char *backward)
{
    // Zero steps give an empty text, which fieldDescription then drops from its list.
    if (count == 0)
        return {};
    // The sign chooses the direction word and the count is shown without it: -3 with "rechts",
    // "links" gives "3 nach links".
    return NumberCatchForm::tr("%1 nach %2").arg(qAbs(count))
        .arg(NumberCatchForm::tr(count > 0 ? forward : backward));
}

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
    describeForKeyboard();
    previewKeys();
    // showGame runs once here so the timer and the field match the game before any changed signal
    // arrives.
    showGame();
}

void NumberCatchForm::describeForKeyboard()
{
    for (const Steer &steer : kSteering)
        controls().widget(QString::fromLatin1(steer.picture))->setAccessibleName(tr(steer.spoken));
    QWidget *speed = controls().widget(QStringLiteral("HBildlauf1"));
    speed->setAccessibleName(tr("Tempo"));
    setKeyboardReach(speed, Qt::TabFocus);
    // The field says what to catch and where; it has the focus when a game
    // starts, so a screen reader follows it.
    m_surface->setFocusPolicy(Qt::TabFocus);
    // Tab goes from ENDE to the speed bar and then to the field; the arrow pictures are left out
    // of this order.
    setTabOrder(controls().widget(QStringLiteral("Befehl1")), speed);
    setTabOrder(speed, m_surface);
    m_surface->setFocus();
}

QString NumberCatchForm::fieldDescription() const
{
    const QString &remaining = m_game->remaining();
    // Rows are counted from the top of the field, so catcher row 9 is spoken as row 7.
    const QString catcher = tr("Fänger in Spalte %1, Zeile %2.")
                                .arg(m_game->catcherColumn())
                                .arg(m_game->catcherRow() - NumberCatch::kFirstRow + 1);
    if (remaining.isEmpty())
        return tr("Alle Ziffern gefangen.");
    const QChar target = remaining.front();
    const QList<NumberCatch::Piece> pieces = m_game->shownPieces();
    const auto shown = std::find_if(pieces.begin(), pieces.end(),
                                    [target](const NumberCatch::Piece &p) { return p.character == target; });
    // Until the digits are first drawn, the target is not among the shown pieces, so only the
    // target and the catcher's place are spoken.
    if (shown == pieces.end())
        return tr("Fange die %1. %2").arg(target).arg(catcher);
    // Steps are target minus catcher: a target at column 16, row 5 with the catcher at 14, 9 gives
    // "2 nach rechts, 4 nach oben".
    QStringList way{steps(shown->column - m_game->catcherColumn(), "rechts", "links"),
                    steps(shown->row - m_game->catcherRow(), "unten", "oben")};
    way.removeAll(QString());
    return tr("Fange die %1: %2. %3").arg(target).arg(way.join(QStringLiteral(", ")), catcher);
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
    // The timer calls tick on the game directly; showGame only sets, starts and stops it.
    connect(m_timer, &QTimer::timeout, m_game, &NumberCatch::tick);
    connect(m_game, &NumberCatch::changed, this, &NumberCatchForm::showGame);
}

void NumberCatchForm::showGame()
{
    // Setting the interval of a running timer restarts it: only a new speed may.
    if (m_timer->interval() != m_game->timerInterval())
        m_timer->setInterval(m_game->timerInterval());
    // A disabled game timer stops the real one, and an enabled one starts it only when it is idle,
    // so a repaint never restarts the beat.
    if (!m_game->timerEnabled())
        m_timer->stop();
    else if (!m_timer->isActive())
        m_timer->start();

    QList<CharacterSurface::Glyph> glyphs;
    for (const NumberCatch::Piece &piece : m_game->shownPieces()) {
        // Each cell is kCellPoints wide and high, so the catcher at column 14, row 9 is drawn at
        // 196, 126.
        const QPointF corner(NumberCatch::kCellPoints * piece.column,
                             NumberCatch::kCellPoints * piece.row);
        glyphs.append({piece.character, corner});
    }
    m_surface->setGlyphs(glyphs);
    controls().get<QLabel>(QStringLiteral("Bezeichnung3"))->setText(m_game->targetShown());
    setSpokenName(m_surface, fieldDescription());
}

bool NumberCatchForm::previewKey(QKeyEvent *event)
{
    // Returning true marks Esc and the arrow keys as handled; every other key returns false.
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
    // The window is placed again each time it is activated.
    placeOnScreen();
}

bool NumberCatchForm::closeRequested()
{
    // The close is refused; askToQuit asks the question and ends the game on Yes.
    m_game->askToQuit();
    return false;
}
