#pragma once

#include "classsetoptions.h"

#include <QString>

#include <functional>

class Dialogs;

// The choices of the window "Klassensatz" and what "Speichern …" does with
// them: the request the command line would make, written by the same code,
// then the answer in a box. Nothing of it is stored.
class ClassSetChoice
{
public:
    // Writes the class set; an empty text, or the German line that says why not.
    using Writer = std::function<QString(const classsetoptions::Request &)>;
    // Shows the written file in the desktop's viewer.
    using Opener = std::function<void(const QString &fileName)>;

    static constexpr int kStartCount = 25; // a typical class

    ClassSetChoice(Dialogs &dialogs, Writer write, Opener open);

    int count() const { return m_count; }
    const SheetKind &kind() const { return *m_kind; }
    // As chosen; it counts only where it applies.
    bool staircase() const { return m_staircase; }
    // Only two- and three-row sheets have a staircase.
    bool staircaseApplies() const;

    void setCount(int count);
    void setKind(const SheetKind &kind);
    void setStaircase(bool staircase);

    // What --klassensatz, --blatt, --treppe and --pdf fileName ask for.
    classsetoptions::Request request(const QString &fileName) const;
    // "Klassensatz zweireihig 25 Blätter.pdf"
    QString suggestedFileName() const;

    // Asks where to save, writes, and tells how it went. A file that cannot
    // be written is told and the choices stay.
    void save();

private:
    Dialogs &m_dialogs;
    Writer m_write;
    Opener m_open;
    int m_count = kStartCount;
    const SheetKind *m_kind = &sheetkinds::kOneRow;
    bool m_staircase = false;
};
