#pragma once

#include <QCheckBox>

// A check box that does not tick or untick itself: a click (or the space
// key) only asks for the change, and the program sets the new state once it
// has decided, for example after a password. So the box never shows a state
// that has not been granted, not even while the question is open.
class RequestCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

Q_SIGNALS:
    // The pupil asks for the opposite of the state shown.
    void changeRequested(bool wanted);

protected:
    void nextCheckState() override;
};
