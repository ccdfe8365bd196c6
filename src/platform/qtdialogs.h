#pragma once

#include "dialogs.h"

class QWidget;

// Message and input boxes as Qt's modal dialogs, with German buttons.
class QtDialogs final : public Dialogs
{
public:
    DialogAnswer message(const MessageRequest &request) override;
    QString input(const QString &title, const QString &prompt, const QString &prefill,
                  InputEcho echo = InputEcho::Normal) override;
    QString saveFileName(const QString &title, const QString &suggestedName,
                         const QString &filter) override;

    // A carriage return in a stored text is shown as a line break.
    static QString displayText(const QString &text);

private:
    static QWidget *owner();
};
