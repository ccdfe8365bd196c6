#include "answercell.h"

#include "digitdata.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>

QPointer<AnswerCell> AnswerCell::s_reporting;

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

std::optional<QString> AnswerCell::acceptable(const QDropEvent *event)
{
    // Our keys only ever copy their digit; a move comes from somewhere else.
    if (event->proposedAction() != Qt::CopyAction)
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
    if (digit)
        report(*digit);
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
        // A held key is one digit, as one drop is.
        if (!event->isAutoRepeat())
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
    // Reported after the event has finished, so that a modal box opened by the
    // check does not run inside the platform's drag-and-drop loop.
    QMetaObject::invokeMethod(this, [this, digit] {
        const QPointer<AnswerCell> before = s_reporting;
        s_reporting = this;
        Q_EMIT digitDropped(digit);
        s_reporting = before;
    }, Qt::QueuedConnection);
}
