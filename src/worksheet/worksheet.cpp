/*
 * Builds a worksheet's text lines from a line plan that sheetPlan derives from a SheetKind alone,
 * each planned line carrying a role, its block and, for partial products, their index. build walks
 * the plan, drawing a fresh row of tasks at each row start and rendering every line across all
 * tasks of that row. answerLines and rowStarts walk the same plan to find the lines to blank and
 * the starts of page blocks. Results come from LongMultiplication, and the random source is
 * reseeded from the Clock once per row.
 */
#include "worksheet.h"

#include "clock.h"
#include "longmultiplication.h"
#include "random.h"

#include <vector>

namespace {

enum class Role { Blank, Task, Dash, Partial, Product };

struct PlannedLine
{
    Role role = Role::Blank;
    int block = 0;
    int partial = 0;       // which partial product, from the highest place
    bool rowStart = false; // the row's tasks are drawn here
};

// Every line of the sheet in order, with what it shows. Building the sheet and
// finding its answer lines walk the same plan, so the two always agree.
std::vector<PlannedLine> sheetPlan(const SheetKind &kind)
{
    std::vector<PlannedLine> plan;
    for (int b = 0; b < int(kind.blocks.size()); ++b) {
        const SheetBlock &block = kind.blocks[b];
        // The separator blank goes only between blocks, never before the first.
        if (b > 0 && kind.separatorBetweenBlocks)
            plan.push_back({Role::Blank, b});
        for (int row = 0; row < block.rows; ++row) {
            const auto first = plan.size();
            // rowStart stays false here; only the row's first line gets it below.
            auto add = [&](Role role, int partial = 0) { plan.push_back({role, b, partial}); };
            for (int i = 0; i < kind.blanksBeforeRow; ++i)
                add(Role::Blank);
            add(Role::Task);
            add(Role::Dash);
            if (block.multiplierDigits > 1) {
                for (int k = 0; k < block.multiplierDigits; ++k)
                    add(Role::Partial, k);
                add(Role::Dash);
            }
            add(Role::Product);
            for (int i = 0; i < kind.blanksAfterRow; ++i)
                add(Role::Blank);
            plan[first].rowStart = true;
        }
    }
    return plan;
}

// "123*456", "123*40": the task as its line writes it.
QString taskText(const LongMultiplication &task)
{
    QString text = QString::number(task.multiplicand()) + QLatin1Char('*');
    for (int digit : task.multiplierDigits())
        text += QString::number(digit);
    // Digits {4} with one zero give "123*40"; zeros are appended after all the multiplier digits.
    return text + QString(task.zeros(), QLatin1Char('0'));
}

LongMultiplication drawTask(const SheetBlock &block, Random &random)
{
    // Any multiplicandDigits other than 4 takes the three-digit draw.
    const qint64 multiplicand = block.multiplicandDigits == 4 ? random.draw(9000, 1000)
                                                              : random.draw(900, 100);
    std::vector<int> digits;
    for (int k = 0; k < block.multiplierDigits; ++k)
        digits.push_back(random.draw(8, 2));
    return LongMultiplication(multiplicand, std::move(digits), block.multiplierZeros);
}

QString rightAligned(qint64 value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char(' '));
}

QString field(const PlannedLine &line, const LongMultiplication &task, int width, bool staircase)
{
    switch (line.role) {
    case Role::Task: return taskText(task);
    case Role::Dash: return QString(width, QLatin1Char('-'));
    case Role::Partial: {
        const QString full = rightAligned(task.partialProduct(line.partial), width);
        // Shifted one place left per step, as written by hand: the zeros go.
        const int shift = staircase ? task.rows() - 1 - line.partial : 0;
        // The field keeps its width: shift characters are cut from the right and as many spaces
        // added; with rows() 2, partial 0 loses one character and partial 1 none.
        return full.left(width - shift) + QString(shift, QLatin1Char(' '));
    }
    case Role::Product: return rightAligned(task.product(), width);
    case Role::Blank: break;
    }
    return {};
}

QString renderLine(const PlannedLine &line, const SheetBlock &block,
                   const std::vector<LongMultiplication> &tasks, bool staircase)
{
    if (line.role == Role::Blank)
        return QStringLiteral(" ");
    const QString gap(block.gap, QLatin1Char(' '));
    QString text;
    for (const LongMultiplication &task : tasks)
        text += field(line, task, block.fieldWidth, staircase) + gap;
    return text;
}

QString writingBlanks(const SheetKind &kind, const SheetBlock &block)
{
    const QString run(block.fieldWidth, QLatin1Char(kind.blankMark));
    QStringList runs;
    for (int i = 0; i < block.tasksPerRow; ++i)
        runs.append(run);
    // The runs are joined without a trailing gap: 6 × 5 + 5 × 3 = 45 characters, against the 48 of
    // that block's rendered line.
    return runs.join(QString(block.gap, QLatin1Char(' ')));
}

} // namespace

namespace worksheet {

QStringList build(const SheetKind &kind, Random &random, const Clock &clock, bool staircase)
{
    QStringList lines;
    std::vector<LongMultiplication> tasks;
    for (const PlannedLine &line : sheetPlan(kind)) {
        const SheetBlock &block = kind.blocks[line.block];
        if (line.rowStart) {
            // Reseeded per row, so that rows built within one second differ.
            random.reseed(clock.secondsSinceMidnight());
            tasks.clear();
            for (int i = 0; i < block.tasksPerRow; ++i)
                tasks.push_back(drawTask(block, random));
        }
        // Between row starts the same tasks render every line of the row; the plan's first line is
        // a row start whenever the first block has rows, so tasks is filled before it is used.
        lines.append(renderLine(line, block, tasks, staircase));
    }
    return lines;
}

QMap<int, QString> answerLines(const SheetKind &kind)
{
    QMap<int, QString> answers;
    const std::vector<PlannedLine> plan = sheetPlan(kind);
    for (int i = 0; i < int(plan.size()); ++i) {
        // Plan indices equal build's line indices because both walk sheetPlan; only partial and
        // product lines are answers.
        if (plan[i].role == Role::Partial || plan[i].role == Role::Product)
            answers.insert(i, writingBlanks(kind, kind.blocks[plan[i].block]));
    }
    return answers;
}

QList<int> rowStarts(const SheetKind &kind)
{
    QList<int> starts;
    const std::vector<PlannedLine> plan = sheetPlan(kind);
    // Starting at 1 skips the row start at index 0, which shares its block with the heading.
    for (int i = 1; i < int(plan.size()); ++i) {
        if (plan[i].rowStart)
            starts.append(i);
    }
    return starts;
}

} // namespace worksheet
