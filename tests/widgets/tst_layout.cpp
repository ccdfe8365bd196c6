// Every control of the start menu, the one-row form, the program-info window
// and the two reward games stands where the layout puts it (twips, 15 to a
// pixel), with its caption, font and colours; windows have fixed client sizes
// and captions.
// For the two- and three-row forms, what differs between them.

#include "commandline.h"
#include "infoform.h"
#include "memoryform.h"
#include "multirowform.h"
#include "numbercatchform.h"
#include "onerowform.h"
#include "formbase.h"
#include "picturebox.h"
#include "startmenuform.h"
#include "trainerfixture.h"

#include <QAbstractScrollArea>
#include <QFontInfo>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <optional>
#include <span>

namespace {

using kit::px;

// A rectangle as the layout gives it in twips; checkControl turns each field into pixels with px,
// so at 15 twips to a pixel {960, 120, 855, 495} becomes x 64, y 8, width 57 and height 33.
struct Twips
{
    int left, top, width, height; // a line: x1, y1, x2, y2
};

// The font a control is expected to carry. checkControl compares it against the widget's pixel
// size, taking points × 96 / 72 rounded, so 9.75 pt must be 13 px, 13.5 pt 18 px and 8.25 pt 11
// px.
struct FontLook
{
    double points;
    // Bold and italic default to false, so a brace list that gives only the size, such as
    // FontLook{9.75}, demands plain upright text.
    bool bold = false;
    bool italic = false;
};

// One table row. checkControl always checks the parent and the geometry; each of the other checks
// runs only when its field is set, so a row leaves a property unchecked by leaving the field null
// or empty.
struct Expected
{
    // The widget's object name, which kit::control looks up inside the window. Together with role
    // it also forms the data tag of the test row.
    const char *name;
    // Used only in the data tag, so a failure report names the control in words.
    const char *role;
    Twips rect;
    const char *caption = nullptr; // nullptr: not checked here
    // When this is empty the font is not compared at all. A set FontLook also fixes bold and
    // italic, not only the size.
    std::optional<FontLook> font;
    // Compared against the Text role for scroll areas and against the widget's foreground role for
    // any other widget.
    std::optional<QRgb> text;
    // When set, the background must also be painted, which means autoFillBackground is on or the
    // widget is a scroll area.
    std::optional<QRgb> back;
    const char *parent = nullptr; // the picture box holding the control
    // When true, rect holds two end points rather than a box, and the geometry is checked loosely
    // around the line, not compared exactly.
    bool line = false;
    // The widget must also be a PictureBox, or the row fails before any other check.
    bool icon = false; // a picture that shows an image
};

// These are 0xRRGGBB values with a zero alpha byte. QColor(QRgb) ignores alpha and makes the
// colour opaque, so they compare equal to the opaque palette colours.
constexpr QRgb kWhite = 0xFFFFFF, kBlack = 0x000000, kNavy = 0x000080, kRed = 0xFF0000,
               kCyan = 0x00FFFF, kGreen = 0x008000, kRewardGreen = 0x00C000,
               kSilver = 0xC0C0C0, kYellow = 0xFFFF00, kLight = 0xC0C0FF, kPanel = 0x8080FF;

constexpr FontLook kMenuCaption{9.75, true};
constexpr FontLook kCommand{9.75, true};
// This is 24 pt bold, which has to show up as a 32-pixel bold font on every digit cell that uses
// it.
constexpr FontLook kDigit{24, true};
constexpr FontLook kCarry{13.5, true};
constexpr FontLook kBarLetter{12, true};
constexpr FontLook kReward{13.5, true};
constexpr FontLook kKey{12, true};

// Builds a row that checks only the parent and the two end points. The caption, font and colours
// stay unset, so nothing else about the line widget is compared.
constexpr Expected line(const char *name, const char *role, Twips ends, const char *parent = nullptr)
{
    return {name, role, ends, nullptr, {}, {}, {}, parent, true};
}

// Builds a row for an image control placed directly on the window, with no parent set. It checks
// the exact box and that the PictureBox holds an image.
constexpr Expected picture(const char *name, const char *role, Twips rect)
{
    return {name, role, rect, nullptr, {}, {}, {}, nullptr, false, true};
}

// Builds a row that adds only a background colour to the geometry. A panel that is not a scroll
// area must therefore have autoFillBackground on for the row to pass.
constexpr Expected panel(const char *name, const char *role, Twips rect, QRgb back)
{
    return {name, role, rect, nullptr, {}, {}, back};
}

// The same caption is expected on both reward labels in the one-, two- and three-row forms, and it
// is compared exactly, spaces included.
const char *const kRewardText = "Du hast eine Belohnung, klicke hier . . .";

// Start menu rows. The Figur rows give no caption, font or colour, so only their place and parent
// are checked. Text1 has no caption, so its content is free, but its font and colours are not.
const Expected kStartMenu[] = {
    picture("Bild3", "end picture", {720, 840, 495, 495}),
    picture("Bild1", "one-row picture", {1680, 840, 495, 495}),
    picture("Bild2", "two-row picture", {2880, 840, 495, 495}),
    picture("Bild6", "three-row picture", {4080, 840, 495, 495}),
    picture("Bild4", "info picture", {5040, 840, 495, 495}),
    {"Bezeichnung1", "caption Ende", {600, 1320, 735, 255}, "Ende", kMenuCaption, kWhite, kBlack},
    {"Bezeichnung3", "caption einreihig", {1320, 1320, 1215, 255}, "einreihig", kMenuCaption, kWhite, kBlack},
    {"Bezeichnung4", "caption zweireihig", {2520, 1320, 1215, 255}, "zweireihig", kMenuCaption, kWhite, kBlack},
    {"Bezeichnung5", "caption dreireihig", {3720, 1320, 1215, 255}, "dreireihig", kMenuCaption, kWhite, kBlack},
    {"Bezeichnung2", "caption Info", {4920, 1320, 735, 255}, "Info", kMenuCaption, kWhite, kBlack},
    {"Text1", "help text box", {840, 1800, 4575, 2055}, nullptr, kMenuCaption, kWhite, kBlack},
    {"Figur1", "board", {120, 240, 6015, 4335}},
    {"Figur2", "chalk frame", {480, 600, 5295, 3615}},
    {"Figur4", "text frame", {720, 1680, 4815, 2295}},
    {"Figur3", "chalk tray", {4560, 4200, 735, 255}},
    {"Figur5", "easel crossbar", {1560, 5400, 3135, 495}},
    line("Linie1", "left leg", {1080, 6960, 2040, 4320}),
    line("Linie2", "right leg", {5160, 6960, 4200, 4320}),
    line("Linie4", "sponge string", {960, 4320, 960, 4800}),
    picture("Bild5", "sponge", {720, 4800, 495, 495}),
};

// One-row form rows. Rows with a parent give a rect relative to that parent: the gap panel Bild6
// starts at top 6000 twips (400 px), below the 362-pixel client, and its cells are placed inside
// it. Both reward labels and Figur5 share one rect. An empty caption "" demands an empty text,
// while nullptr skips the check.
const Expected kOneRowForm[] = {
    {"Befehl1", "command Ende", {960, 120, 855, 495}, "Ende", kCommand},
    {"Befehl15", "command Hilfe", {1800, 120, 855, 495}, "Hilfe", kCommand},
    {"Befehl21", "command mal E", {2640, 120, 855, 495}, "mal E", kCommand},
    {"Befehl20", "command mal Z", {3480, 120, 855, 495}, "mal Z", kCommand},
    {"Befehl13", "command mal H", {4320, 120, 855, 495}, "mal H", kCommand},
    {"Befehl12", "command Luecke", {5160, 120, 855, 495}, "Lücke", kCommand},
    {"Befehl14", "command Blatt", {6000, 120, 855, 495}, "Blatt", kCommand},

    {"Figur6", "task frame", {960, 840, 5895, 3615}},
    {"Bezeichnung1", "multiplicand thousands", {1560, 1560, 495, 495}, "", kDigit, kNavy, kLight},
    {"Bezeichnung2", "multiplicand hundreds", {2160, 1560, 495, 495}, "", kDigit, kNavy, kLight},
    {"Bezeichnung3", "multiplicand tens", {2760, 1560, 495, 495}, "", kDigit, kNavy, kLight},
    {"Bezeichnung4", "multiplicand units", {3360, 1560, 495, 495}, "", kDigit, kNavy, kLight},
    {"Figur3", "multiplication dot", {4120, 1750, 200, 200}},
    {"Bezeichnung5", "multiplier digit", {4560, 1560, 495, 495}, "", kDigit, kNavy, kLight},
    {"Bezeichnung6", "multiplier tens zero", {5160, 1560, 495, 495}, "0", kDigit, kNavy, kLight},
    {"Bezeichnung20", "multiplier hundreds zero", {5760, 1560, 495, 495}, "0", kDigit, kNavy, kLight},
    {"Bezeichnung7", "carry into thousands", {1560, 2040, 495, 375}, "", kCarry, kRed, kPanel},
    {"Bezeichnung8", "carry into hundreds", {2160, 2040, 495, 375}, "", kCarry, kRed, kPanel},
    {"Bezeichnung9", "carry into tens", {2760, 2040, 495, 375}, "", kCarry, kRed, kPanel},
    line("Linie1", "result line", {1560, 2520, 5040, 2520}),
    line("Linie6", "result line tens zero", {5040, 2520, 5640, 2520}),
    line("Linie7", "result line hundreds zero", {5640, 2520, 6240, 2520}),
    {"Bezeichnung10", "product ten-thousands", {2160, 2640, 495, 615}, "", kDigit, kCyan, kPanel},
    {"Bezeichnung11", "product thousands", {2760, 2640, 495, 615}, "", kDigit, kCyan, kPanel},
    {"Bezeichnung12", "product hundreds", {3360, 2640, 495, 615}, "", kDigit, kCyan, kPanel},
    {"Bezeichnung13", "product tens", {3960, 2640, 495, 615}, "", kDigit, kCyan, kPanel},
    {"Bezeichnung17", "product units", {4560, 2640, 495, 615}, "", kDigit, kCyan, kPanel},
    {"Bezeichnung18", "product tens zero", {5160, 2640, 495, 615}, "", kDigit, kCyan, kPanel},
    {"Bezeichnung19", "product hundreds zero", {5760, 2640, 495, 615}, "", kDigit, kCyan, kPanel},
    {"Bezeichnung26", "number-catch reward", {960, 4080, 5895, 375}, kRewardText, kReward, kRewardGreen, kBlack},
    {"Bezeichnung14", "memory reward", {960, 4080, 5895, 375}, kRewardText, kReward, kSilver, kBlack},
    {"Figur5", "reward frame", {960, 4080, 5895, 375}},

    {"Figur2", "left bar", {120, 120, 735, 5175}},
    {"Figur1", "right bar", {6960, 120, 735, 5175}},
    {"Bezeichnung24", "letter R", {240, 1395, 495, 255}, "R", kBarLetter, kWhite, kBlack},
    picture("Bild4", "points box", {240, 1680, 495, 495}),
    {"Bezeichnung22", "points counter", {60, 120, 375, 255}, "0", {}, kWhite, kGreen, "Bild4"},
    line("Linie4", "bar separator", {240, 2280, 720, 2280}),
    picture("Bild5", "errors box", {240, 2400, 495, 495}),
    {"Bezeichnung23", "error counter", {60, 120, 375, 255}, "0", {}, kWhite, kGreen, "Bild5"},
    {"Bezeichnung25", "letter F", {240, 2880, 495, 255}, "F", kBarLetter, kWhite, kBlack},
    picture("Bild2", "owl", {7080, 240, 495, 495}),
    picture("Bild1", "progress marker at start", {7080, 4680, 495, 495}),

    {"Befehl2", "digit key 0", {960, 4680, 495, 615}, "0", kKey},
    {"Befehl3", "digit key 1", {1560, 4680, 495, 615}, "1", kKey},
    {"Befehl4", "digit key 2", {2160, 4680, 495, 615}, "2", kKey},
    {"Befehl5", "digit key 3", {2760, 4680, 495, 615}, "3", kKey},
    {"Befehl6", "digit key 4", {3360, 4680, 495, 615}, "4", kKey},
    {"Befehl7", "digit key 5", {3960, 4680, 495, 615}, "5", kKey},
    {"Befehl8", "digit key 6", {4560, 4680, 495, 615}, "6", kKey},
    {"Befehl9", "digit key 7", {5160, 4680, 495, 615}, "7", kKey},
    {"Befehl10", "digit key 8", {5760, 4680, 495, 615}, "8", kKey},
    {"Befehl11", "digit key 9", {6360, 4680, 495, 615}, "9", kKey},
    line("Linie2", "line under commands", {960, 720, 6840, 720}),
    line("Linie3", "line over digit keys", {960, 4560, 6840, 4560}),

    panel("Bild6", "gap panel below the window", {960, 6000, 5895, 3255}, kPanel),
    {"luecke1", "gap multiplicand thousands", {600, 720, 495, 495}, "", kDigit, kNavy, kPanel, "Bild6"},
    {"luecke2", "gap multiplicand hundreds", {1200, 720, 495, 495}, "", kDigit, kNavy, kPanel, "Bild6"},
    {"luecke3", "gap multiplicand tens", {1800, 720, 495, 495}, "", kDigit, kNavy, kPanel, "Bild6"},
    {"luecke4", "gap multiplicand units", {2400, 720, 495, 495}, "", kDigit, kNavy, kPanel, "Bild6"},
    Expected{"Figur4", "gap multiplication dot", {3150, 900, 195, 195}, nullptr, {}, {}, {}, "Bild6"},
    {"luecke5", "gap multiplier digit", {3600, 720, 495, 495}, "", kDigit, kNavy, kPanel, "Bild6"},
    {"luecke6", "gap multiplier tens zero", {4200, 720, 495, 495}, "0", kDigit, kNavy, kPanel, "Bild6"},
    {"luecke10", "gap multiplier hundreds zero", {4800, 720, 495, 495}, "0", kDigit, kNavy, kPanel, "Bild6"},
    {"luecke9", "gap carry under thousands", {600, 1200, 495, 375}, "", kCarry, kRed, kLight, "Bild6"},
    {"luecke8", "gap carry under hundreds", {1200, 1200, 495, 375}, "", kCarry, kRed, kLight, "Bild6"},
    {"luecke7", "gap carry under tens", {1800, 1200, 495, 375}, "", kCarry, kRed, kLight, "Bild6"},
    line("Linie5", "gap result line", {600, 1680, 4080, 1680}, "Bild6"),
    line("Linie8", "gap result line tens zero", {4080, 1680, 4680, 1680}, "Bild6"),
    line("Linie9", "gap result line hundreds zero", {4680, 1680, 5280, 1680}, "Bild6"),
    {"luecke17", "gap product ten-thousands", {1200, 1800, 495, 615}, "", kDigit, kNavy, kLight, "Bild6"},
    {"luecke16", "gap product thousands", {1800, 1800, 495, 615}, "", kDigit, kNavy, kLight, "Bild6"},
    {"luecke15", "gap product hundreds", {2400, 1800, 495, 615}, "", kDigit, kNavy, kLight, "Bild6"},
    {"luecke14", "gap product tens", {3000, 1800, 495, 615}, "", kDigit, kNavy, kLight, "Bild6"},
    {"luecke13", "gap product units", {3600, 1800, 495, 615}, "", kDigit, kNavy, kLight, "Bild6"},
    {"luecke12", "gap product tens zero", {4200, 1800, 495, 615}, "", kDigit, kNavy, kLight, "Bild6"},
    {"luecke11", "gap product hundreds zero", {4800, 1800, 495, 615}, "", kDigit, kNavy, kLight, "Bild6"},

    {"Liste5", "worksheet list out of view", {8040, 720, 5895, 4590}, nullptr, FontLook{9.75, true}, kYellow, kPanel},
    panel("Bild3", "worksheet panel out of view", {8040, 0, 5895, 615}, kLight),
    {"Befehl16", "sheet Abbruch", {0, 120, 1095, 495}, "Abbruch", kCommand, {}, {}, "Bild3"},
    {"Befehl17", "sheet Aufgaben drucken", {1080, 120, 1815, 495}, "Aufgaben drucken", kCommand, {}, {}, "Bild3"},
    {"Befehl18", "sheet Loesungen drucken", {2880, 120, 1815, 495}, "Lösungen drucken", kCommand, {}, {}, "Bild3"},
    {"Befehl19", "sheet Kopieren", {4680, 120, 1215, 495}, "Kopieren", kCommand, {}, {}, "Bild3"},
};

// The two- and three-row forms share the frame checked above; these rows
// check what differs between them and how their own cells are built.
constexpr QRgb kGapGrey = 0xE0E0E0;
// Each two-row cell is checked at its own position. luecke22 expects red text on kGapGrey, while
// the panel's luecke7 cell uses the light background.
const Expected kTwoRowForm[] = {
    {"Befehl12", "layout toggle", {3960, 120, 975, 495}, "Treppe", kCommand},
    {"Bezeichnung1", "multiplicand thousands", {1800, 1200, 495, 495}, "", kDigit, kNavy, kLight},
    {"Bezeichnung9", "zero cell of the first row", {5400, 1920, 495, 495}, "", kDigit, kNavy, kPanel},
    {"Bezeichnung34", "units of the sum", {5400, 3240, 495, 495}, "", kDigit, kNavy, kPanel},
    line("Linie6", "sum line", {1800, 3120, 5880, 3120}),
    panel("Bild6", "gap panel below the window", {960, 6000, 5895, 3255}, kPanel),
    {"luecke7", "panel zero cell", {4440, 1080, 495, 495}, "", kDigit, kNavy, kLight, "Bild6"},
    {"luecke22", "gap ten-thousands of the sum", {2040, 2400, 495, 495}, "", kDigit, kRed, kGapGrey, "Bild6"},
    {"Bezeichnung29", "number-catch reward", {960, 4080, 5895, 375}, kRewardText, kReward, kRewardGreen, kBlack},
    {"Bezeichnung7", "memory reward", {960, 4080, 5895, 375}, kRewardText, kReward, kSilver, kBlack},
};

// In the three-row form the gap panel is 3495 twips high and the reward labels sit at top 4200,
// compared with 3255 and 4080 in the two-row table.
const Expected kThreeRowForm[] = {
    {"Bezeichnung10", "multiplier units", {5760, 840, 495, 495}, "", kDigit, kNavy, kLight},
    {"Bezeichnung27", "units zero of the first row", {5760, 1560, 495, 495}, "", kDigit, kNavy, kPanel},
    {"Bezeichnung37", "units of the third row", {5760, 2760, 495, 495}, "", kDigit, kNavy, kPanel},
    {"Bezeichnung36", "units of the sum", {5760, 3480, 495, 495}, "", kDigit, kNavy, kPanel},
    panel("Bild6", "gap panel below the window", {960, 6000, 5895, 3495}, kPanel),
    {"luecke24", "panel multiplier units", {4800, 120, 465, 495}, "", kDigit, kNavy, kLight, "Bild6"},
    {"luecke28", "gap units of the third row", {4800, 2040, 495, 495}, "", kDigit, kRed, kGapGrey, "Bild6"},
    line("Linie7", "panel sum line", {840, 2640, 5280, 2640}, "Bild6"),
    {"Bezeichnung29", "number-catch reward", {960, 4200, 5895, 375}, kRewardText, kReward, kRewardGreen, kBlack},
    {"Bezeichnung7", "memory reward", {960, 4200, 5895, 375}, kRewardText, kReward, kSilver, kBlack},
};

// Info window rows. Kontroll1's caption starts with two spaces and is compared exactly. The O k a
// y label wants 18 pt bold italic, which is 24 px.
const Expected kInfoWindow[] = {
    {"Figur1", "background panel", {120, 120, 3255, 3375}},
    {"Bezeichnung5", "title", {120, 240, 3255, 495}, "M u l t i p l i k a t i o n", FontLook{13.5, true}, kWhite, kPanel},
    {"Bezeichnung6", "about text", {240, 720, 3015, 975}, nullptr, FontLook{8.25}, kWhite, kPanel},
    {"Bezeichnung7", "licence text", {240, 1800, 3015, 495}, nullptr, FontLook{9.75}, kBlack, kLight},
    {"Kontroll1", "print mode", {240, 2400, 3135, 255}, "  Druckmodus deaktivieren", FontLook{9.75, true}, kWhite, kPanel},
    {"Bezeichnung1", "O k a y", {240, 2880, 2175, 495}, "O k a y", FontLook{18, true, true}, kLight, kPanel},
    picture("Bild1", "okay picture", {2400, 2880, 855, 495}),
    {"Bezeichnung8", "footer", {120, 3600, 3255, 255}, nullptr, {}, kNavy, kLight},
};

// Only the place of the scroll bar HBildlauf1 is checked here; its range and start value are
// tested in speedScrollBar.
const Expected kNumberCatch[] = {
    {"Befehl1", "command ENDE", {120, 120, 735, 495}, "ENDE", FontLook{8.25, true}},
    picture("Bild1", "arrow left", {1200, 120, 495, 495}),
    picture("Bild2", "arrow up", {1680, 120, 495, 495}),
    picture("Bild3", "arrow down", {2160, 120, 495, 495}),
    picture("Bild4", "arrow right", {2640, 120, 495, 495}),
    {"Bezeichnung3", "target digit", {3480, 120, 375, 495}, "0", FontLook{24, true}, kRed, kLight},
    {"Figur1", "speed panel", {4200, 120, 2895, 495}},
    {"Bezeichnung1", "schnell", {4320, 240, 735, 255}, "schnell", FontLook{8.25, true}, kBlack, kLight},
    {"HBildlauf1", "speed scroll bar", {5040, 240, 1095, 255}},
    {"Bezeichnung2", "langsam", {6240, 240, 735, 255}, "langsam", FontLook{8.25, true}, kBlack, kLight},
    {"Figur2", "field frame", {120, 720, 6975, 4215}},
};

// 18 pt bold, which is 24 px, for every memory card.
constexpr FontLook kCard{18, true};

// Eighteen cards in two columns of nine, at left 1080 and 3720. Each next card is 600 twips (40
// px) lower, from top 240 down to 5040.
const Expected kMemory[] = {
    {"Befehl1", "command ENDE", {120, 120, 735, 495}, "ENDE", FontLook{8.25, true}},
    {"Befehl2", "command Hilfe", {120, 720, 735, 495}, "Hilfe", FontLook{9.75, true}},
    {"Figur3", "card frame", {960, 120, 5415, 5535}},
    {"Bezeichnung1", "card 1", {1080, 240, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung2", "card 2", {1080, 840, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung3", "card 3", {1080, 1440, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung4", "card 4", {1080, 2040, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung5", "card 5", {1080, 2640, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung6", "card 6", {1080, 3240, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung7", "card 7", {1080, 3840, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung8", "card 8", {1080, 4440, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung9", "card 9", {1080, 5040, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung10", "card 10", {3720, 240, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung11", "card 11", {3720, 840, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung12", "card 12", {3720, 1440, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung13", "card 13", {3720, 2040, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung14", "card 14", {3720, 2640, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung15", "card 15", {3720, 3240, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung16", "card 16", {3720, 3840, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung17", "card 17", {3720, 4440, 2535, 495}, "", kCard, kWhite, kPanel},
    {"Bezeichnung18", "card 18", {3720, 5040, 2535, 495}, "", kCard, kWhite, kPanel},
};

// Adds one data row per table entry, tagged "name role". The row carries only its index, so the
// matching test function must read the same table with QFETCH(int, row).
void addRows(std::span<const Expected> table)
{
    // The column is named "row" because every table test fetches it under that name.
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(table.size()); ++row)
        QTest::addRow("%s %s", table[row].name, table[row].role) << row;
}

// A scroll area draws its content with the Text role over Base, so the roles a label uses would
// give the wrong colour for the list or the text box.
QColor textColour(const QWidget *widget)
{
    if (qobject_cast<const QAbstractScrollArea *>(widget))
        return widget->palette().color(QPalette::Text);
    return widget->palette().color(widget->foregroundRole());
}

// Base is the role a scroll area's viewport fills with; any other widget is read through its own
// background role.
QColor backColour(const QWidget *widget)
{
    if (qobject_cast<const QAbstractScrollArea *>(widget))
        return widget->palette().color(QPalette::Base);
    return widget->palette().color(widget->backgroundRole());
}

// Runs the checks of one table row on a control of the window.
void checkControl(QWidget *window, const Expected &expected)
{
    // Controls are found by object name through kit::control, anywhere inside the window.
    QWidget *widget = kit::control(window, expected.name);
    // The expected parent is the named picture box, or the window itself when the row names none.
    // This matters because geometry() is in the parent's coordinates.
    QWidget *holder = expected.parent ? kit::control(window, expected.parent) : window;
    // The parent must be the direct parent, not just an ancestor, or the relative rects in the
    // table would not match.
    QCOMPARE(widget->parentWidget(), holder);

    const Twips &r = expected.rect;
    // The legs run from bottom to top: Linie1 goes from (72, 464) to (136, 288). QRect(from, to)
    // is therefore inverted and needs normalized(). The 6-pixel margin then allows the widget's
    // own size while holding it close to the line.
    if (expected.line) {
        const QPoint from(px(r.left), px(r.top));
        const QPoint to(px(r.width), px(r.height));
        const QRect drawn = widget->geometry();
        // Both end points must lie inside the widget, so even a one-pixel-high horizontal line
        // needs a geometry at least one pixel high.
        QVERIFY2(drawn.contains(from) && drawn.contains(to), "the line reaches both ends");
        // For the result line, (104, 168) to (336, 168) widens to the range x 98–342, y 162–174,
        // and the widget must fit inside it.
        QVERIFY2(QRect(from, to).normalized().adjusted(-6, -6, 6, 6).contains(drawn),
                 "the line's widget hugs the line");
    } else {
        // Boxes must match exactly in pixels, so a layout that is off by a single twip-rounded
        // pixel fails here.
        QCOMPARE(widget->geometry(), QRect(px(r.left), px(r.top), px(r.width), px(r.height)));
    }

    if (expected.icon) {
        auto *picture = qobject_cast<PictureBox *>(widget);
        // If the widget is not a PictureBox, QVERIFY fails and returns before hasIcon would be
        // called on a null pointer.
        QVERIFY(picture);
        QVERIFY2(picture->hasIcon(), "the picture has an image");
    }
    // The caption is read through kit::caption rather than from the widget. Converting the
    // expected text from UTF-8 lets "Lücke" and "Lösungen" compare correctly.
    if (expected.caption)
        QCOMPARE(kit::caption(window, expected.name), QString::fromUtf8(expected.caption));
    if (expected.font) {
        const QFont font = widget->font();
        // QFont::pixelSize() returns -1 when a font was set in points, so the font must be set in
        // pixels for this to pass.
        QCOMPARE(font.pixelSize(), qRound(expected.font->points * 96 / 72));
        QCOMPARE(font.bold(), expected.font->bold);
        QCOMPARE(font.italic(), expected.font->italic);
    }
    if (expected.text)
        QCOMPARE(textColour(widget), QColor(*expected.text));
    if (expected.back) {
        QCOMPARE(backColour(widget), QColor(*expected.back));
        // A label with the right palette but without autoFillBackground would not paint its
        // background. Scroll areas pass without it because their viewport fills itself with Base.
        QVERIFY2(widget->autoFillBackground()
                     || qobject_cast<QAbstractScrollArea *>(widget),
                 "the background colour is painted");
    }
}

} // namespace

// Each table has a _data slot that adds its rows and a test slot that checks one row at a time.
// All windows are reached through the private window() helper, which uses the m_trainer
// application from TrainerTestCase.
class LayoutTest : public TrainerTestCase
{
    Q_OBJECT

private Q_SLOTS:

    // Client sizes are in pixels; the start menu's 420 × 447 is 6300 × 6705 twips. The two games
    // have no close box, so the flag test below expects a customised title bar for them alone.
    void windows_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("start menu") << "Form0" << QSize(420, 447) << "Schriftliche Multiplikation" << true;
        QTest::newRow("one-row form") << "Form1" << QSize(522, 362) << "Einreihige Multiplikation" << true;
        QTest::newRow("two-row form") << "Form2" << QSize(522, 365) << "Zweireihige Multiplikation" << true;
        QTest::newRow("three-row form") << "Form3" << QSize(522, 362) << "Dreireihige Multiplikation" << true;
        QTest::newRow("info window") << "KVOLABEL" << QSize(234, 267) << "Programm-Info" << true;
        QTest::newRow("number catch") << "Form4" << QSize(483, 339) << "Zahlfange" << false;
        QTest::newRow("memory") << "memo" << QSize(435, 387) << "Memory" << false;
    }

    // Fixed client size, caption and background; built without showing.
    void windows()
    {
        QFETCH(QString, form);
        QFETCH(QSize, clientSize);
        QFETCH(QString, caption);
        QFETCH(bool, closeBox);
        // The this-> is needed because the local pointer named window is already in scope from its
        // own declarator, so an unqualified window(form) would refer to the local.
        QWidget *window = this->window(form);
        // This also catches a name that window() does not know: it falls through to the info
        // window, and the object name then no longer matches the requested form.
        QCOMPARE(window->objectName(), form);
        QVERIFY(window->isWindow());
        // The size, the minimum and the maximum must all be equal, which is what keeps the window
        // from being resized.
        QCOMPARE(window->size(), clientSize);
        QCOMPARE(window->minimumSize(), clientSize);
        QCOMPARE(window->maximumSize(), clientSize);
        // The larger view is bounded by the largest window before any exists.
        QVERIFY(clientSize.width() <= commandline::kLargestWindow.width()
                && clientSize.height() <= commandline::kLargestWindow.height());
        QCOMPARE(window->windowTitle(), caption);
        // Every window must use the light background kLight, painted by autoFillBackground.
        QCOMPARE(window->palette().color(QPalette::Window), QColor(kLight));
        QVERIFY(window->autoFillBackground());
        // Without a close box the title bar is the program's own choice.
        const Qt::WindowFlags flags = window->windowFlags();
        // CustomizeWindowHint has to be set exactly when there is no close box, and cleared for
        // the windows that have one.
        QCOMPARE(flags.testFlag(Qt::CustomizeWindowHint), !closeBox);
        if (!closeBox) {
            QVERIFY(flags.testFlag(Qt::WindowTitleHint));
            QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
        }
    }

    void startMenu_data() { addRows(kStartMenu); }
    void startMenu()
    {
        QFETCH(int, row);
        // Each row looks the window up again through window(). Whether that builds a new window or
        // returns an existing one is up to Application.
        checkControl(window(QStringLiteral("Form0")), kStartMenu[row]);
    }

    void oneRowForm_data() { addRows(kOneRowForm); }
    void oneRowForm()
    {
        QFETCH(int, row);
        checkControl(window(QStringLiteral("Form1")), kOneRowForm[row]);
    }

    void twoRowForm_data() { addRows(kTwoRowForm); }
    void twoRowForm()
    {
        QFETCH(int, row);
        checkControl(window(QStringLiteral("Form2")), kTwoRowForm[row]);
    }

    void threeRowForm_data() { addRows(kThreeRowForm); }
    void threeRowForm()
    {
        QFETCH(int, row);
        checkControl(window(QStringLiteral("Form3")), kThreeRowForm[row]);
    }

    void infoWindow_data() { addRows(kInfoWindow); }
    void infoWindow()
    {
        QFETCH(int, row);
        checkControl(window(QStringLiteral("KVOLABEL")), kInfoWindow[row]);
    }

    void numberCatch_data() { addRows(kNumberCatch); }
    void numberCatch()
    {
        QFETCH(int, row);
        checkControl(window(QStringLiteral("Form4")), kNumberCatch[row]);
    }

    // The speed runs from 1 s ("schnell", left) to 10 s ("langsam"), 7 s at first.
    void speedScrollBar()
    {
        auto *bar = kit::control<QScrollBar>(window(QStringLiteral("Form4")), "HBildlauf1");
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        // The range runs from 1 to 10 with 7 at the start, matching the comment above the slot.
        QCOMPARE(bar->minimum(), 1);
        QCOMPARE(bar->maximum(), 10);
        QCOMPARE(bar->value(), 7);
        // An appearance that is not inverted keeps the minimum at the left, next to "schnell" at
        // 4320 twips, while "langsam" sits right of the bar at 6240.
        QVERIFY(!bar->invertedAppearance());
    }

    void memory_data() { addRows(kMemory); }
    void memory()
    {
        QFETCH(int, row);
        checkControl(window(QStringLiteral("memo")), kMemory[row]);
    }

    // What lies outside the window stays out of sight until it is called for.
    void outOfViewAtStart()
    {
        // form->rect() is the client area at (0, 0), 522 × 362. Bild6 starts at y 400, while
        // Liste5 and Bild3 start at x 536, so none of them may intersect it.
        QWidget *form = window(QStringLiteral("Form1"));
        const QRect client = form->rect();
        for (const char *name : {"Bild6", "Liste5", "Bild3"})
            QVERIFY2(!client.intersects(kit::control(form, name)->geometry()), name);
        // Both reward labels share the strip above the digit keys, and neither may be shown before
        // a reward is earned.
        QVERIFY(!kit::shown(form, "Bezeichnung26"));
        QVERIFY(!kit::shown(form, "Bezeichnung14"));
    }

    // Expected positions are relative to the screen's own top-left corner. The rows work out as
    // (screen − client) / 2 across, giving (1280 − 420) / 2 = 430, and for the info window (300 −
    // 267) / 4 = 8 down after truncation. A side that does not fit gives 0.
    void placementOnSmallScreens_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QPoint>("topLeft");
        // The screens of small-screens.json: "small" is 400 x 300, "low" 1280 x 300.
        QTest::newRow("start menu, too large") << "Form0" << "small" << QPoint(0, 0);
        QTest::newRow("one-row form, too large") << "Form1" << "small" << QPoint(0, 0);
        QTest::newRow("memory, too large") << "memo" << "small" << QPoint(0, 0);
        QTest::newRow("info window fits, a quarter down") << "KVOLABEL" << "small" << QPoint(83, 8);
        QTest::newRow("start menu, too high only") << "Form0" << "low" << QPoint(430, 0);
        QTest::newRow("number catch, too high only") << "Form4" << "low" << QPoint(398, 0);
    }

    // A window larger than the screen stands at its top-left corner, never at
    // a negative position with its top row out of reach; one that fits is
    // placed as everywhere else.
    void placementOnSmallScreens()
    {
        QFETCH(QString, form);
        QFETCH(QString, screen);
        QFETCH(QPoint, topLeft);
        // Screens are matched by name, and the last one with that name wins. If none matches,
        // target stays null and the next check fails.
        QScreen *target = nullptr;
        for (QScreen *candidate : QGuiApplication::screens())
            if (candidate->name() == screen)
                target = candidate;
        QVERIFY2(target, "the offscreen platform lacks the test screens");
        // placeOnScreen belongs to FormBase, so every form listed in the data has to derive from
        // it, or QVERIFY fails here.
        auto *window = qobject_cast<FormBase *>(this->window(form));
        QVERIFY(window);
        // The screen is set before placement, so that placeOnScreen works against the small test
        // screen rather than the default one.
        window->setScreen(target);
        // The info window is placed with 4 and every other form with 2. The 4 goes with the only
        // row whose window fits vertically, the one placed a quarter down.
        window->placeOnScreen(form == QLatin1String("KVOLABEL") ? 4 : 2);
        // Subtracting the screen's origin keeps the check correct wherever the test screen lies in
        // the virtual desktop.
        QCOMPARE(window->pos() - target->geometry().topLeft(), topLeft);
    }

    // The worksheet lines are columns of digits: the list needs a fixed-pitch font.
    void worksheetFontIsFixedPitch()
    {
        QWidget *list = kit::control(window(QStringLiteral("Form1")), "Liste5");
        // QFontInfo reports the font that was actually resolved, so a requested fixed-pitch family
        // that falls back to a proportional one fails here.
        QVERIFY(QFontInfo(list->font()).fixedPitch());
    }

private:
    // Maps each form's object name to its Application accessor. Any name not listed here returns
    // the info form, including a misspelt one.
    QWidget *window(const QString &form)
    {
        Application &app = m_trainer->app();
        if (form == QLatin1String("Form0"))
            return app.startMenu();
        if (form == QLatin1String("Form1"))
            return app.oneRowForm();
        if (form == QLatin1String("Form2"))
            return app.twoRowForm();
        if (form == QLatin1String("Form3"))
            return app.threeRowForm();
        if (form == QLatin1String("Form4"))
            return app.numberCatchGame();
        if (form == QLatin1String("memo"))
            return app.memoryGame();
        return app.infoForm(); // created hidden
    }
};

// QTEST_MAIN creates the application and runs every private slot. A slot ending in _data supplies
// the rows for the slot of the same name without it.
QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
