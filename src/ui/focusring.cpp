/*
 * Keeps a window's focus ring on its focused control. follow() runs on every focus change, on each
 * change of keyboard use, and on a move, resize, show or hide of the current target, whose event
 * filter moves with the focus. It either hides the ring or fits, raises and shows it.
 */
#include "focusring.h"

#include "accessibility.h"
#include "keyboarduse.h"

#include <QApplication>
#include <QPainter>

FocusRing::FocusRing(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    accessibility::markDecoration(this);
    hide();
    connect(qApp, &QApplication::focusChanged, this, &FocusRing::follow);
    connect(&KeyboardUse::instance(), &KeyboardUse::changed, this, &FocusRing::follow);
}

QWidget *FocusRing::target() const
{
    return isVisible() ? m_target.data() : nullptr;
}

void FocusRing::follow()
{
    QWidget *window = parentWidget();
    QWidget *focus = window->focusWidget();
    if (m_target != focus) {
        if (m_target)
            m_target->removeEventFilter(this);
        m_target = focus;
        if (m_target)
            m_target->installEventFilter(this);
    }
    const bool shown = m_target && KeyboardUse::instance().active() && m_target->hasFocus()
                       && m_target->isVisibleTo(window);
    if (!shown) {
        hide();
        return;
    }
    // Both bands lie outside the control: a 4-pixel margin turns an 80 by 24 control into an 88 by
    // 32 ring.
    const int margin = 2 * kBand;
    const QPoint corner = m_target->mapTo(window, QPoint(0, 0));
    setGeometry(QRect(corner, m_target->size()).adjusted(-margin, -margin, margin, margin));
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    // The control may move (a panel slides in) or vanish while it has the focus.
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide: follow(); break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A pen is centred on its line, so insetting by half a band puts the white band on pixels 0 to
    // 2 and the black band, one band further in, on pixels 2 to 4.
    const QRectF outer = QRectF(rect()).adjusted(kBand / 2.0, kBand / 2.0, -kBand / 2.0, -kBand / 2.0);
    painter.setPen(QPen(Qt::white, kBand));
    painter.drawRect(outer);
    painter.setPen(QPen(Qt::black, kBand));
    painter.drawRect(outer.adjusted(kBand, kBand, -kBand, -kBand));
}
