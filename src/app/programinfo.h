#pragma once

#include <QString>

class Dialogs;

// The program-info window's texts and its print-mode setting.
class ProgramInfo
{
public:
    explicit ProgramInfo(Dialogs &dialogs);

    static QString aboutText();   // two sentences, CR LF, a third sentence
    static QString licenceText(); // a line, CR LF, a second line
    static QString footerText();

    // "Druckmodus deaktivieren" is checked while printing is locked.
    bool printLocked() const { return m_locked; }
    // Unlocking needs the teacher's password; returns the new state.
    bool requestUnlock();
    void lock() { m_locked = true; }

private:
    Dialogs &m_dialogs;
    bool m_locked = true;
};
