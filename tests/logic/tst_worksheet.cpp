/*
 * Tests worksheet generation for the one-, two- and three-row sheet kinds. Scripted, recording and
 * sweeping Random implementations feed worksheet::build with a FixedClock, and the resulting lines
 * are checked against worked examples, line-role patterns, the blanks from worksheet::answerLines,
 * the order of reseeds and draws, field widths and the validity of every task. The same lines then
 * go to sheetdocuments (printed task and solution sheets, clipboard text and HTML),
 * pageplan::pageStarts and classset, whose results are compared with fixed numbers. queueSheet
 * must queue values in the exact order build draws them: per block, per task, the multiplicand
 * first and then each multiplier digit.
 */
#include "classset.h"
#include "clock.h"
#include "pageplan.h"
#include "random.h"
#include "scriptedrandom.h"
#include "sheetdocuments.h"
#include "sheetkind.h"
#include "worksheet.h"

#include <QRegularExpression>
#include <QtTest>

#include <functional>

// Lets QTest data columns carry pointers to the SheetKind constants.
Q_DECLARE_METATYPE(const SheetKind *)

namespace {

// A whole sheet of one task repeated: the multiplicand and the multiplier's
// digits per block, in the order the generator draws them.
struct Task
{
    // The value queued for every multiplicand draw in a block.
    int multiplicand;
    // One value per multiplier digit. Each is queued with the arguments 8, 2, the same pair that
    // gives 2 to 9 in draw(8, 2), so each value should lie in that range.
    QList<int> digits;
};

// Queues a whole sheet in draw order. Each block yields rows × tasksPerRow tasks from
// taskOf(block). Each task queues its multiplicand with 9000, 1000 when the block has four-digit
// multiplicands, or 900, 100 otherwise, and then its digits.
void queueSheet(ScriptedRandom &random, const SheetKind &kind,
                const std::function<Task(int block)> &taskOf)
{
    for (int b = 0; b < int(kind.blocks.size()); ++b) {
        const SheetBlock &block = kind.blocks[b];
        const Task task = taskOf(b);
        for (int n = 0; n < block.rows * block.tasksPerRow; ++n) {
            if (block.multiplicandDigits == 4)
                random.queue(task.multiplicand, 9000, 1000);
            else
                random.queue(task.multiplicand, 900, 100);
            for (int digit : task.digits)
                random.queue(digit, 8, 2);
        }
    }
}

// In the tables below "·" stands for one space, so that the fields can be counted.
QString spaced(const char *text)
{
    // Swaps every middle dot for a space. The dot is a multibyte UTF-8 character, hence fromUtf8.
    return QString::fromUtf8(text).replace(QStringLiteral("·"), QStringLiteral(" "));
}

QList<Task> exampleTasks(const SheetKind *kind)
{
    // The two-row kind has a three-digit block and then a four-digit one, and the three-row kind
    // has one block. Any other kind gets three blocks of 123 × 4; on the one-row sheet these print
    // as × 4, × 40 and × 400.
    if (kind == &sheetkinds::kTwoRow)
        return {{123, {4, 5}}, {1234, {5, 6}}};
    if (kind == &sheetkinds::kThreeRow)
        return {{123, {4, 5, 6}}};
    return {{123, {4}}, {123, {4}}, {123, {4}}};
}

QStringList exampleSheet(const SheetKind *kind, bool staircase = false)
{
    // A scripted random and a fixed clock make the sheet depend only on the queued tasks.
    ScriptedRandom random;
    FixedClock clock;
    const QList<Task> tasks = exampleTasks(kind);
    queueSheet(random, *kind, [&](int block) { return tasks[block]; });
    return worksheet::build(*kind, random, clock, staircase);
}

// "T" task line, "D" dash line, "A" answer line, " " blank line.
QString roles(const SheetKind &kind, const QStringList &lines)
{
    // Answer lines are classified first, since their contents would otherwise look like other
    // roles. A '?' marks a line that fits no role, so the pattern comparison fails.
    const QMap<int, QString> answers = worksheet::answerLines(kind);
    QString pattern;
    for (int i = 0; i < lines.size(); ++i) {
        if (answers.contains(i))
            pattern += QLatin1Char('A');
        else if (lines[i] == QLatin1String(" "))
            pattern += QLatin1Char(' ');
        else if (lines[i].startsWith(QLatin1Char('-')))
            pattern += QLatin1Char('D');
        else if (lines[i].contains(QLatin1Char('*')))
            pattern += QLatin1Char('T');
        else
            pattern += QLatin1Char('?');
    }
    return pattern;
}

// Records reseeds ("R") and draws ("d") in the order they happen.
class RecordingRandom final : public Random
{
public:
    // Every draw returns 0.5, so the build runs with mid-range values while the trace records only
    // the order of calls.
    double next() override
    {
        trace += QLatin1Char('d');
        return 0.5;
    }
    void reseed(int) override { trace += QLatin1Char('R'); }
    QString trace;
};

// Hands out values spread over [0, 1), the two ends included, round and round.
class SweepRandom final : public Random
{
public:
    double next() override
    {
        // Cycles through 97 values, 0/96 to 95/96 and then a value just under 1.0 in place of 1.0,
        // so that both ends of [0, 1) are reached.
        const int step = m_count++ % 97;
        return step == 96 ? 1.0 - 1e-12 : step / 96.0;
    }
    void reseed(int) override {}

private:
    int m_count = 0;
};

// All three sheet kinds, for tests that must hold for each of them.
const SheetKind *const kKinds[] = {&sheetkinds::kOneRow, &sheetkinds::kTwoRow,
                                   &sheetkinds::kThreeRow};

} // namespace

class WorksheetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workedExamples_data();
    void workedExamples();
    void lineLayoutPerForm_data();
    void lineLayoutPerForm();
    void blankAnswerLines_data();
    void blankAnswerLines();
    void reseedsBeforeEveryRow_data();
    void reseedsBeforeEveryRow();
    void largestAndSmallestValuesKeepTheirFields_data();
    void largestAndSmallestValuesKeepTheirFields();
    void everyDrawMakesAValidTask_data();
    void everyDrawMakesAValidTask();
    void printedSheets_data();
    void printedSheets();
    void pagePlan_data();
    void pagePlan();
    void classSetStartsEverySheetOnANewPage();
    void classSetSheetsAreAllDifferent();
    void clipboardText();
    void clipboardTextOfAnEmptyList();
    void clipboardHtmlKeepsTheLines();
};

void WorksheetTest::workedExamples_data()
{
    QTest::addColumn<const SheetKind *>("kind");
    QTest::addColumn<bool>("staircase");
    QTest::addColumn<int>("taskLine");
    QTest::addColumn<int>("tasksPerRow");
    // taskLine is the index of the first task line in the block; each field is one task's text
    // plus its gap, and the whole line repeats it tasksPerRow times.
    QTest::addColumn<QStringList>("fields"); // from the task line down, each with its gap

    const SheetKind *one = &sheetkinds::kOneRow;
    const SheetKind *two = &sheetkinds::kTwoRow;
    const SheetKind *three = &sheetkinds::kThreeRow;
    // 123 × 4 = 492, right-aligned under the task in a field 5 characters wide, followed by a
    // 3-space gap, so 6 tasks fill 48 characters.
    QTest::newRow("one-row block 1, 123 x 4") << one << false << 0 << 6
        << QStringList{spaced("123*4···"), spaced("-----···"), spaced("··492···")};
    QTest::newRow("one-row block 2, 123 x 40") << one << false << 16 << 6
        << QStringList{spaced("123*40··"), spaced("------··"), spaced("··4920··")};
    QTest::newRow("one-row block 3, 123 x 400") << one << false << 27 << 5
        << QStringList{spaced("123*400···"), spaced("-------···"), spaced("··49200···")};
    QTest::newRow("one-row ignores the staircase") << one << true << 27 << 5
        << QStringList{spaced("123*400···"), spaced("-------···"), spaced("··49200···")};
    // 123 × 45: the tens partial 123 × 4 = 492 prints flush as 4920, the units partial is 615, and
    // 4920 + 615 = 5535. The staircase form drops the trailing zero and leaves "492" one place
    // left.
    QTest::newRow("two-row block 1, 123 x 45, flush") << two << false << 1 << 6
        << QStringList{spaced("123*45··"), spaced("------··"), spaced("··4920··"),
                       spaced("···615··"), spaced("------··"), spaced("··5535··")};
    QTest::newRow("two-row block 1, 123 x 45, staircase") << two << true << 1 << 6
        << QStringList{spaced("123*45··"), spaced("------··"), spaced("··492···"),
                       spaced("···615··"), spaced("------··"), spaced("··5535··")};
    // 1234 × 56: 1234 × 5 = 6170 → 61700, 1234 × 6 = 7404, and the sum is 69104, in a 7-character
    // field with a 6-space gap.
    QTest::newRow("two-row block 2, 1234 x 56, flush") << two << false << 25 << 4
        << QStringList{spaced("1234*56······"), spaced("-------······"), spaced("··61700······"),
                       spaced("···7404······"), spaced("-------······"), spaced("··69104······")};
    QTest::newRow("two-row block 2, 1234 x 56, staircase") << two << true << 25 << 4
        << QStringList{spaced("1234*56······"), spaced("-------······"), spaced("··6170·······"),
                       spaced("···7404······"), spaced("-------······"), spaced("··69104······")};
    // 123 × 456: 49200 + 6150 + 738 = 56088. In the staircase form each partial loses its zeros
    // and keeps its shifted position.
    QTest::newRow("three-row, 123 x 456, flush") << three << false << 1 << 4
        << QStringList{spaced("123*456·····"), spaced("-------·····"), spaced("··49200·····"),
                       spaced("···6150·····"), spaced("····738·····"), spaced("-------·····"),
                       spaced("··56088·····")};
    QTest::newRow("three-row, 123 x 456, staircase") << three << true << 1 << 4
        << QStringList{spaced("123*456·····"), spaced("-------·····"), spaced("··492·······"),
                       spaced("···615······"), spaced("····738·····"), spaced("-------·····"),
                       spaced("··56088·····")};
}

void WorksheetTest::workedExamples()
{
    QFETCH(const SheetKind *, kind);
    QFETCH(bool, staircase);
    QFETCH(int, taskLine);
    QFETCH(int, tasksPerRow);
    QFETCH(QStringList, fields);

    const QStringList lines = exampleSheet(kind, staircase);
    // Each whole line is compared, so both the field contents and the total line width are fixed.
    for (int j = 0; j < fields.size(); ++j)
        QCOMPARE(lines.at(taskLine + j), fields[j].repeated(tasksPerRow));
}

void WorksheetTest::lineLayoutPerForm_data()
{
    QTest::addColumn<const SheetKind *>("kind");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QList<int>>("answerIndexes");

    // One-row rows are task, dash and product plus two blanks; an extra blank at 15 and at 26
    // separates the three blocks, giving 37 lines.
    QTest::newRow("one-row") << &sheetkinds::kOneRow
        << QStringLiteral("TDA  TDA  TDA   TDA  TDA   TDA  TDA  ")
        << QList<int>{2, 7, 12, 18, 23, 29, 34};
    // Two-row rows are 8 lines: blank, task, dash, two partials, dash, product, blank. Over 5 rows
    // that is 40 lines, and each row's answers sit at offsets 3, 4 and 6.
    QTest::newRow("two-row") << &sheetkinds::kTwoRow << QStringLiteral(" TDAADA ").repeated(5)
        << QList<int>{3, 4, 6, 11, 12, 14, 19, 20, 22, 27, 28, 30, 35, 36, 38};
    // Three-row rows add a third partial line, giving 9 lines each and 36 in all.
    QTest::newRow("three-row") << &sheetkinds::kThreeRow << QStringLiteral(" TDAAADA ").repeated(4)
        << QList<int>{3, 4, 5, 7, 12, 13, 14, 16, 21, 22, 23, 25, 30, 31, 32, 34};
}

void WorksheetTest::lineLayoutPerForm()
{
    QFETCH(const SheetKind *, kind);
    QFETCH(QString, pattern);
    QFETCH(QList<int>, answerIndexes);

    const QStringList lines = exampleSheet(kind);
    QCOMPARE(lines.size(), pattern.size());
    QCOMPARE(roles(*kind, lines), pattern);
    QCOMPARE(worksheet::answerLines(*kind).keys(), answerIndexes);
}

void WorksheetTest::blankAnswerLines_data()
{
    QTest::addColumn<const SheetKind *>("kind");
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<QString>("blanks");

    const SheetKind *one = &sheetkinds::kOneRow;
    // One-row blanks are fieldWidth underscores per task, joined by the gap, with no gap after the
    // last task: 6 × 8 − 3 = 45 characters here.
    QTest::newRow("one-row block 1") << one << QList<int>{2, 7, 12}
        << QStringLiteral("_____   _____   _____   _____   _____   _____");
    QTest::newRow("one-row block 2") << one << QList<int>{18, 23}
        << QStringLiteral("______  ______  ______  ______  ______  ______");
    QTest::newRow("one-row block 3") << one << QList<int>{29, 34}
        << QStringLiteral("_______   _______   _______   _______   _______");
    // The two- and three-row forms blank with dots instead of underscores, in the same joined
    // layout.
    QTest::newRow("two-row block 1") << &sheetkinds::kTwoRow
        << QList<int>{3, 4, 6, 11, 12, 14, 19, 20, 22}
        << QStringLiteral("......  ......  ......  ......  ......  ......");
    QTest::newRow("two-row block 2") << &sheetkinds::kTwoRow << QList<int>{27, 28, 30, 35, 36, 38}
        << QStringLiteral(".......      .......      .......      .......");
    QTest::newRow("three-row") << &sheetkinds::kThreeRow
        << QList<int>{3, 4, 5, 7, 12, 13, 14, 16, 21, 22, 23, 25, 30, 31, 32, 34}
        << QStringLiteral(".......     .......     .......     .......");
}

void WorksheetTest::blankAnswerLines()
{
    QFETCH(const SheetKind *, kind);
    QFETCH(QList<int>, indexes);
    QFETCH(QString, blanks);

    const QMap<int, QString> answers = worksheet::answerLines(*kind);
    for (int index : indexes)
        QCOMPARE(answers.value(index), blanks);
}

void WorksheetTest::reseedsBeforeEveryRow_data()
{
    QTest::addColumn<const SheetKind *>("kind");
    QTest::addColumn<QString>("trace");

    // Each row reseeds once and then draws twice per one-row task (multiplicand and digit): 6
    // tasks give 12 draws and 5 tasks give 10.
    const QString six = QLatin1Char('R') + QString(12, QLatin1Char('d'));
    const QString five = QLatin1Char('R') + QString(10, QLatin1Char('d'));
    QTest::newRow("one-row: 3 + 2 rows of 6, 2 of 5, a draw for a and one for d")
        << &sheetkinds::kOneRow << six.repeated(5) + five.repeated(2);
    // Two-row tasks draw three values each: 6 × 3 = 18 in the three-digit block and 4 × 3 = 12 in
    // the four-digit one.
    QTest::newRow("two-row: 3 rows of 6, 2 of 4, draws a, t, u")
        << &sheetkinds::kTwoRow
        << (QLatin1Char('R') + QString(18, QLatin1Char('d'))).repeated(3)
               + (QLatin1Char('R') + QString(12, QLatin1Char('d'))).repeated(2);
    // Four values per three-row task, 4 tasks per row: 16 draws.
    QTest::newRow("three-row: 4 rows of 4, draws a, h, t, u")
        << &sheetkinds::kThreeRow << (QLatin1Char('R') + QString(16, QLatin1Char('d'))).repeated(4);
}

void WorksheetTest::reseedsBeforeEveryRow()
{
    QFETCH(const SheetKind *, kind);
    QFETCH(QString, trace);
    RecordingRandom random;
    FixedClock clock;
    worksheet::build(*kind, random, clock, false);
    // The whole string must match, so a reseed may come only at the start of a row, never among
    // its draws.
    QCOMPARE(random.trace, trace);
}

void WorksheetTest::largestAndSmallestValuesKeepTheirFields_data()
{
    QTest::addColumn<const SheetKind *>("kind");
    QTest::addColumn<bool>("largest");
    QTest::addColumn<QString>("blockOfLine"); // ' ' for a separator
    QTest::addColumn<QStringList>("productFields"); // per block, without the gap

    // One character per line gives its block index, with ' ' for the block separators. The one-row
    // sheet is 15 + 1 + 10 + 1 + 10 = 37 lines, and the two-row sheet is 3 rows × 8 lines followed
    // by 2 × 8.
    const QString oneRow = QString(15, QLatin1Char('0')) + QLatin1Char(' ')
                           + QString(10, QLatin1Char('1')) + QLatin1Char(' ')
                           + QString(10, QLatin1Char('2'));
    const QString twoRow = QString(24, QLatin1Char('0')) + QString(16, QLatin1Char('1'));
    const QString threeRow(36, QLatin1Char('0'));
    // 999 × 9 = 8991, × 90 = 89910 and × 900 = 899100. Each keeps one leading space in its block's
    // field of 5, 6 or 7 characters.
    QTest::newRow("one-row, 999 x 9") << &sheetkinds::kOneRow << true << oneRow
        << QStringList{spaced("·8991"), spaced("·89910"), spaced("·899100")};
    QTest::newRow("one-row, 100 x 2") << &sheetkinds::kOneRow << false << oneRow
        << QStringList{spaced("··200"), spaced("··2000"), spaced("··20000")};
    // 999 × 99 = 98901 in a field of 6, and 9999 × 99 = 989901 in a field of 7.
    QTest::newRow("two-row, 999 x 99 and 9999 x 99") << &sheetkinds::kTwoRow << true << twoRow
        << QStringList{spaced("·98901"), spaced("·989901")};
    QTest::newRow("two-row, 100 x 22 and 1000 x 22") << &sheetkinds::kTwoRow << false << twoRow
        << QStringList{spaced("··2200"), spaced("··22000")};
    // 999 × 999 = 998001 still leaves a leading space in the 7-character field; 100 × 222 = 22200
    // leaves two.
    QTest::newRow("three-row, 999 x 999") << &sheetkinds::kThreeRow << true << threeRow
        << QStringList{spaced("·998001")};
    QTest::newRow("three-row, 100 x 222") << &sheetkinds::kThreeRow << false << threeRow
        << QStringList{spaced("··22200")};
}

void WorksheetTest::largestAndSmallestValuesKeepTheirFields()
{
    QFETCH(const SheetKind *, kind);
    QFETCH(bool, largest);
    QFETCH(QString, blockOfLine);
    QFETCH(QStringList, productFields);

    const QMap<int, QString> answers = worksheet::answerLines(*kind);
    // Both layouts must keep the same widths and products, so the sheet is rebuilt for each.
    for (bool staircase : {false, true}) {
        ScriptedRandom random;
        FixedClock clock;
        queueSheet(random, *kind, [&](int b) {
            const SheetBlock &block = kind->blocks[b];
            // The task comes from the block's own digit counts, so four-digit blocks get 9999 or
            // 1000 and the others 999 or 100.
            const int multiplicand = block.multiplicandDigits == 4 ? (largest ? 9999 : 1000)
                                                                   : (largest ? 999 : 100);
            return Task{multiplicand, QList<int>(block.multiplierDigits, largest ? 9 : 2)};
        });
        const QStringList lines = worksheet::build(*kind, random, clock, staircase);
        QCOMPARE(lines.size(), blockOfLine.size());
        for (int i = 0; i < lines.size(); ++i) {
            // Separator lines are a single space and belong to no block's field grid.
            if (lines[i] == QLatin1String(" "))
                continue;
            const int b = blockOfLine[i].digitValue();
            const SheetBlock &block = kind->blocks[b];
            // A pitch is one field plus its gap. Every other line, including dash lines, must be
            // exactly tasksPerRow pitches long.
            const int pitch = block.fieldWidth + block.gap;
            QCOMPARE(lines[i].size(), block.tasksPerRow * pitch);
            // The last answer line of a row is its product.
            const bool product = answers.contains(i) && !answers.contains(i + 1)
                                 && !answers.contains(i + 2);
            for (int t = 0; t < block.tasksPerRow; ++t) {
                const QString field = lines[i].mid(t * pitch, pitch);
                QVERIFY2(field.endsWith(QString(block.gap, QLatin1Char(' '))), qPrintable(lines[i]));
                // Every answer field keeps at least one leading space, even for the largest
                // values.
                if (answers.contains(i))
                    QVERIFY2(field.startsWith(QLatin1Char(' ')), qPrintable(lines[i]));
                if (product)
                    QCOMPARE(field.left(block.fieldWidth), productFields[b]);
            }
        }
    }
}

void WorksheetTest::everyDrawMakesAValidTask_data()
{
    QTest::addColumn<const SheetKind *>("kind");
    QTest::addColumn<bool>("staircase");
    QTest::addColumn<QList<int>>("multiplicandDigits"); // per row
    QTest::addColumn<QList<int>>("multiplierZeros");    // per row

    // One-row multiplicands are always three digits; rows in blocks 2 and 3 carry one and two
    // trailing zeros on the multiplier.
    QTest::newRow("one-row") << &sheetkinds::kOneRow << false << QList<int>(7, 3)
                             << QList<int>{0, 0, 0, 1, 1, 2, 2};
    for (bool staircase : {false, true}) {
        const char *layout = staircase ? "staircase" : "flush";
        // The last two two-row rows belong to the four-digit block.
        QTest::addRow("two-row, %s", layout) << &sheetkinds::kTwoRow << staircase
                                             << QList<int>{3, 3, 3, 4, 4} << QList<int>(5, 0);
        QTest::addRow("three-row, %s", layout) << &sheetkinds::kThreeRow << staircase
                                               << QList<int>(4, 3) << QList<int>(4, 0);
    }
}

// Draws swept over [0, 1), both ends included: every task on the sheet is in
// range, no multiplier digit is 0 or 1, and every answer line holds the
// results of the tasks above it, shifted as the layout says.
void WorksheetTest::everyDrawMakesAValidTask()
{
    QFETCH(const SheetKind *, kind);
    QFETCH(bool, staircase);
    QFETCH(QList<int>, multiplicandDigits);
    QFETCH(QList<int>, multiplierZeros);

    // places is the number of drawn multiplier digits, read from the first block; the checks below
    // apply it to every row.
    const int places = kind->blocks[0].multiplierDigits;
    SweepRandom random;
    FixedClock clock;
    QSet<qint64> multiplicands;
    QSet<QChar> digitsSeen;
    // Thirty sheets let the 97-value sweep land its ends on different draws: multiplicand draws
    // and digit draws alike.
    for (int sheet = 0; sheet < 30; ++sheet) {
        const QStringList lines = worksheet::build(*kind, random, clock, staircase);
        const QString pattern = roles(*kind, lines);
        int row = -1;
        int answer = 0;
        QList<QPair<qint64, QString>> tasks; // multiplicand, multiplier digits
        for (int i = 0; i < lines.size(); ++i) {
            // Skipping empty parts leaves one token per task on task and answer lines.
            const QStringList tokens = lines[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (pattern[i] == QLatin1Char('T')) {
                ++row;
                answer = 0;
                tasks.clear();
                for (const QString &token : tokens) {
                    // The part before '*' is the multiplicand, and the rest is the multiplier with
                    // any trailing zeros, which are chopped before the digit checks.
                    const QString a = token.section(QLatin1Char('*'), 0, 0);
                    QString m = token.section(QLatin1Char('*'), 1);
                    QCOMPARE(a.size(), multiplicandDigits[row]);
                    QVERIFY2(!a.startsWith(QLatin1Char('0')), qPrintable(token));
                    QVERIFY2(m.endsWith(QString(multiplierZeros[row], QLatin1Char('0'))), qPrintable(token));
                    m.chop(multiplierZeros[row]);
                    QCOMPARE(m.size(), places);
                    for (QChar digit : m) {
                        QVERIFY2(digit >= QLatin1Char('2') && digit <= QLatin1Char('9'), qPrintable(token));
                        digitsSeen.insert(digit);
                    }
                    multiplicands.insert(a.toLongLong());
                    tasks.append({a.toLongLong(), m});
                }
            } else if (pattern[i] == QLatin1Char('A')) {
                QCOMPARE(tokens.size(), tasks.size());
                for (int t = 0; t < tasks.size(); ++t) {
                    const auto &[a, m] = tasks[t];
                    const qint64 zeros = qint64(std::pow(10, multiplierZeros[row]));
                    qint64 expected = a * m.toLongLong() * zeros;
                    // Answer lines before the last one of a multi-digit row are partial products:
                    // the multiplicand times digit number answer, shifted by its place, with the
                    // shift undone in the staircase form. For example, 123 × 45 at answer 0 gives
                    // 123 × 4 × 10 = 4920, or 492 in the staircase form. Otherwise the line is the
                    // full product including the row's zeros.
                    if (places > 1 && answer < places) {
                        const int shift = places - 1 - answer;
                        expected = a * m[answer].digitValue() * qint64(std::pow(10, shift));
                        if (staircase)
                            expected /= qint64(std::pow(10, shift));
                    }
                    QCOMPARE(tokens[t], QString::number(expected));
                }
                ++answer;
            }
        }
    }
    const bool fourDigits = multiplicandDigits.contains(4);
    // The sweep must reach both ends of the multiplicand range. Where a four-digit block exists,
    // both 999 and 1000 must also appear, the top and bottom ends of the two blocks.
    QCOMPARE(*std::min_element(multiplicands.cbegin(), multiplicands.cend()), 100);
    QCOMPARE(*std::max_element(multiplicands.cbegin(), multiplicands.cend()),
             fourDigits ? 9999 : 999);
    if (fourDigits) {
        QVERIFY(multiplicands.contains(999));
        QVERIFY(multiplicands.contains(1000));
    }
    // All eight digits from 2 to 9 must turn up.
    QCOMPARE(digitsSeen.size(), 8);
}

void WorksheetTest::printedSheets_data()
{
    QTest::addColumn<const SheetKind *>("kind");
    QTest::addColumn<QStringList>("taskHeader");
    QTest::addColumn<QStringList>("solutionHeader");

    // The one- and three-row headers are an empty line, the heading and two empty lines, 4 lines
    // in all; the two-row header is the heading and one empty line.
    QTest::newRow("one-row: 1 empty line, heading, 2 empty lines") << &sheetkinds::kOneRow
        << QStringList{{}, QStringLiteral("Einreihige Multiplikation (Rechenblatt)"), {}, {}}
        << QStringList{{}, QStringLiteral("Einreihige Multiplikation (Lösungsblatt)"), {}, {}};
    QTest::newRow("two-row: heading, 1 empty line") << &sheetkinds::kTwoRow
        << QStringList{QStringLiteral("Zweireihige Multiplikation (Rechenblatt)"), {}}
        << QStringList{QStringLiteral("Zweireihige Multiplikation (Lösungsblatt)"), {}};
    QTest::newRow("three-row: 1 empty line, heading, 2 empty lines") << &sheetkinds::kThreeRow
        << QStringList{{}, QStringLiteral("Dreireihige Multiplikation (Rechenblatt)"), {}, {}}
        << QStringList{{}, QStringLiteral("Dreireihige Multiplikation (Lösungsblatt)"), {}, {}};
}

void WorksheetTest::printedSheets()
{
    QFETCH(const SheetKind *, kind);
    QFETCH(QStringList, taskHeader);
    QFETCH(QStringList, solutionHeader);

    const QStringList lines = exampleSheet(kind);
    const QMap<int, QString> answers = worksheet::answerLines(*kind);
    // The task sheet is the built lines with each answer line replaced by its blank; the solution
    // sheet keeps the answers.
    QStringList blanked = lines;
    for (auto it = answers.cbegin(); it != answers.cend(); ++it)
        blanked[it.key()] = it.value();
    QCOMPARE(sheetdocuments::taskSheet(*kind, lines).lines, taskHeader + blanked);
    QCOMPARE(sheetdocuments::solutionSheet(*kind, lines).lines, solutionHeader + lines);
    // An empty list prints the header and the heading alone.
    QCOMPARE(sheetdocuments::taskSheet(*kind, {}).lines, taskHeader);
    QCOMPARE(sheetdocuments::solutionSheet(*kind, {}).lines, solutionHeader);
}

void WorksheetTest::pagePlan_data()
{
    QTest::addColumn<const SheetKind *>("kind");
    QTest::addColumn<bool>("tasks");
    QTest::addColumn<bool>("staircase");
    QTest::addColumn<int>("linesPerPage");
    QTest::addColumn<QList<int>>("pageStarts");

    // One-row: 4 header lines, rows of 5 lines (task, dash, product, two
    // blanks) starting at 4, 9, 14, 20, 25, 31, 36; 41 lines. The rows at 14
    // and 25 carry the blank line between the blocks of tasks.
    // Two-row: 2 header lines, rows of 8 at 2, 10, 18, 26, 34; 42 lines.
    // Three-row: 4 header lines, rows of 9 at 4, 13, 22, 31; 40 lines.
    // The first row stays with the heading.
    const struct
    {
        // at37, at30 and at20 hold the expected page starts for pages of 37, 30 and 20 lines.
        const char *name;
        const SheetKind *kind;
        QList<int> at37, at30, at20;
    } forms[] = {
        {"one-row", &sheetkinds::kOneRow, {0, 36}, {0, 25}, {0, 20, 36}},
        {"two-row", &sheetkinds::kTwoRow, {0, 34}, {0, 26}, {0, 18, 34}},
        {"three-row", &sheetkinds::kThreeRow, {0, 31}, {0, 22}, {0, 13, 31}},
    };
    for (const auto &form : forms) {
        for (bool tasks : {true, false}) {
            for (bool staircase : {false, true}) {
                // The staircase form is not used for one-row sheets, so those rows are not added.
                if (staircase && form.kind == &sheetkinds::kOneRow)
                    continue;
                const QByteArray name = QByteArray(form.name) + (tasks ? " tasks" : " solutions")
                                        + (staircase ? ", staircase" : "");
                QTest::newRow(name + ", 37 lines") << form.kind << tasks << staircase << 37 << form.at37;
                QTest::newRow(name + ", 30 lines") << form.kind << tasks << staircase << 30 << form.at30;
                QTest::newRow(name + ", 20 lines") << form.kind << tasks << staircase << 20 << form.at20;
            }
        }
    }
    // Blocks of 13 and 9 lines on pages of 8: each goes on where the page
    // stands, line by line, as nothing could keep it together.
    QTest::newRow("three-row tasks, 8 lines, blocks taller than a page")
        << &sheetkinds::kThreeRow << true << false << 8 << QList<int>{0, 8, 16, 24, 32};
}

void WorksheetTest::pagePlan()
{
    QFETCH(const SheetKind *, kind);
    QFETCH(bool, tasks);
    QFETCH(bool, staircase);
    QFETCH(int, linesPerPage);
    QFETCH(QList<int>, pageStarts);
    const QStringList lines = exampleSheet(kind, staircase);
    const PrintDocument document = tasks ? sheetdocuments::taskSheet(*kind, lines)
                                         : sheetdocuments::solutionSheet(*kind, lines);

    // The result lists the first line index of each page, starting with 0.
    const QList<int> pages = pageplan::pageStarts(document, linesPerPage);

    QCOMPARE(pages, pageStarts);
    for (int page = 0; page < pages.size(); ++page) {
        const int end = page + 1 < pages.size() ? pages[page + 1] : int(document.lines.size());
        // No page may hold more lines than linesPerPage.
        QVERIFY(end - pages[page] <= linesPerPage);
        // Every page after the first begins a row: a blank line before a
        // task line (two- and three-row) or the task line itself.
        if (page > 0 && linesPerPage >= 20) {
            const QString first = document.lines[pages[page]];
            const QString task = first.isEmpty() || first == QLatin1String(" ")
                                     ? document.lines[pages[page] + 1] : first;
            QVERIFY2(task.contains(QLatin1Char('*')), qPrintable(task));
        }
    }
}

void WorksheetTest::classSetStartsEverySheetOnANewPage()
{
    const SheetKind &kind = sheetkinds::kOneRow;
    // The second sheet swaps '*' for 'x', so its lines can be told apart from the first sheet's in
    // the set.
    const QList<QStringList> sheets{exampleSheet(&kind), QStringList(exampleSheet(&kind)).replaceInStrings(
                                                              QStringLiteral("*"), QStringLiteral("x"))};

    const PrintDocument set = classset::document(kind, sheets);

    QCOMPARE(set.name, QStringLiteral("Einreihige Multiplikation (Klassensatz)"));
    // Four 41-line sheets (a 4-line header plus 37 lines): tasks 1, tasks 2, solutions 1 and
    // solutions 2, starting at 0, 41, 82 and 123, 164 lines in all.
    QCOMPARE(set.sheetStarts, (QList<int>{0, 41, 82, 123}));
    QCOMPARE(set.lines.size(), 164);
    QCOMPARE(set.lines[1], QStringLiteral("Einreihige Multiplikation (Rechenblatt 1)"));
    QCOMPARE(set.lines[42], QStringLiteral("Einreihige Multiplikation (Rechenblatt 2)"));
    QCOMPARE(set.lines[83], QStringLiteral("Einreihige Multiplikation (Lösungsblatt 1)"));
    QCOMPARE(set.lines[124], QStringLiteral("Einreihige Multiplikation (Lösungsblatt 2)"));
    // Sheet 2's tasks, then sheet 1's and 2's solutions, in order.
    QCOMPARE(set.lines.mid(45, 37), sheetdocuments::taskSheet(kind, sheets[1]).lines.mid(4));
    QCOMPARE(set.lines.mid(86, 37), sheets[0]);
    QCOMPARE(set.lines.mid(127, 37), sheets[1]);
    // Each sheet breaks its pages as a single printed sheet does.
    QCOMPARE(pageplan::pageStarts(set, 37), (QList<int>{0, 36, 41, 77, 82, 118, 123, 159}));
    QCOMPARE(pageplan::pageStarts(set, 20), (QList<int>{0, 20, 36, 41, 61, 77, 82, 102, 118, 123, 143, 159}));
}

void WorksheetTest::classSetSheetsAreAllDifferent()
{
    const SheetKind &kind = sheetkinds::kThreeRow;
    ScriptedRandom random;
    FixedClock clock;
    // Sheets of 123 x 456, 123 x 456 again, then 789 x 234: the repeat is drawn anew.
    for (const Task &task : {Task{123, {4, 5, 6}}, Task{123, {4, 5, 6}}, Task{789, {2, 3, 4}}})
        queueSheet(random, kind, [&](int) { return task; });

    const QList<QStringList> sheets = classset::buildSheets(kind, random, clock, false, 2);

    QCOMPARE(sheets.size(), 2);
    QVERIFY(sheets[0][1].startsWith(QLatin1String("123*456")));
    QVERIFY(sheets[1][1].startsWith(QLatin1String("789*234")));
}

void WorksheetTest::clipboardText()
{
    // The clipboard text gives the task version first, with answer lines reduced to a single
    // space, then an extra empty CRLF pair, then the solution; every line ends in CRLF.
    const QStringList oneRow{QStringLiteral("123*4   "), QStringLiteral("-----   "),
                             QStringLiteral("  492   "), QStringLiteral(" "), QStringLiteral(" ")};
    QCOMPARE(sheetdocuments::clipboardText(sheetkinds::kOneRow, oneRow),
             QStringLiteral("123*4   \r\n-----   \r\n \r\n \r\n \r\n"
                            "\r\n\r\n"
                            "123*4   \r\n-----   \r\n  492   \r\n \r\n \r\n"));

    // The two-row form blanks other lines: its first row's answers are 3, 4 and 6.
    const QStringList twoRow{QStringLiteral(" "),        QStringLiteral("123*45  "),
                             QStringLiteral("------  "), QStringLiteral("  4920  "),
                             QStringLiteral("   615  "), QStringLiteral("------  "),
                             QStringLiteral("  5535  "), QStringLiteral(" ")};
    QCOMPARE(sheetdocuments::clipboardText(sheetkinds::kTwoRow, twoRow),
             QStringLiteral(" \r\n123*45  \r\n------  \r\n \r\n \r\n------  \r\n \r\n \r\n"
                            "\r\n\r\n"
                            " \r\n123*45  \r\n------  \r\n  4920  \r\n   615  \r\n------  \r\n"
                            "  5535  \r\n \r\n"));
}

void WorksheetTest::clipboardTextOfAnEmptyList()
{
    // An empty list still yields the CRLF pair that divides the two parts.
    for (const SheetKind *kind : kKinds)
        QCOMPARE(sheetdocuments::clipboardText(*kind, {}), QStringLiteral("\r\n\r\n"));
}

void WorksheetTest::clipboardHtmlKeepsTheLines()
{
    const QStringList lines = exampleSheet(&sheetkinds::kTwoRow);
    const QString html = sheetdocuments::clipboardHtml(sheetkinds::kTwoRow, lines);
    // Captures the style attribute and the whole body of the pre element;
    // DotMatchesEverythingOption lets the body span line breaks.
    static const QRegularExpression pre(QStringLiteral("<pre style=\"([^\"]*)\">(.*)</pre>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pre.match(html);
    QVERIFY(match.hasMatch());
    QVERIFY(match.captured(1).contains(QLatin1String("'Courier New'")));
    QString plain = sheetdocuments::clipboardText(sheetkinds::kTwoRow, lines);
    // The HTML body is the clipboard text with plain LF line ends.
    QCOMPARE(match.captured(2), plain.replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // Markup is escaped, and an ampersand already written as "&amp;" is escaped again, so the text
    // shows literally.
    QCOMPARE(sheetdocuments::clipboardHtml(sheetkinds::kOneRow, {QStringLiteral("<b>&amp;")})
                 .contains(QLatin1String("&lt;b&gt;&amp;amp;")),
             true);
}

QTEST_GUILESS_MAIN(WorksheetTest)
#include "tst_worksheet.moc"
