#pragma once

#include <QString>

class Dialogs;

// Printing worksheets is for teachers: it is locked behind a password,
// of which the program keeps only the SHA-256 digest.
namespace printlock {

bool passwordMatches(const QString &password);

// Asks for the teacher's password in an input box with the given title.
// A wrong or cancelled password returns false without any message.
bool askPassword(Dialogs &dialogs, const QString &title);

} // namespace printlock
