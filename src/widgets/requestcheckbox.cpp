#include "requestcheckbox.h"

void RequestCheckBox::nextCheckState()
{
    // Left unchanged here; the answer to the request sets it.
    Q_EMIT changeRequested(!isChecked());
}
