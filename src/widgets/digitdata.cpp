/*
 * Builds and checks the data a digit key's drag carries. make() stores the digit together with
 * this run's origin token. read() returns the digit only when that token matches and the payload
 * is exactly one ASCII digit, so a cell accepts only what a key of the same running copy produced.
 */
#include "digitdata.h"

#include <QMimeData>
#include <QRandomGenerator>

namespace digitdata {

namespace {

// Drawn once per run from the system's entropy: another copy cannot know it.
const QByteArray &originToken()
{
    static const QByteArray token = [] {
        QByteArray bytes(16, Qt::Uninitialized);
        // The 16 bytes are filled as four quint32 words, and toHex turns them into a 32-character
        // token.
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()),
                                              bytes.size() / int(sizeof(quint32)));
        return bytes.toHex();
    }();
    return token;
}

bool isOneDigit(const QByteArray &payload)
{
    return payload.size() == 1 && payload.at(0) >= '0' && payload.at(0) <= '9';
}

} // namespace

QMimeData *make(const QString &digit)
{
    auto *mime = new QMimeData;
    mime->setData(kMimeType, digit.toLatin1());
    mime->setData(kOriginMimeType, originToken());
    return mime;
}

std::optional<QString> read(const QMimeData *mime)
{
    if (!mime || !mime->hasFormat(kMimeType) || mime->data(kOriginMimeType) != originToken())
        return std::nullopt;
    const QByteArray payload = mime->data(kMimeType);
    if (!isOneDigit(payload))
        return std::nullopt;
    return QString::fromLatin1(payload);
}

} // namespace digitdata
