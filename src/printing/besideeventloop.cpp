#include "besideeventloop.h"

#include "reach.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include <memory>
#include <mutex>
#include <thread>

namespace {

// While it lives: the busy cursor, and no input reaches a window of the
// program, nor does a press of assistive technology (the hold of reach).
class InputHeldOff final : public QObject
{
public:
    InputHeldOff()
    {
        QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        QCoreApplication::instance()->installEventFilter(this);
    }

    ~InputHeldOff() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            event->ignore();
            return true;
        case QEvent::Close:
            // The window manager's close box of a window. A box closes
            // itself through a close event (since Qt 6.3), which must pass.
            if (isBox(watched))
                return false;
            event->ignore();
            return true;
        default:
            return false;
        }
    }

    // Whether the close event goes to a box (its widget, or the window
    // that Qt gives it on the screen).
    static bool isBox(QObject *receiver)
    {
        if (auto *widget = qobject_cast<QWidget *>(receiver))
            return qobject_cast<QDialog *>(widget->window()) != nullptr;
        if (auto *window = qobject_cast<QWindow *>(receiver)) {
            const QWidgetList tops = QApplication::topLevelWidgets();
            return std::any_of(tops.begin(), tops.end(), [window](const QWidget *top) {
                return top->windowHandle() == window && qobject_cast<const QDialog *>(top);
            });
        }
        return false;
    }

private:
    reach::Hold m_hold;
};

// Between the waiting thread and the worker: the worker wakes the waiter
// only while it still waits, and both decide under the lock.
struct Handshake
{
    std::mutex mutex;
    bool finished = false;
    bool abandoned = false;
    QObject *waiter = nullptr;
    QEventLoop *loop = nullptr;
};

} // namespace

bool runBesideEventLoop(std::function<void()> work, QDeadlineTimer deadline)
{
    QEventLoop loop;
    // Destroyed before the loop: a wake-up posted too late is dropped with it.
    QObject waiter;
    auto handshake = std::make_shared<Handshake>();
    handshake->waiter = &waiter;
    handshake->loop = &loop;

    std::thread([handshake, work = std::move(work)] {
        work();
        const std::lock_guard lock(handshake->mutex);
        handshake->finished = true;
        if (!handshake->abandoned)
            QMetaObject::invokeMethod(handshake->waiter, [loop = handshake->loop] { loop->quit(); },
                                      Qt::QueuedConnection);
    }).detach();

    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    limit.start(std::chrono::milliseconds(std::max<qint64>(0, deadline.remainingTime())));
    {
        const InputHeldOff held;
        loop.exec();
    }
    const std::lock_guard lock(handshake->mutex);
    handshake->abandoned = !handshake->finished;
    return handshake->finished;
}
