#include "qtclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool QtClipboard::setText(const QString &plain, const QString &html)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    auto *data = new QMimeData;
    data->setText(plain);
    data->setHtml(html);
    clipboard->clear();
    clipboard->setMimeData(data);
    // Qt only warns when the desktop refuses the new owner; reading the text
    // back tells whether the clipboard really holds it now.
    const QMimeData *now = clipboard->mimeData();
    return now && now->text() == plain;
}
