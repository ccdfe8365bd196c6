/*
 * Counts every call, but stores the texts only while available.
 */
#include "scriptedclipboard.h"

bool ScriptedClipboard::setText(const QString &plain, const QString &html)
{
    ++calls;
    if (!available)
        return false;
    text = plain;
    this->html = html;
    return true;
}
