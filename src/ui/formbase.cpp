#include "formbase.h"

#include "accessibility.h"
#include "activationtracker.h"
#include "announcer.h"
#include "answercell.h"
#include "clickablelabel.h"
#include "focusring.h"
#include "picturebox.h"
#include "reach.h"
#include "twips.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include <limits>
#include <optional>

FormBase::FormBase(const QString &name, const QString &caption, int widthTwips, int heightTwips,
                   QRgb background, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
{
    accessibility::install();
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(twips::toPixels(widthTwips), twips::toPixels(heightTwips));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(background));
    setPalette(palette);
    setAutoFillBackground(true);
    m_focusRing = new FocusRing(this);
    m_announcer = new Announcer(this);
}

FormBase::~FormBase()
{
    // A window deleted while current must not be taken for a later one.
    ActivationTracker::instance().hidden(this);
}

void FormBase::buildControls(std::span<const ControlSpec> table)
{
    m_controls.build(this, table);
}

void FormBase::onClick(const char *name, std::function<void()> action)
{
    QWidget *control = m_controls.widget(QString::fromLatin1(name));
    // Every way to a click ends here, so here the rule of reach is asked
    // once for all: a click that comes while the control is hidden, covered,
    // under a box or held by the print wait (a press of assistive technology,
    // a second click of a burst that reaches a window already left) does
    // nothing.
    auto reached = [control, action = std::move(action)] {
        if (reach::reachable(control))
            action();
    };
    if (auto *button = qobject_cast<QPushButton *>(control))
        connect(button, &QPushButton::clicked, this, reached);
    else if (auto *picture = qobject_cast<PictureBox *>(control))
        connect(picture, &PictureBox::clicked, this, reached);
    else if (auto *label = qobject_cast<ClickableLabel *>(control))
        connect(label, &ClickableLabel::clicked, this, reached);
    else
        Q_ASSERT_X(false, "FormBase::onClick", name);
    if (!qobject_cast<QAbstractButton *>(control)) {
        accessibility::markClickable(control);
        setKeyboardReach(control, Qt::TabFocus);
    }
}

void FormBase::setKeyboardReach(QWidget *control, Qt::FocusPolicy policy)
{
    m_reach.insert(control, policy);
}

void FormBase::setSpokenName(QWidget *control, const QString &name)
{
    if (control->accessibleName() == name)
        return;
    control->setAccessibleName(name);
    if (control->hasFocus())
        m_announcer->say(name);
}

void FormBase::setTabChain(std::initializer_list<const char *> names)
{
    // Qt orders only controls that take the focus now; the chain is for later.
    QHash<QWidget *, Qt::FocusPolicy> policies;
    QWidget *previous = nullptr;
    for (const char *name : names) {
        QWidget *control = m_controls.widget(QString::fromLatin1(name));
        policies.insert(control, control->focusPolicy());
        if (control->focusPolicy() == Qt::NoFocus)
            control->setFocusPolicy(Qt::TabFocus);
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    for (auto it = policies.cbegin(); it != policies.cend(); ++it)
        it.key()->setFocusPolicy(it.value());
}

void FormBase::hideOutOfView(QWidget *panel)
{
    const bool outside = !rect().intersects(panel->geometry());
    if (outside && panel->isVisibleTo(this)) {
        panel->hide();
        panel->setEnabled(false);
        m_outOfView.insert(panel);
    } else if (!outside && m_outOfView.remove(panel)) {
        panel->setEnabled(true);
        panel->show();
    }
}

void FormBase::hideWhileOutOfView(QWidget *panel)
{
    m_slidingPanels.append(panel);
    hideOutOfView(panel);
}

void FormBase::refreshReach(QWidget *focusedBefore)
{
    for (QWidget *panel : std::as_const(m_slidingPanels))
        hideOutOfView(panel);
    for (QWidget *control : m_controls.all()) {
        const Qt::FocusPolicy wanted = m_reach.value(control, control->focusPolicy());
        m_reach.insert(control, wanted);
        const bool inView = reach::inView(control);
        control->setFocusPolicy(inView ? wanted : Qt::NoFocus);
        tellCovered(control, !inView && control->isVisibleTo(this));
    }
    QWidget *focused = focusWidget();
    if (focusedBefore && focusedBefore->focusPolicy() == Qt::NoFocus)
        focused = focusedBefore;
    if (!focused || focused->focusPolicy() != Qt::NoFocus || !m_controls.all().contains(focused))
        return;
    // The focus leaves a control that went out of reach: to the first cell of
    // a new task, or on along the Tab chain.
    if (qobject_cast<AnswerCell *>(focused))
        for (QWidget *control : m_controls.all())
            if (qobject_cast<AnswerCell *>(control) && control->focusPolicy() != Qt::NoFocus) {
                control->setFocus(Qt::OtherFocusReason);
                return;
            }
    if (focused == focusWidget())
        focusNextChild();
}

void FormBase::tellCovered(QWidget *control, bool covered)
{
    // A screen reader learns that a control went under a panel or came out
    // from under it, as it learns any other change of state.
    if (m_covered.contains(control) == covered)
        return;
    if (covered)
        m_covered.insert(control);
    else
        m_covered.remove(control);
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.offscreen = true;
    QAccessibleStateChangeEvent event(control, changed);
    QAccessible::updateAccessibility(&event);
}

void FormBase::removeCloseBox()
{
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint);
}

void FormBase::previewKeys()
{
    installEventFilter(this);
    for (QWidget *control : findChildren<QWidget *>())
        control->installEventFilter(this);
}

bool FormBase::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && previewKey(static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

void FormBase::placeOnScreen(int topDivisor)
{
    const QScreen *display = screen();
    if (!display)
        return;
    const QRect area = display->geometry();
    const QRect available = display->availableGeometry();
    const QSize frame = frameGeometry().size();
    // A window larger than the free part of the screen would start at a
    // negative position, with its title bar and first controls out of reach.
    const int left = frame.width() > available.width()
                         ? available.x()
                         : area.x() + (area.width() - frame.width()) / 2;
    const int top = frame.height() > available.height()
                        ? available.y()
                        : area.y() + (area.height() - frame.height()) / topDivisor;
    move(left, top);
}

bool FormBase::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate
        && ActivationTracker::instance().activated(this))
        onActivated();
    return QWidget::event(event);
}

void FormBase::showEvent(QShowEvent *event)
{
    refreshReach();
    QWidget::showEvent(event);
    if (!event->spontaneous() && ActivationTracker::instance().shown(this))
        onActivated();
}

void FormBase::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        ActivationTracker::instance().hidden(this);
}

void FormBase::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // The window's way out, as its "Ende" is: only while it could be clicked.
        if (!event->isAutoRepeat() && reach::reachable(this))
            escapePressed();
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (returnPressed()) {
            event->accept();
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (moveFocus(event->key())) {
            event->accept();
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(event);
}

bool FormBase::returnPressed()
{
    auto *button = qobject_cast<QAbstractButton *>(focusWidget());
    if (!button)
        return false;
    button->click();
    return true;
}

namespace {

// How far a candidate lies in the direction of the key, and how far off to
// the side; nothing when it does not lie that way (left and right stay in
// the row).
std::optional<std::pair<int, int>> offset(int key, const QRect &from, const QRect &to)
{
    const QPoint d = to.center() - from.center();
    const bool sameRow = to.top() < from.bottom() && from.top() < to.bottom();
    switch (key) {
    case Qt::Key_Right:
        if (sameRow && d.x() > 0) return std::pair{d.x(), qAbs(d.y())};
        break;
    case Qt::Key_Left:
        if (sameRow && d.x() < 0) return std::pair{-d.x(), qAbs(d.y())};
        break;
    case Qt::Key_Down:
        if (d.y() > from.height() / 2) return std::pair{d.y(), qAbs(d.x())};
        break;
    case Qt::Key_Up:
        if (-d.y() > from.height() / 2) return std::pair{-d.y(), qAbs(d.x())};
        break;
    default: break;
    }
    return std::nullopt;
}

} // namespace

bool FormBase::moveFocus(int key)
{
    QWidget *focused = focusWidget();
    if (!focused || !m_controls.all().contains(focused))
        return false;
    const QRect from(focused->mapTo(this, QPoint(0, 0)), focused->size());
    // The nearest row (or column) that way first, then the nearest control in it.
    QWidget *best = nullptr;
    std::pair<int, int> bestOffset{std::numeric_limits<int>::max(), 0};
    const int rowTolerance = from.height() / 2;
    for (QWidget *control : m_controls.all()) {
        if (control == focused || control->metaObject() != focused->metaObject()
            || !(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(this))
            continue;
        const QRect to(control->mapTo(this, QPoint(0, 0)), control->size());
        const auto found = offset(key, from, to);
        if (!found)
            continue;
        const bool nearer = found->first < bestOffset.first - rowTolerance;
        const bool sameLine = qAbs(found->first - bestOffset.first) <= rowTolerance;
        if (nearer || (sameLine && found->second < bestOffset.second)) {
            best = control;
            bestOffset = *found;
        }
    }
    if (!best)
        return false;
    best->setFocus(Qt::TabFocusReason);
    return true;
}

void FormBase::closeEvent(QCloseEvent *event)
{
    if (closeRequested())
        event->accept();
    else
        event->ignore();
}
