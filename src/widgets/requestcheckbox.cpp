#include "requestcheckbox.h"

#include "reach.h"

void RequestCheckBox::nextCheckState()
{
    // Left unchanged here; the answer to the request sets it. A toggle from
    // assistive technology asks only where a click could.
    if (reach::reachable(this))
        Q_EMIT changeRequested(!isChecked());
}
