/*
 * Tracks whether the pupil is using the keyboard for the whole application. An event filter on the
 * application object sees every key and pointer press before its target does, and changed() fires
 * only when the mode actually flips.
 */
#include "keyboarduse.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

KeyboardUse &KeyboardUse::instance()
{
    // Owned by the application object; a later application gets its own.
    static QPointer<KeyboardUse> use;
    if (!use)
        use = new KeyboardUse;
    return *use;
}

KeyboardUse::KeyboardUse()
    : QObject(QCoreApplication::instance())
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyboardUse::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: set(true); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::TabletPress: set(false); break;
    default: break;
    }
    // The filter only watches: it passes the base result on, so every event still reaches its
    // target.
    return QObject::eventFilter(watched, event);
}

void KeyboardUse::set(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    Q_EMIT changed(active);
}
