#pragma once

#include "classsetchoice.h"
#include "formbase.h"

// The window "Klassensatz": a class set chosen with the mouse or the keys
// and saved as one PDF file, for teachers who never open a terminal.
class ClassSetForm : public FormBase
{
    Q_OBJECT

public:
    ClassSetForm(Dialogs &dialogs, ClassSetChoice::Writer write, QWidget *parent = nullptr);

    const ClassSetChoice &choice() const { return m_choice; }

    // Shows the window in the middle of the screen, the keyboard on the number.
    void start();

Q_SIGNALS:
    // "Schließen", Esc or the close box.
    void finished();

protected:
    void escapePressed() override;
    // Return on the number saves, as the window's default button.
    bool returnPressed() override;
    bool closeRequested() override;

private:
    void bindChoices();
    void describeForKeyboard();
    void kindChosen(const SheetKind &kind);
    void save();

    ClassSetChoice m_choice;
};
