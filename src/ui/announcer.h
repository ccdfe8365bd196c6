#pragma once

#include <QWidget>

// Says a short message through a screen reader: a notification that shows
// itself anew for every message. Screen readers speak a notification when it
// appears; a changed name or description of a control reaches them from Qt
// without its text. It takes no room, no click and no focus.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *window);

    void say(const QString &message);
};
