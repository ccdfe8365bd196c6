#pragma once

#include "clipboard.h"

// A clipboard of its own, so that tests never touch the desktop's.
class ScriptedClipboard final : public Clipboard
{
public:
    bool setText(const QString &plain, const QString &html) override;

    // Whether setText() succeeds.
    bool available = true;
    int calls = 0;
    QString text;
    QString html;
};
