#pragma once

#include "dialogs.h"

#include <QList>
#include <QStringList>

#include <functional>

// Answers message and input boxes from a script and records every request.
class ScriptedDialogs final : public Dialogs
{
public:
    struct Input
    {
        QString title;
        QString prompt;
        InputEcho echo;
    };

    DialogAnswer message(const MessageRequest &request) override;
    QString input(const QString &title, const QString &prompt, const QString &prefill,
                  InputEcho echo = InputEcho::Normal) override;
    QString saveFileName(const QString &title, const QString &suggestedName,
                         const QString &filter) override;

    // Answers used in order; when none is left, Ok / No / Close / an empty text (Cancel).
    QList<DialogAnswer> answers;
    QStringList inputs;
    // Paths chosen in save dialogs, in order; when none is left, Cancel.
    QStringList savePaths;
    // Runs while a box is "open", to look at the program's state then.
    std::function<void(const MessageRequest &)> whileShown;
    std::function<void()> whileInputShown;

    QList<MessageRequest> messages;
    QList<Input> inputRequests;
    // The suggested file names of the save dialogs shown.
    QStringList saveRequests;

    QStringList titles() const;
};
