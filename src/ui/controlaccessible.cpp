#include "controlaccessible.h"

#include "accessibility.h"
#include "announcer.h"
#include "formbase.h"
#include "picturebox.h"
#include "reach.h"
#include "shapewidget.h"

#include <QLabel>
#include <QMetaObject>

ControlAccessible::ControlAccessible(QWidget *widget)
    : QAccessibleWidget(widget)
{
}

bool ControlAccessible::isDecoration() const
{
    const QWidget *w = widget();
    if (accessibility::isMarkedDecoration(w) || dynamic_cast<const LineWidget *>(w))
        return true;
    if (!w->accessibleName().isEmpty() || accessibility::isClickable(w))
        return false;
    if (dynamic_cast<const ShapeWidget *>(w))
        return true;
    // A picture that only shows an icon; one that holds controls is a group.
    return qobject_cast<const PictureBox *>(w) && w->findChildren<QWidget *>().isEmpty();
}

bool ControlAccessible::isButton() const
{
    return accessibility::isClickable(widget());
}

QAccessible::Role ControlAccessible::role() const
{
    const QWidget *w = widget();
    if (qobject_cast<const FormBase *>(w))
        return QAccessible::Window;
    if (qobject_cast<const Announcer *>(w))
        return QAccessible::Notification;
    if (isButton())
        return QAccessible::Button;
    if (isDecoration())
        return QAccessible::Client;
    if (qobject_cast<const PictureBox *>(w) && !w->findChildren<QWidget *>().isEmpty())
        return QAccessible::Grouping;
    return QAccessible::StaticText;
}

QAccessible::State ControlAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (isDecoration() || outOfView())
        state.invisible = true;
    else if (covered())
        state.offscreen = true;
    return state;
}

bool ControlAccessible::outOfView() const
{
    // A panel waiting outside the window (the gap panel in plain mode) and
    // whatever lies on it are not there for the pupil.
    const QWidget *w = widget();
    const QWidget *window = w->window();
    if (w == window)
        return false;
    return !window->rect().intersects(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
}

bool ControlAccessible::covered() const
{
    // Under a panel (the sheet over the task) or another control: a screen
    // reader's review shows only what is on top, one control at one place.
    // The notification takes no room and is never covered.
    const QWidget *w = widget();
    return !w->isWindow() && !qobject_cast<const Announcer *>(w) && w->isVisible()
           && !reach::inView(w);
}

QString ControlAccessible::text(QAccessible::Text kind) const
{
    const QWidget *w = widget();
    if (kind == QAccessible::Name) {
        if (!w->accessibleName().isEmpty())
            return w->accessibleName();
        if (w->isWindow())
            return w->windowTitle();
        return accessibility::spoken(caption());
    }
    return QAccessibleWidget::text(kind);
}

void *ControlAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface && hasCaption())
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QStringList ControlAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (isButton())
        names.prepend(pressAction());
    return names;
}

void ControlAccessible::doAction(const QString &action)
{
    QWidget *w = widget();
    if (action != pressAction() || !isButton()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    // The click is queued, and asks for reach again when it comes (see
    // FormBase::onClick): a box may have opened in between.
    if (reach::reachable(w))
        QMetaObject::invokeMethod(w, "click", Qt::QueuedConnection);
}

bool ControlAccessible::hasCaption() const
{
    return qobject_cast<const QLabel *>(widget()) != nullptr;
}

QString ControlAccessible::caption() const
{
    const auto *label = qobject_cast<const QLabel *>(widget());
    return label ? label->text() : QString();
}

QString ControlAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = caption();
    if (endOffset < 0 || endOffset > shown.size())
        endOffset = int(shown.size());
    startOffset = qBound(0, startOffset, endOffset);
    return shown.mid(startOffset, endOffset - startOffset);
}

int ControlAccessible::characterCount() const
{
    return int(caption().size());
}

void ControlAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
}

int ControlAccessible::selectionCount() const
{
    return 0;
}

QRect ControlAccessible::characterRect(int) const
{
    return rect();
}

int ControlAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

QString ControlAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}
