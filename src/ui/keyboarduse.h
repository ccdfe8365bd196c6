#pragma once

#include <QObject>

// Whether the pupil works the program with the keyboard right now, as a
// browser decides when to show its focus frame: a key press switches the
// keyboard on, a mouse press switches it off. So a pupil who only clicks and
// drags never sees a focus frame.
class KeyboardUse : public QObject
{
    Q_OBJECT

public:
    static KeyboardUse &instance();

    bool active() const { return m_active; }

Q_SIGNALS:
    void changed(bool active);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KeyboardUse();
    void set(bool active);

    bool m_active = false;
};
