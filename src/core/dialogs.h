#pragma once

#include <QString>

// OpenClose: "Öffnen" and "Schließen", after a file has been written.
enum class DialogButtons { Ok, YesNo, OpenClose };
enum class DialogIcon { None, Question, Critical };
enum class DialogAnswer { Ok, Yes, No, Open, Close };
enum class InputEcho { Normal, Hidden };

struct MessageRequest
{
    QString title;
    // Stored exactly, trailing carriage returns included.
    QString text;
    DialogButtons buttons = DialogButtons::Ok;
    DialogIcon icon = DialogIcon::None;
    DialogAnswer defaultAnswer = DialogAnswer::Ok;
};

// Modal message and input boxes. A call returns only when the box is closed,
// so a model method runs to completion like an event handler.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    virtual DialogAnswer message(const MessageRequest &request) = 0;
    // Returns the text entered, or an empty text on Cancel.
    virtual QString input(const QString &title, const QString &prompt, const QString &prefill,
                          InputEcho echo = InputEcho::Normal) = 0;
    // Asks where to save a file, offering the suggested name; returns the
    // chosen path, or an empty text on Cancel.
    virtual QString saveFileName(const QString &title, const QString &suggestedName,
                                 const QString &filter) = 0;
};
