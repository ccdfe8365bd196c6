/*
 * Hashes the UTF-8 bytes of the typed text with SHA-256 and compares the hex digest with the
 * stored one; askPassword hashes whatever text the hidden input box returns.
 */
#include "printlock.h"

#include "dialogs.h"

#include <QCoreApplication>
#include <QCryptographicHash>

namespace printlock {

namespace {
constexpr char kPasswordDigest[] = "2c01ebe09f014f04c2b68b4097dcab3c203110185c0c212d1a3491b10ad9cfa6";
}

bool passwordMatches(const QString &password)
{
    const QByteArray digest = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
    // toHex gives lowercase hex and the comparison is exact, so the stored digest must stay in
    // lowercase.
    return digest.toHex() == QByteArrayView(kPasswordDigest);
}

bool askPassword(Dialogs &dialogs, const QString &title)
{
    const QString prompt = QCoreApplication::translate(
        "PrintLock", "Bitte das Passwort für den Ausdruck eingeben:");
    return passwordMatches(dialogs.input(title, prompt, QString(), InputEcho::Hidden));
}

} // namespace printlock
