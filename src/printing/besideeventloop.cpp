#include "besideeventloop.h"

#include <QEvent>
#include <QEventLoop>
#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

#include <memory>
#include <mutex>
#include <thread>

namespace {

// While it lives: the busy cursor, and no input reaches a window of the program.
class InputHeldOff final : public QObject
{
public:
    InputHeldOff()
    {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        QCoreApplication::instance()->installEventFilter(this);
    }

    ~InputHeldOff() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        QGuiApplication::restoreOverrideCursor();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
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
        case QEvent::Close: // the window manager's close box
            event->ignore();
            return true;
        default:
            return false;
        }
    }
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
