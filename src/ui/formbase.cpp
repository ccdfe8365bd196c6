#include "formbase.h"

#include "activationtracker.h"
#include "clickablelabel.h"
#include "picturebox.h"
#include "twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

FormBase::FormBase(const QString &name, const QString &caption, int widthTwips, int heightTwips,
                   QRgb background, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    setFixedSize(twips::toPixels(widthTwips), twips::toPixels(heightTwips));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(background));
    setPalette(palette);
    setAutoFillBackground(true);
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
    if (auto *button = qobject_cast<QPushButton *>(control))
        connect(button, &QPushButton::clicked, this, std::move(action));
    else if (auto *picture = qobject_cast<PictureBox *>(control))
        connect(picture, &PictureBox::clicked, this, std::move(action));
    else if (auto *label = qobject_cast<ClickableLabel *>(control))
        connect(label, &ClickableLabel::clicked, this, std::move(action));
    else
        Q_ASSERT_X(false, "FormBase::onClick", name);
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

void FormBase::closeEvent(QCloseEvent *event)
{
    if (closeRequested())
        event->accept();
    else
        event->ignore();
}
