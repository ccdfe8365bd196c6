#pragma once

#include <QString>

// The desktop's clipboard.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    // Replaces the clipboard's content with the text, and the same text as
    // HTML for programs that paste formatted text. False when the clipboard
    // could not be set.
    virtual bool setText(const QString &plain, const QString &html) = 0;
};
