#include "answercell.h"

#include "digitdata.h"
#include "reach.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>

QPointer<AnswerCell> AnswerCell::s_reporting;
QPointer<AnswerCell> AnswerCell::s_pending;

AnswerCell::AnswerCell(QWidget *parent)
    : QLabel(parent)
{
    setAcceptDrops(true);
    // Reached by Tab and the arrow keys only: a click never moves the focus here.
    setFocusPolicy(Qt::NoFocus);
}

AnswerCell *AnswerCell::reporting()
{
    return s_reporting;
}

bool AnswerCell::busy()
{
    return s_pending || s_reporting;
}

std::optional<QString> AnswerCell::acceptable(const QDropEvent *event)
{
    // Our keys only ever copy their digit; a move comes from somewhere else.
    if (event->proposedAction() != Qt::CopyAction || busy())
        return std::nullopt;
    return digitdata::read(event->mimeData());
}

void AnswerCell::answer(QDropEvent *event)
{
    if (acceptable(event)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void AnswerCell::dragEnterEvent(QDragEnterEvent *event)
{
    answer(event);
}

void AnswerCell::dragMoveEvent(QDragMoveEvent *event)
{
    answer(event);
}

void AnswerCell::dropEvent(QDropEvent *event)
{
    const std::optional<QString> digit = acceptable(event);
    answer(event);
    if (!digit)
        return;
    // Checked after the event has finished, so that a modal box opened by the
    // check does not run inside the platform's drag-and-drop loop.
    s_pending = this;
    QMetaObject::invokeMethod(this, [this, digit = *digit] {
        s_pending = nullptr;
        report(digit);
    }, Qt::QueuedConnection);
}

std::optional<QString> AnswerCell::typedDigit(const QKeyEvent *event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (key < Qt::Key_0 || key > Qt::Key_9 || (event->modifiers() & chords))
        return std::nullopt;
    return QString(QChar(u'0' + (key - Qt::Key_0)));
}

void AnswerCell::keyPressEvent(QKeyEvent *event)
{
    if (const std::optional<QString> digit = typedDigit(event)) {
        // A held key is one digit, as one drop is. It is checked at once: a
        // box the check opens holds off the keys that follow, as it holds
        // off the mouse, so no key waits behind it to be checked next.
        if (!event->isAutoRepeat() && !busy() && reach::reachable(this))
            report(*digit);
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete) {
        event->accept();
        return;
    }
    // Arrows, Tab, Return and Esc are the window's.
    event->ignore();
}

void AnswerCell::report(const QString &digit)
{
    // One digit at a time: while one is checked (its box may be open), a
    // digit that comes goes nowhere, as it would under the box.
    if (s_reporting)
        return;
    s_reporting = this;
    Q_EMIT digitDropped(digit);
    s_reporting = nullptr;
}
