#include "answercell.h"

#include "digitdata.h"

#include <QDragEnterEvent>
#include <QDropEvent>

AnswerCell::AnswerCell(QWidget *parent)
    : QLabel(parent)
{
    setAcceptDrops(true);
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
    if (!digit)
        return;
    // Reported after the drop has finished, so that a modal box opened by the
    // check does not run inside the platform's drag-and-drop loop.
    QMetaObject::invokeMethod(this, [this, shown = *digit] { Q_EMIT digitDropped(shown); },
                              Qt::QueuedConnection);
}
