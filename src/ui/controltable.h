#pragma once

#include <QRgb>

#include <optional>

// One row per control of a window: what it is, where it stands (twips,
// relative to its parent) and how it looks. A window's layout is one table.
enum class ControlKind {
    Label,
    Button,
    Picture,    // picture box: an icon, clickable, may hold other controls
    TextBox,    // multi-line, read-only text with a vertical scroll bar
    CheckBox,
    Rectangle,  // shape
    Circle,     // shape
    Line,       // rect holds x1, y1, x2, y2
    ClickLabel, // label that reports clicks
    AnswerCell, // label that takes a dropped digit key
    DigitKey,
    ListBox,
    HScrollBar, // horizontal scroll bar over a range of whole numbers
    SpinBox,    // a whole number typed or stepped within a range
    RadioButton, // one of the radio buttons beside it, all in the same parent
};

namespace colour {
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kNavy = 0x000080;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kCyan = 0x00FFFF;
constexpr QRgb kGreen = 0x008000;
constexpr QRgb kRewardGreen = 0x00C000;
constexpr QRgb kSilver = 0xC0C0C0;
constexpr QRgb kGrey = 0x808080;
constexpr QRgb kLightGrey = 0xE0E0E0;
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kBrown = 0x804000;
constexpr QRgb kWindow = 0xC0C0FF; // the windows' light violet
constexpr QRgb kPanel = 0x8080FF;  // the darker violet of cells and panels
} // namespace colour

struct Look
{
    double points = 9.75;
    bool bold = false;
    bool italic = false;
    std::optional<QRgb> foreground;
    std::optional<QRgb> background;
    bool centred = false;
    int borderWidth = 1;     // shapes and lines
    bool fixedPitch = false; // "Courier New" instead of the sans-serif font
};

struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A scroll bar's or spin box's smallest and largest value and its value at start.
struct ScrollRange
{
    int minimum = 0;
    int maximum = 0;
    int value = 0;
};

struct ControlSpec
{
    const char *name = "";
    ControlKind kind = ControlKind::Label;
    TwipsRect rect;
    const char *caption = ""; // UTF-8, translated through the "Controls" context
    Look look;
    const char *parent = nullptr; // the picture box that holds the control
    const char *icon = nullptr;   // resource name of a picture's image
    bool visible = true;
    ScrollRange range; // scroll bars and spin boxes only
};
