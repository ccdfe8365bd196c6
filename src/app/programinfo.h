#pragma once

#include <QString>

// The program-info window's texts.
class ProgramInfo
{
public:
    static QString aboutText();   // two sentences, CR LF, a third sentence
    static QString licenceText(); // a line, CR LF, a second line
    static QString footerText();
};
