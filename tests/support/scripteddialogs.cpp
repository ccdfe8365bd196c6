/*
 * Plays back scripted answers for message, input and save dialogs and records each request, so
 * tests can check what was asked and in what order. A request is recorded first and the optional
 * hook runs next, while the box counts as open; only then is the next scripted value taken.
 */
#include "scripteddialogs.h"

DialogAnswer ScriptedDialogs::message(const MessageRequest &request)
{
    messages.append(request);
    if (whileShown)
        whileShown(request);
    if (!answers.isEmpty())
        return answers.takeFirst();
    // With the script used up, a Yes/No box answers No, an Open/Close box Close, and an Ok box Ok.
    switch (request.buttons) {
    case DialogButtons::YesNo: return DialogAnswer::No;
    case DialogButtons::OpenClose: return DialogAnswer::Close;
    case DialogButtons::Ok: break;
    }
    return DialogAnswer::Ok;
}

QString ScriptedDialogs::input(const QString &title, const QString &prompt, const QString &,
                               InputEcho echo)
{
    inputRequests.append({title, prompt, echo});
    if (whileInputShown)
        whileInputShown();
    return inputs.isEmpty() ? QString() : inputs.takeFirst();
}

QString ScriptedDialogs::saveFileName(const QString &, const QString &suggestedName,
                                      const QString &)
{
    saveRequests.append(suggestedName);
    return savePaths.isEmpty() ? QString() : savePaths.takeFirst();
}

QStringList ScriptedDialogs::titles() const
{
    QStringList result;
    for (const MessageRequest &request : messages)
        result.append(request.title);
    return result;
}
