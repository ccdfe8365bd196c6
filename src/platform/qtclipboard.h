#pragma once

#include "clipboard.h"

// The desktop's clipboard through Qt.
class QtClipboard final : public Clipboard
{
public:
    bool setText(const QString &plain, const QString &html) override;
};
