// The read-only text box against Qt's plain text edit set up as a read-only
// box with selectable text: after the same mouse and key actions both show
// the same picture, scroll to the same line and hold the same cursor and
// selection.

#include "qtdialogs.h"
#include "readonlytextbox.h"
#include "startmenu.h"
#include "twips.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>

#include <functional>

namespace {

// Runs each scripted mouse, key or scroll action on two boxes built the same way and requires both
// to end in the same State: a QPlainTextEdit made read-only with selectable text, and the
// ReadOnlyTextBox. makeBox builds each box in its own window. act shows that window, loads the
// help text, runs the action and takes a snapshot. The test then compares the two snapshots field
// by field. Each run clears the clipboard first and hides its window afterwards, so the two runs
// share only the text and the action.
const QRect kGeometry(8, 8, 305, 137);

// One top-level window with the box in it, built and styled as the start menu does it.
template<typename Box>
Box *makeBox(QWidget &window, const std::function<void(Box *)> &setUp)
{
    // The window is the box plus 8 pixels on each side, matching kGeometry's offset: 305 + 16 =
    // 321 wide, 137 + 16 = 153 high.
    window.setFixedSize(kGeometry.width() + 16, kGeometry.height() + 16);
    // Parented to the window, so the box is deleted with the stack window at the end of the test.
    auto *box = new Box(&window);
    // With the scroll bar always shown, the viewport width, and with it the line wrapping, stays
    // the same whether or not the text overflows.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // setUp runs before content and styling are applied, so the reference's read-only and
    // interaction flags are in place from the start.
    setUp(box);
    // Starts empty; act loads the help text only after the window is shown.
    box->setPlainText(QString());
    box->setGeometry(kGeometry);
    box->setFont(twips::sansFont(9.75, true));
    // Both boxes get the same white-on-black colours, so the grabbed pictures can be compared
    // pixel for pixel.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Base, Qt::black);
    box->setPalette(palette);
    box->setAutoFillBackground(true);
    // Without a frame, the viewport and the scroll bar share the whole 305 by 137 geometry.
    box->setFrameShape(QFrame::NoFrame);
    return box;
}

// What a user sees and can act on.
struct State
{
    QImage picture;
    // Cursor position and selection anchor in characters; the two are equal when nothing is
    // selected.
    int cursor = 0;
    int anchor = 0;
    // The vertical scroll bar's value. For the plain text edit this counts lines, so the box must
    // scroll in whole lines to match.
    int topLine = 0;
    // The scroll bar's maximum, which is the highest reachable top line.
    int lastTopLine = 0;
    // The scroll bar's page step, which is how far a page action on the bar moves.
    int page = 0;
    // Clipboard text after the action. It is empty unless the action copied something, since act
    // clears the clipboard first.
    QString copied;
};

using Action = std::function<void(QAbstractScrollArea *)>;

// Sends the same sequence the given number of times; a count of zero or less sends nothing.
void key(QAbstractScrollArea *box, const QKeySequence &keys, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keySequence(box, keys);
}

// Points are in viewport coordinates, because every mouse action sends its events to
// box->viewport().
QPoint at(int x, int y)
{
    return QPoint(x, y);
}

} // namespace

// Registers Action with the meta-type system so it can be a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(Action)

class ReadOnlyTextBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // No row asserts anything itself; each action is run on both boxes and only the resulting
    // States are compared.
    void behavesAsQtsReadOnlyTextEdit_data()
    {
        QTest::addColumn<Action>("action");
        // The baseline row: with no input, only the initial picture, cursor and scroll range are
        // compared.
        QTest::newRow("at rest") << Action([](QAbstractScrollArea *) {});
        QTest::newRow("focused") << Action([](QAbstractScrollArea *box) { box->setFocus(); });
        // Sets the value straight to 2, which on the plain text edit means two lines down, so the
        // box must use line units too.
        QTest::newRow("wheel, two lines down")
            << Action([](QAbstractScrollArea *box) { box->verticalScrollBar()->setValue(2); });
        QTest::newRow("page down on the scroll bar") << Action([](QAbstractScrollArea *box) {
            box->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        });
        // Two page steps down and one up end one step below the top, unless the range clamps the
        // second step. Either way, both boxes must agree.
        QTest::newRow("page down twice, page up on the scroll bar")
            << Action([](QAbstractScrollArea *box) {
            box->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            box->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            box->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
        });
        QTest::newRow("to the end on the scroll bar") << Action([](QAbstractScrollArea *box) {
            box->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
        });
        QTest::newRow("Down five times") << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(Qt::Key_Down), 5);
        });
        QTest::newRow("Down ten times, Up three") << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(Qt::Key_Down), 10);
            key(box, QKeySequence(Qt::Key_Up), 3);
        });
        // The selection is anchored where End leaves the cursor and grows by two lines.
        QTest::newRow("End, Shift+Down twice") << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(Qt::Key_End));
            key(box, QKeySequence(Qt::SHIFT | Qt::Key_Down), 2);
        });
        QTest::newRow("Ctrl+Right three times, Shift+Ctrl+Right")
            << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(Qt::CTRL | Qt::Key_Right), 3);
            key(box, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Right));
        });
        // On the opening line, four Right and six Shift+Right then one Shift+Left leave the anchor
        // at 4 and the cursor at 4 + 6 - 1 = 9.
        QTest::newRow("Right, Shift+Right, Shift+Left") << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(Qt::Key_Right), 4);
            key(box, QKeySequence(Qt::SHIFT | Qt::Key_Right), 6);
            key(box, QKeySequence(Qt::SHIFT | Qt::Key_Left));
        });
        QTest::newRow("Ctrl+A") << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(QKeySequence::SelectAll));
        });
        QTest::newRow("Ctrl+End, Shift+Home") << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(Qt::CTRL | Qt::Key_End));
            key(box, QKeySequence(Qt::SHIFT | Qt::Key_Home));
        });
        QTest::newRow("PgDn") << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(Qt::Key_PageDown));
        });
        // The final PgUp has no Shift, so comparing the anchor shows whether the selection made by
        // the two Shift presses survives.
        QTest::newRow("Down twice, Shift+PgDn twice, PgUp") << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(Qt::Key_Down), 2);
            key(box, QKeySequence(Qt::SHIFT | Qt::Key_PageDown), 2);
            key(box, QKeySequence(Qt::Key_PageUp));
        });
        // Space cannot insert into either box; whatever it does to scrolling or the cursor must
        // match.
        QTest::newRow("Space") << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(Qt::Key_Space));
        });
        QTest::newRow("two pages down on the scroll bar, Shift+Space")
            << Action([](QAbstractScrollArea *box) {
            box->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            box->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
            key(box, QKeySequence(Qt::SHIFT | Qt::Key_Space));
        });
        QTest::newRow("Space, Space, Shift+Space") << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(Qt::Key_Space), 2);
            key(box, QKeySequence(Qt::SHIFT | Qt::Key_Space));
        });
        // Starting two lines above the end, the third Shift+Down has no line left to go to.
        QTest::newRow("Shift+Down at the last line") << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(Qt::CTRL | Qt::Key_End));
            key(box, QKeySequence(Qt::Key_Up), 2);
            key(box, QKeySequence(Qt::SHIFT | Qt::Key_Down), 3);
        });
        QTest::newRow("mouse drag over two lines") << Action([](QAbstractScrollArea *box) {
            QTest::mousePress(box->viewport(), Qt::LeftButton, {}, at(40, 10));
            QTest::mouseMove(box->viewport(), at(120, 30));
            QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, at(120, 30));
        });
        // The Shift+click extends the selection from the first click's position to (200, 70).
        QTest::newRow("click, Shift+click") << Action([](QAbstractScrollArea *box) {
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at(60, 25));
            QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::ShiftModifier, at(200, 70));
        });
        QTest::newRow("double click on a word") << Action([](QAbstractScrollArea *box) {
            QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at(100, 40));
        });
        // A double click plus one click at the same spot. Whether this selects a word, a line or
        // something else, both boxes must agree.
        QTest::newRow("triple click") << Action([](QAbstractScrollArea *box) {
            QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at(100, 40));
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at(100, 40));
        });
        // The release is on the same pixel row, 100 pixels to the right, so the word selection
        // made by the double click is extended sideways.
        QTest::newRow("double click, drag on by words") << Action([](QAbstractScrollArea *box) {
            QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at(100, 40));
            QTest::mouseMove(box->viewport(), at(200, 40));
            QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, at(200, 40));
        });
        QTest::newRow("double click, drag beyond a line's end")
            << Action([](QAbstractScrollArea *box) {
            QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at(100, 40));
            QTest::mouseMove(box->viewport(), at(230, 58));
            QTest::mouseRelease(box->viewport(), Qt::LeftButton, {}, at(230, 58));
        });
        // Select all first, then click inside the selection at (70, 25).
        QTest::newRow("click into the selection") << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(QKeySequence::SelectAll));
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at(70, 25));
        });
        QTest::newRow("wheel") << Action([](QAbstractScrollArea *box) {
            // One wheel notch downward (angle delta -120), sent directly to the viewport with no
            // buttons, no modifiers and no inverted direction.
            QWheelEvent wheel(QPointF(50, 50), box->viewport()->mapToGlobal(QPointF(50, 50)), {},
                              QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(box->viewport(), &wheel);
        });
        // The cursor starts at position 0, so Shift+End selects to where the first line ends, and
        // Copy puts exactly that text on the clipboard.
        QTest::newRow("Shift+End on a wrapped line, copied")
            << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(Qt::SHIFT | Qt::Key_End));
            key(box, QKeySequence(QKeySequence::Copy));
        });
        // At position 0 both keys have nowhere to go; neither box may move or select.
        QTest::newRow("Up and Left at the start") << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(Qt::Key_Up));
            key(box, QKeySequence(Qt::SHIFT | Qt::Key_Left));
        });
        // From the end of the third line, Shift+Ctrl+Home selects back to position 0. The copied
        // text then shows the selection's exact extent.
        QTest::newRow("Shift+Ctrl+Home from a wrapped line end")
            << Action([](QAbstractScrollArea *box) {
            key(box, QKeySequence(Qt::Key_Down), 2);
            key(box, QKeySequence(Qt::Key_End));
            key(box, QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_Home));
            key(box, QKeySequence(QKeySequence::Copy));
        });
        // After scrolling to the maximum, y = 130 lies near the bottom of the 137-pixel box.
        QTest::newRow("click below the text") << Action([](QAbstractScrollArea *box) {
            box->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMaximum);
            QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at(150, 130));
        });
    }

    // The reference runs first, then the box. Both get the same display text and action, and every
    // State field must match.
    void behavesAsQtsReadOnlyTextEdit()
    {
        QFETCH(Action, action);
        const QString text = QtDialogs::displayText(startmenu::helpText());

        QWidget referenceWindow;
        // Read-only with text selectable by mouse and keyboard.
        auto *reference = makeBox<QPlainTextEdit>(referenceWindow, [](QPlainTextEdit *edit) {
            edit->setReadOnly(true);
            edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        });
        QWidget window;
        auto *box = makeBox<ReadOnlyTextBox>(window, [](ReadOnlyTextBox *) {});

        // The plain text edit lays a paragraph out when it first shows it and
        // counts the others as one line each, so its scroll bar grows while
        // the pupil scrolls; laid out whole it is what the box shows at once.
        const auto layOutWhole = [reference] {
            auto *layout = qobject_cast<QPlainTextDocumentLayout *>(
                reference->document()->documentLayout());
            for (QTextBlock block = reference->document()->begin(); block.isValid();
                 block = block.next())
                layout->ensureBlockLayout(block);
        };
        // The plain text edit exposes position and anchor through its text cursor; the box has its
        // own getters, passed below.
        const auto referenceCursor = [reference] {
            return std::pair(reference->textCursor().position(), reference->textCursor().anchor());
        };
        const State expected = act(referenceWindow, reference, text, layOutWhole, action,
                                   referenceCursor);
        const State actual = act(window, box, text, [] {}, action, [box] {
            return std::pair(box->cursorPosition(), box->anchorPosition());
        });
        // Numbers are compared before the picture, so a mismatch is first reported as a readable
        // value.
        QCOMPARE(actual.cursor, expected.cursor);
        QCOMPARE(actual.anchor, expected.anchor);
        QCOMPARE(actual.topLine, expected.topLine);
        QCOMPARE(actual.lastTopLine, expected.lastTopLine);
        QCOMPARE(actual.page, expected.page);
        QCOMPARE(actual.copied, expected.copied);
        QCOMPARE(actual.picture, expected.picture);
    }

    // Assistive technology gets read-only text whose content is the text,
    // as from the plain text edit, and can read and set the selection.
    void accessibleAsReadOnlyText()
    {
        const QString text = QtDialogs::displayText(startmenu::helpText());
        QWidget referenceWindow;
        auto *reference = makeBox<QPlainTextEdit>(referenceWindow, [](QPlainTextEdit *edit) {
            edit->setReadOnly(true);
            edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        });
        reference->setPlainText(text);
        QWidget window;
        auto *box = makeBox<ReadOnlyTextBox>(window, [](ReadOnlyTextBox *) {});
        box->setPlainText(text);

        QAccessibleInterface *expected = QAccessible::queryAccessibleInterface(reference);
        QAccessibleInterface *actual = QAccessible::queryAccessibleInterface(box);
        QVERIFY(actual);
        QCOMPARE(actual->role(), expected->role());
        const QAccessible::State state = actual->state();
        QCOMPARE(state.readOnly, expected->state().readOnly);
        // Besides matching the reference's readOnly flag, the box must report read-only, not
        // editable, multi-line and focusable.
        QVERIFY(state.readOnly && !state.editable && state.multiLine && state.focusable);
        QCOMPARE(actual->text(QAccessible::Value), text);

        QAccessibleTextInterface *readable = actual->textInterface();
        QVERIFY(readable);
        // The character count must equal the QString length of the text.
        QCOMPARE(readable->characterCount(), int(text.size()));
        QCOMPARE(readable->text(0, readable->characterCount()), text);
        QCOMPARE(readable->selectionCount(), 0);
        // Selection 0 runs from offset 4 up to 10, end exclusive: six characters, which is
        // text.mid(4, 6).
        readable->setSelection(0, 4, 10);
        QCOMPARE(box->selectedText(), text.mid(4, 6));
        int start = 0;
        int end = 0;
        readable->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(4, 10));
        // After setSelection the cursor sits at the selection's end, 10.
        QCOMPARE(readable->cursorPosition(), 10);
        // Round trip: the centre of character 12's rectangle must map back to offset 12.
        QCOMPARE(readable->offsetAtPoint(readable->characterRect(12).center()), 12);
    }

private:
    // Shows the window, loads the text, runs prepare and then the action, takes a snapshot of the
    // State, and hides the window again before returning.
    template<typename Box>
    State act(QWidget &window, Box *box, const QString &text, const std::function<void()> &prepare,
              const Action &action, const std::function<std::pair<int, int>()> &cursor)
    {
        // Without this, a copy left on the clipboard by the reference run would turn up in the
        // box's snapshot as well.
        QGuiApplication::clipboard()->clear();
        window.show();
        box->setPlainText(text); // as the start menu does when it is shown
        // Runs after setPlainText, so the reference lays out the help text rather than an empty
        // document.
        prepare();
        // Keys and focus need an active window. A timeout only warns, so the row still runs and
        // the comparisons decide.
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
        action(box);
        // Delivers whatever the action left pending, such as scrolling and repaints, before the
        // snapshot.
        QApplication::processEvents();
        State state;
        state.picture = box->grab().toImage();
        // cursor() returns the pair (position, anchor).
        std::tie(state.cursor, state.anchor) = cursor();
        state.topLine = box->verticalScrollBar()->value();
        state.lastTopLine = box->verticalScrollBar()->maximum();
        state.page = box->verticalScrollBar()->pageStep();
        state.copied = QGuiApplication::clipboard()->text();
        window.hide();
        return state;
    }
};

QTEST_MAIN(ReadOnlyTextBoxTest)
#include "tst_readonlytextbox.moc"
