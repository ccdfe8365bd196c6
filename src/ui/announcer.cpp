/*
 * Builds the hidden notification widget and speaks a message by renaming it and showing it again.
 */
#include "announcer.h"

Announcer::Announcer(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::say(const QString &message)
{
    // Hiding first makes every show a new appearance, even for a repeated message.
    hide();
    setAccessibleName(message);
    show();
}
