#include "answercell.h"

#include "digitmime.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

AnswerCell::AnswerCell(QWidget *parent)
    : QLabel(parent)
{
    setAcceptDrops(true);
}

bool AnswerCell::carriesDigit(const QMimeData *mime)
{
    if (!mime || !mime->hasFormat(kDigitMimeType))
        return false;
    const QByteArray digit = mime->data(kDigitMimeType);
    return digit.size() == 1 && digit.at(0) >= '0' && digit.at(0) <= '9';
}

void AnswerCell::dragEnterEvent(QDragEnterEvent *event)
{
    if (carriesDigit(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void AnswerCell::dragMoveEvent(QDragMoveEvent *event)
{
    if (carriesDigit(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void AnswerCell::dropEvent(QDropEvent *event)
{
    if (!carriesDigit(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Reported after the drop has finished, so that a modal box opened by the
    // check does not run inside the platform's drag-and-drop loop.
    const QString digit = QString::fromLatin1(event->mimeData()->data(kDigitMimeType));
    QMetaObject::invokeMethod(this, [this, digit] { Q_EMIT digitDropped(digit); },
                              Qt::QueuedConnection);
}
