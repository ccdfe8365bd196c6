#include "monkey.h"

#include "answercell.h"
#include "application.h"
#include "clickablelabel.h"
#include "digitdata.h"
#include "digitkey.h"
#include "memoryform.h"
#include "memorygame.h"
#include "multirowform.h"
#include "numbercatch.h"
#include "numbercatchform.h"
#include "onerowexercise.h"
#include "onerowform.h"
#include "picturebox.h"
#include "startmenuform.h"
#include "trainerfixture.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QListWidget>
#include <QMap>
#include <QMimeData>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace {

const QString kWrongDigitTitle = QStringLiteral("Fehler");

QString caption(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        return button->text();
    return {};
}

QString name(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The controls a pupil can reach: shown, inside the window (the gap panel
// and the worksheet wait outside it until they are called for) and on top
// at their middle (the gap panel covers the plain task).
QList<QWidget *> reachable(QWidget *window)
{
    QList<QWidget *> found;
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (!child->isVisibleTo(window))
            continue;
        const QPoint middle = child->mapTo(window, child->rect().center());
        QWidget *onTop = window->childAt(middle);
        if (window->rect().contains(middle) && onTop && (onTop == child || child->isAncestorOf(onTop)))
            found.append(child);
    }
    return found;
}

bool clickable(QWidget *widget)
{
    return qobject_cast<QAbstractButton *>(widget) || qobject_cast<PictureBox *>(widget)
           || qobject_cast<ClickableLabel *>(widget) || qobject_cast<QAbstractSlider *>(widget);
}

// --- the digit each cell expects now ---------------------------------------------
// Empty for a cell the current mode does not use: in gap mode the solution
// lists belong to the gap task, in plain mode to the plain task.

QString oneRowExpects(QWidget *window, const QString &cell)
{
    const OneRowExercise &model = *static_cast<OneRowForm *>(window)->model();
    static const QStringList product{"Bezeichnung10", "Bezeichnung11", "Bezeichnung12",
                                     "Bezeichnung13", "Bezeichnung17"};
    static const QStringList carries{"Bezeichnung7", "Bezeichnung8", "Bezeichnung9"};
    static const QStringList zeros{"Bezeichnung18", "Bezeichnung19"};
    if (model.inGapMode()) {
        const int number = cell.startsWith(QLatin1String("luecke")) ? cell.mid(6).toInt() : 0;
        return number > 0 ? model.expectedGapDigit(number) : QString();
    }
    if (const qsizetype place = product.indexOf(cell); place >= 0)
        return model.expectedProductDigit(int(place));
    if (const qsizetype carry = carries.indexOf(cell); carry >= 0)
        return model.expectedCarry(int(carry));
    return zeros.contains(cell) ? QStringLiteral("0") : QString();
}

// Where each digit of a multi-row form stands, and so which place it is: the
// monkey's own copy of the written layout (the units column and the Top of
// the task row and of each row below it, in twips), not the program's tables
// of which control shows which place, so that a control bound to the wrong
// place shows up as a wrong digit instead of checking itself.
struct WrittenLayout
{
    int units;
    int taskTop;
    QList<int> rowTops; // the partial products, then the sum
};

struct MultiRowLayout
{
    WrittenLayout task; // in the window
    WrittenLayout panel; // in the gap panel Bild6
};

const MultiRowLayout kTwoRowLayout{{5400, 1200, {1920, 2520, 3240}},
                                   {4440, 360, {1080, 1680, 2400}}};
const MultiRowLayout kThreeRowLayout{{5760, 840, {1560, 2160, 2760, 3480}},
                                     {4800, 120, {840, 1440, 2040, 2760}}};

struct Place
{
    int row; // 0 = first partial product, ..., last = the sum
    int column; // 1 = units
};

const MultiRowLayout &layoutOf(const QWidget *form)
{
    return form->objectName() == QLatin1String("Form2") ? kTwoRowLayout : kThreeRowLayout;
}

// The column of a control standing at `left` pixels, counted from the units.
int columnAt(const WrittenLayout &layout, int left)
{
    for (int column = 1; column <= 10; ++column)
        if (left == kit::px(layout.units - 600 * (column - 1)))
            return column;
    return 0;
}

std::optional<Place> placeOf(const WrittenLayout &layout, const QWidget *cell)
{
    const qsizetype row = std::ranges::find_if(layout.rowTops, [cell](int top) {
                              return cell->y() == kit::px(top);
                          }) - layout.rowTops.begin();
    const int column = columnAt(layout, cell->x());
    if (row == layout.rowTops.size() || column == 0)
        return std::nullopt;
    return Place{int(row), column};
}

// The written multiplication of the task that `parent` (the window or the
// panel) shows in its task row: the partial products, then the sum, from
// the digits on the screen and nothing the program computed.
QStringList writtenNumbers(QWidget *parent, const WrittenLayout &layout)
{
    const int multiplierDigits = int(layout.rowTops.size()) - 1;
    QMap<int, QString> digits; // column -> caption
    for (QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (label->y() == kit::px(layout.taskTop))
            digits[columnAt(layout, label->x())] = label->text();
    qint64 multiplicand = 0;
    for (int column = multiplierDigits + 5; column >= multiplierDigits + 2; --column)
        multiplicand = 10 * multiplicand + digits.value(column).toInt();
    QStringList numbers;
    qint64 sum = 0;
    for (int column = multiplierDigits; column >= 1; --column) {
        qint64 partial = multiplicand * digits.value(column).toInt();
        for (int zero = 1; zero < column; ++zero)
            partial *= 10;
        numbers.append(QString::number(partial));
        sum += partial;
    }
    numbers.append(QString::number(sum));
    return numbers;
}

QString digitAt(const QStringList &numbers, Place place)
{
    const QString number = numbers.value(place.row);
    return place.column <= number.size() ? number.mid(number.size() - place.column, 1) : QString();
}

// The trailing zeros of the partial products, which the staircase layout hides.
bool isZeroPlace(Place place, int multiplierDigits)
{
    return place.row < multiplierDigits && place.column < multiplierDigits - place.row;
}

QString multiRowExpects(QWidget *window, const QString &cell)
{
    const MultiRowExercise &model = *static_cast<MultiRowForm *>(window)->model();
    QWidget *control = kit::control(window, qPrintable(cell));
    QWidget *parent = control->parentWidget();
    const bool onPanel = parent != window;
    if (onPanel != model.inGapMode())
        return {};
    const WrittenLayout &layout = onPanel ? layoutOf(window).panel : layoutOf(window).task;
    const std::optional<Place> place = placeOf(layout, control);
    return place ? digitAt(writtenNumbers(parent, layout), *place) : QString();
}

// --- what must hold, window by window -----------------------------------------

// No answer cell of a shown exercise form keeps a digit it does not expect.
// The one-row carries are checked against their neighbours as they stand at
// the drop, so a later neighbour may change what they expect: not here.
QString checkCells(QWidget *form, QString (*expects)(QWidget *, const QString &))
{
    static const QStringList carries{"Bezeichnung7", "Bezeichnung8", "Bezeichnung9"};
    for (QWidget *control : reachable(form)) {
        if (!qobject_cast<AnswerCell *>(control) || caption(control).isEmpty())
            continue;
        if (form->objectName() == QLatin1String("Form1") && carries.contains(control->objectName()))
            continue;
        const QString expected = expects(form, control->objectName());
        if (caption(control) != expected)
            return QStringLiteral("%1 shows '%2' where '%3' belongs")
                .arg(control->objectName(), caption(control), expected);
    }
    return {};
}

QString checkOneRow(QWidget *window)
{
    const OneRowExercise &model = *static_cast<OneRowForm *>(window)->model();
    static const QRegularExpression r7(QStringLiteral("^ *\\d+$"));
    for (const QStringList *list : {&model.firstList(), &model.secondList()}) {
        if (list->size() != 3)
            return QStringLiteral("a solution list has %1 entries").arg(list->size());
        for (const QString &entry : *list)
            if (entry.size() != 7 || !r7.match(entry).hasMatch())
                return QStringLiteral("solution list entry '%1'").arg(entry);
    }
    static const QStringList modes{"E", "Z", "H", "LE", "LZ", "LH"};
    if (!modes.contains(model.modeLabel())
        || model.modeLabel().startsWith(QLatin1Char('L')) != model.inGapMode())
        return QStringLiteral("mode label '%1' in %2 mode")
            .arg(model.modeLabel(), model.inGapMode() ? "gap" : "plain");
    return checkCells(window, oneRowExpects);
}

QString checkMultiRow(QWidget *window)
{
    auto *form = static_cast<MultiRowForm *>(window);
    const MultiRowExercise &model = *form->model();
    const QStringList &solutions = model.solutionList();
    if (solutions.size() != model.entries())
        return QStringLiteral("the solution list has %1 entries").arg(solutions.size());
    for (int entry = 0; entry < model.entries(); ++entry) {
        static const QRegularExpression digits(QStringLiteral("^\\d+$"));
        if (solutions[entry].size() != model.digitsOf(entry) || !digits.match(solutions[entry]).hasMatch())
            return QStringLiteral("solution list entry '%1'").arg(solutions[entry]);
    }
    // The gap digits stay after "Ende" until the next plain task clears them.
    const qsizetype gapDigits = model.gapDigitList().size();
    const qsizetype gaps = qsizetype(model.rules().gaps.size());
    if ((gapDigits != 0 && gapDigits != gaps) || (model.inGapMode() && gapDigits != gaps))
        return QStringLiteral("%1 gap digits in %2 mode").arg(gapDigits).arg(model.inGapMode() ? "gap" : "plain");
    for (const QString &digit : model.gapDigitList())
        if (digit.size() != 1 || !digit.at(0).isDigit())
            return QStringLiteral("gap digit '%1'").arg(digit);
    // The solutions are those of the task on the screen.
    const MultiRowLayout &layout = layoutOf(form);
    QWidget *panel = kit::control(form, "Bild6");
    const QStringList written = model.inGapMode() ? writtenNumbers(panel, layout.panel)
                                                  : writtenNumbers(form, layout.task);
    if (solutions != written)
        return QStringLiteral("solutions %1 for the task %2 on the screen")
            .arg(solutions.join(QLatin1Char(' ')), written.join(QLatin1Char(' ')));
    const int multiplierDigits = model.entries() - 1;
    for (QWidget *parent : {static_cast<QWidget *>(form), panel}) {
        const WrittenLayout &here = parent == panel ? layout.panel : layout.task;
        for (QLabel *label : parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            const std::optional<Place> place = placeOf(here, label);
            if (!place)
                continue;
            if (isZeroPlace(*place, multiplierDigits) && label->isVisibleTo(parent) == model.staircase())
                return QStringLiteral("%1 shown in the wrong layout").arg(label->objectName());
            // The given digits of a gap task are the worked multiplication itself.
            if (parent == panel && model.inGapMode() && !qobject_cast<AnswerCell *>(label)
                && label->text() != digitAt(written, *place))
                return QStringLiteral("the given %1 shows '%2' where '%3' belongs")
                    .arg(label->objectName(), label->text(), digitAt(written, *place));
        }
    }
    const QString toggle = kit::caption(form, "Befehl12");
    if (toggle != (model.staircase() ? QStringLiteral("Bündig") : QStringLiteral("Treppe")))
        return QStringLiteral("the layout toggle reads '%1'").arg(toggle);
    return checkCells(window, multiRowExpects);
}

QString checkNumberCatch(QWidget *window)
{
    const NumberCatch &game = *static_cast<NumberCatchForm *>(window)->game();
    QSet<int> columns;
    QSet<int> rows;
    for (int i = 1; i <= game.remaining().size(); ++i) {
        const int column = game.digitColumn(i);
        const int row = game.digitRow(i);
        if (column < NumberCatch::kFirstColumn || column > NumberCatch::kLastColumn
            || row < NumberCatch::kFirstRow || row > NumberCatch::kLastRow)
            return QStringLiteral("digit %1 outside the field at %2, %3").arg(game.remaining()[i - 1]).arg(column).arg(row);
        if (columns.contains(column) || rows.contains(row))
            return QStringLiteral("two digits share column %1 or row %2").arg(column).arg(row);
        columns.insert(column);
        rows.insert(row);
    }
    if (game.catcherColumn() < NumberCatch::kFirstColumn || game.catcherColumn() > NumberCatch::kLastColumn
        || game.catcherRow() < NumberCatch::kFirstRow || game.catcherRow() > NumberCatch::kLastRow)
        return QStringLiteral("the catcher left the field");
    return {};
}

QString checkMemory(QWidget *window)
{
    auto *form = static_cast<MemoryForm *>(window);
    const MemoryGame &game = *form->game();
    for (int k = 1; k <= MemoryGame::kCards; ++k) {
        const MemoryGame::Card &card = game.card(k);
        const bool outOfPlay = game.dealt() && game.inPlay().at(k - 1) == QLatin1Char('0');
        if (card.found != outOfPlay)
            return QStringLiteral("card %1 found: %2, in play: %3").arg(k).arg(card.found).arg(!outOfPlay);
        if (card.found && card.caption != MemoryGame::face(game.layout().at(k - 1)))
            return QStringLiteral("found card %1 shows '%2'").arg(k).arg(card.caption);
        QWidget *label = kit::control(form, qPrintable(QStringLiteral("Bezeichnung%1").arg(k)));
        if (label->font().italic() != card.found || caption(label) != card.caption)
            return QStringLiteral("card %1 is drawn as '%2' (italic %3)").arg(k).arg(caption(label)).arg(label->font().italic());
    }
    return {};
}

QString checkWorksheet(QWidget *form, int lines)
{
    const int shown = static_cast<QListWidget *>(kit::control(form, "Liste5"))->count();
    if (shown != 0 && shown != lines)
        return QStringLiteral("the worksheet has %1 lines").arg(shown);
    return {};
}

// --- the windows the monkey knows ----------------------------------------------

struct WindowKind
{
    const char *name;
    // The start menu, the exercise forms and the games: one at a time.
    bool main;
    // The memory reward label and the worksheet's line count of an exercise form.
    const char *memoryLabel;
    int sheetLines;
    QString (*check)(QWidget *window);
    // The digit a cell expects now, for drops of a pupil who knows it.
    QString (*expects)(QWidget *window, const QString &cell);
};

const WindowKind kWindows[] = {
    {"Form0", true, nullptr, 0, nullptr, nullptr},
    {"KVOLABEL", false, nullptr, 0, nullptr, nullptr},
    {"Form1", true, "Bezeichnung14", 37, checkOneRow, oneRowExpects},
    {"Form2", true, "Bezeichnung7", 40, checkMultiRow, multiRowExpects},
    {"Form3", true, "Bezeichnung7", 36, checkMultiRow, multiRowExpects},
    {"Form4", true, nullptr, 0, checkNumberCatch, nullptr},
    {"memo", true, nullptr, 0, checkMemory, nullptr},
};

const WindowKind *kindOf(const QWidget *window)
{
    for (const WindowKind &kind : kWindows)
        if (window->objectName() == QLatin1String(kind.name))
            return &kind;
    return nullptr;
}

ExerciseModel *exerciseModel(QWidget *window)
{
    if (auto *oneRow = qobject_cast<OneRowForm *>(window))
        return oneRow->model();
    if (auto *multiRow = qobject_cast<MultiRowForm *>(window))
        return multiRow->model();
    return nullptr;
}

// Holds the number-catch timer: the game ticks only when the monkey says so,
// so that a run can be replayed from its seed whatever the clock does.
class TickGate : public QObject
{
public:
    bool open = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::Timer && !open ? true : QObject::eventFilter(watched, event);
    }
};

TickGate &tickGate()
{
    static TickGate gate;
    return gate;
}

} // namespace

// --- random answers to every box ---------------------------------------------------

class Monkey::Boxes final : public Dialogs
{
public:
    Boxes(std::mt19937_64 &rng, Trace &trace) : m_rng(rng), m_trace(trace) {}

    DialogAnswer message(const MessageRequest &request) override
    {
        m_trace.boxTitles.append(request.title);
        if (request.buttons == DialogButtons::Ok)
            return DialogAnswer::Ok;
        // Mostly "Nein": a "Ja" to the exit question ends the run's progress.
        return std::bernoulli_distribution(0.3)(m_rng) ? DialogAnswer::Yes : DialogAnswer::No;
    }

    QString input(const QString &title, const QString &, const QString &, InputEcho) override
    {
        m_trace.boxTitles.append(title);
        static const QStringList typed{QStringLiteral("Lehrer"), QString(), QStringLiteral("lehrer"),
                                       QString(100000, QLatin1Char('L'))};
        return typed.at(std::uniform_int_distribution<int>(0, int(typed.size()) - 1)(m_rng));
    }

    QString saveFileName(const QString &title, const QString &, const QString &) override
    {
        m_trace.boxTitles.append(title);
        // The printer of the monkey keeps files to itself: nothing reaches the disk.
        return std::bernoulli_distribution(0.5)(m_rng) ? QStringLiteral("/nonexistent/blatt.pdf") : QString();
    }

private:
    std::mt19937_64 &m_rng;
    Trace &m_trace;
};

// --- the run -----------------------------------------------------------------------

Monkey::Monkey(quint64 seed)
    : m_seed(seed)
    , m_rng(seed)
    , m_boxes(std::make_unique<Boxes>(m_rng, m_trace))
    , m_random(seed)
{
    kit::quietPlatformMessages();
    startProgram();
}

Monkey::~Monkey()
{
    stopProgram();
}

void Monkey::startProgram()
{
    m_app = std::make_unique<Application>(Services{*m_boxes, m_random, m_clock},
                                          Devices{m_printer, m_clipboard});
    m_app->setQuitHandler([this] { m_trace.quitRequested = true; });
    m_app->start();
    m_drops.clear();
}

void Monkey::stopProgram()
{
    m_app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QList<QWidget *> Monkey::shownWindows() const
{
    QList<QWidget *> windows;
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->isVisible() && kindOf(top))
            windows.append(top);
    // The program's list follows memory addresses; a replay needs a fixed order.
    std::ranges::sort(windows, {}, [](const QWidget *window) { return window->objectName(); });
    return windows;
}

QString Monkey::run(int events)
{
    for (int number = 1; number <= events; ++number) {
        if (const QString problem = step(number); !problem.isEmpty()) {
            QStringList report{QStringLiteral("broken after event %1: %2").arg(number).arg(problem),
                               QStringLiteral("seed %1; the last events:").arg(m_seed)};
            report.append(QStringList(m_lastEvents.begin(), m_lastEvents.end()));
            return report.join(QLatin1Char('\n'));
        }
    }
    return {};
}

QString Monkey::summary() const
{
    QStringList lines;
    for (auto it = m_seen.cbegin(); it != m_seen.cend(); ++it)
        lines.append(QStringLiteral("%1 %2").arg(it.value(), 7).arg(it.key()));
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

QString Monkey::step(int number)
{
    const QList<QWidget *> windows = shownWindows();
    if (windows.isEmpty())
        return QStringLiteral("no window of the program is shown");
    QWidget *window = pick(windows);
    m_trace = {};
    m_clicked.clear();
    m_markerBefore.clear();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (ExerciseModel *model = exerciseModel(top))
            m_markerBefore.insert(top->objectName(), model->markerTop());
    m_printer.outcome = static_cast<PrintOutcome>(std::uniform_int_distribution<int>(0, 4)(m_rng));
    m_clipboard.available = chance(0.8);
    m_clock.seconds = (m_clock.seconds + std::uniform_int_distribution<int>(0, 3)(m_rng)) % 86400;

    const QString event = QStringLiteral("#%1 %2: %3").arg(number).arg(window->objectName(), act(window));
    ++m_seen[window->objectName()];
    for (const QString &title : m_trace.boxTitles)
        ++m_seen[QStringLiteral("box ") + title];
    m_lastEvents.push_back(event + (m_trace.boxTitles.isEmpty() ? QString()
                                    : QStringLiteral(" [boxes: %1]").arg(m_trace.boxTitles.join(", "))));
    if (m_lastEvents.size() > 20)
        m_lastEvents.pop_front();
    if (event.contains(QLatin1String("FAILED")))
        return event;
    if (m_trace.quitRequested) {
        ++m_seen[QStringLiteral("program ended and started again")];
        stopProgram();
        if (!QApplication::topLevelWidgets().isEmpty())
            return QStringLiteral("windows outlive the program: %1").arg(kit::visibleWindows().join(", "));
        startProgram();
        return {};
    }
    return check(window);
}

QString Monkey::act(QWidget *window)
{
    if (QTimer *timer = window->findChild<QTimer *>(QStringLiteral("Zeit1")))
        timer->installEventFilter(&tickGate());
    const int roll = std::uniform_int_distribution<int>(0, 999)(m_rng);
    if (roll < 600)
        return drop(window);
    if (roll < 880)
        return click(window);
    if (roll < 940)
        return pressKey(window);
    if (roll < 995)
        return tick(window);
    window->close();
    return QStringLiteral("close request");
}

// Most drops come from a pupil who knows the digit an empty cell wants, so
// that tasks get solved and the rewards and games come up; the others are any
// digit on any cell or control, and a few are foreign data.
QString Monkey::drop(QWidget *window)
{
    const WindowKind *kind = kindOf(window);
    const QList<QWidget *> controls = reachable(window);
    QList<QWidget *> cells;
    QList<QWidget *> empty;
    for (QWidget *control : controls) {
        if (!qobject_cast<AnswerCell *>(control))
            continue;
        cells.append(control);
        if (caption(control).isEmpty() && kind->expects
            && !kind->expects(window, control->objectName()).isEmpty())
            empty.append(control);
    }
    if (!empty.isEmpty() && chance(0.6)) {
        QWidget *target = pick(empty);
        return dropOn(window, target, kind->expects(window, target->objectName()), false);
    }
    QWidget *target = !cells.isEmpty() && chance(0.8) ? pick(cells)
                      : controls.isEmpty()            ? window
                                                      : pick(controls);
    const QString digit = QString::number(std::uniform_int_distribution<int>(0, 9)(m_rng));
    return dropOn(window, target, digit, chance(0.1));
}

QString Monkey::dropOn(QWidget *window, QWidget *target, const QString &digit, bool foreign)
{
    std::unique_ptr<QMimeData> data(digitdata::make(digit));
    if (foreign && chance(0.5)) {
        data->setData(digitdata::kOriginMimeType, "another copy of the trainer");
    } else if (foreign) {
        data = std::make_unique<QMimeData>();
        data->setText(digit);
    }
    const QString before = caption(target);
    const bool taken = kit::offer(target, data.get());
    const QString description = QStringLiteral("%1 %2 on %3").arg(foreign ? "foreign drop" : "drop", digit, name(target));
    if (foreign)
        return taken || caption(target) != before ? description + QStringLiteral(" FAILED: taken") : description;
    if (!taken)
        return description + QStringLiteral(" (refused)");
    return counted(window, target, digit, description);
}

QString Monkey::counted(QWidget *window, QWidget *target, const QString &digit, const QString &description)
{
    if (!qobject_cast<AnswerCell *>(target) || !exerciseModel(window))
        return description;

    const bool wrong = m_trace.boxTitles.contains(kWrongDigitTitle);
    Counts &counts = m_drops[window->objectName()];
    (wrong ? counts.wrong : counts.right) += 1;
    const bool solved = m_trace.boxTitles.contains(QStringLiteral("Malaufgabe"))
                        || m_trace.boxTitles.contains(QStringLiteral("Lückenaufgabe"));
    // A wrong digit never stays; a right one stays until a solved task is replaced.
    const QString after = caption(target);
    if ((wrong && !after.isEmpty()) || (!wrong && !solved && after != digit))
        return description + QStringLiteral(" FAILED: the cell shows '%1'").arg(after);
    return description + (wrong ? QStringLiteral(" (wrong)") : QStringLiteral(" (right)"));
}

QString Monkey::click(QWidget *window)
{
    QList<QWidget *> targets;
    for (QWidget *control : reachable(window))
        if (clickable(control))
            targets.append(control);
    if (targets.isEmpty())
        return QStringLiteral("nothing to click");
    QWidget *target = pick(targets);
    const QPoint at(std::uniform_int_distribution<int>(0, qMax(0, target->width() - 1))(m_rng),
                    std::uniform_int_distribution<int>(0, qMax(0, target->height() - 1))(m_rng));
    m_clicked = name(target);
    const QString described = QStringLiteral("click on %1").arg(m_clicked);
    QTest::mouseClick(target, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    return described;
}

QString Monkey::pressKey(QWidget *window)
{
    static const QList<Qt::Key> keys{Qt::Key_Left,  Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
                                     Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab,
                                     Qt::Key_7,      Qt::Key_A,     Qt::Key_Backspace};
    const Qt::Key key = pick(keys);
    QWidget *focus = QApplication::focusWidget();
    QWidget *target = focus && focus->window() == window ? focus : window;
    QTest::keyClick(target, key);
    QCoreApplication::processEvents();
    const QString described = QStringLiteral("key %1 on %2").arg(QKeySequence(key).toString(), name(target));
    // A digit typed on an answer cell counts as a drop of that digit.
    if (key == Qt::Key_7)
        return counted(window, target, QStringLiteral("7"), described);
    return described;
}

QString Monkey::tick(QWidget *window)
{
    auto *timer = window->findChild<QTimer *>(QStringLiteral("Zeit1"));
    if (!timer || !timer->isActive())
        return QStringLiteral("no timer");
    tickGate().open = true;
    QTimerEvent beat(timer->timerId());
    QCoreApplication::sendEvent(timer, &beat);
    tickGate().open = false;
    QCoreApplication::processEvents();
    return QStringLiteral("tick");
}

// --- the checks ----------------------------------------------------------------------

QString Monkey::check(QWidget *window)
{
    if (QString problem = checkWindows(); !problem.isEmpty())
        return problem;
    if (QString problem = checkCounters(); !problem.isEmpty())
        return problem;
    if (QString problem = checkMarkers(window); !problem.isEmpty())
        return problem;
    // A hidden form shows nothing, and draws a new task when it comes back
    // (after "Ende" in gap mode its plain cells still hold the old task).
    for (QWidget *top : QApplication::topLevelWidgets()) {
        const WindowKind *kind = kindOf(top);
        if (!kind || !kind->check || !top->isVisible())
            continue;
        if (QString problem = kind->check(top); !problem.isEmpty())
            return top->objectName() + QStringLiteral(": ") + problem;
        if (kind->sheetLines)
            if (QString problem = checkWorksheet(top, kind->sheetLines); !problem.isEmpty())
                return top->objectName() + QStringLiteral(": ") + problem;
    }
    return {};
}

// The marker climbs 240 once per solved task of its form, and goes back to
// its start only when the form's memory label is clicked.
QString Monkey::checkMarkers(QWidget *window) const
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        ExerciseModel *model = exerciseModel(top);
        if (!model || !m_markerBefore.contains(top->objectName()))
            continue;
        int expected = m_markerBefore.value(top->objectName());
        if (top == window) {
            expected -= ExerciseModel::kMarkerStep
                        * int(m_trace.boxTitles.count(QStringLiteral("Malaufgabe"))
                              + m_trace.boxTitles.count(QStringLiteral("Lückenaufgabe")));
            if (m_clicked == QLatin1String(kindOf(top)->memoryLabel))
                expected = ExerciseModel::kMarkerStartTop;
        }
        if (model->markerTop() != expected)
            return QStringLiteral("%1's marker at %2, expected %3")
                .arg(top->objectName())
                .arg(model->markerTop())
                .arg(expected);
    }
    return {};
}

QString Monkey::checkCounters() const
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!exerciseModel(top))
            continue;
        const Counts counts = m_drops.value(top->objectName());
        const QString points = kit::caption(top, "Bezeichnung22");
        const QString errors = kit::caption(top, "Bezeichnung23");
        if (points != QString::number(counts.right) || errors != QString::number(counts.wrong))
            return QStringLiteral("%1 counts %2 points and %3 errors after %4 right and %5 wrong drops")
                .arg(top->objectName(), points, errors)
                .arg(counts.right)
                .arg(counts.wrong);
    }
    return {};
}

QString Monkey::checkWindows() const
{
    QStringList main;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        const WindowKind *kind = kindOf(top);
        if (!kind)
            return QStringLiteral("an unknown window: %1 '%2'").arg(name(top), top->windowTitle());
        if (kind->main && top->isVisible())
            main.append(top->objectName());
    }
    if (main.size() > 1)
        return QStringLiteral("shown at once: %1").arg(main.join(", "));
    return {};
}
