#include "qtdialogs.h"

#include "answercell.h"
#include "boxplacement.h"
#include "placedmessagebox.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("QtDialogs", text);
}

QMessageBox::Icon toQtIcon(DialogIcon icon)
{
    switch (icon) {
    case DialogIcon::Question: return QMessageBox::Question;
    case DialogIcon::Critical: return QMessageBox::Critical;
    case DialogIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A box stands in the lower part of its window, over the digit keys, so the
// task stays in view: a wrong digit can be seen in its cell while the box
// reports it. Where that would cover the cell whose digit it reports, the box
// keeps clear of the cell (see boxplacement.h). Called as the box is shown,
// when it has the size it is shown at.
void placeInLowerPart(QWidget &box, const QWidget *window)
{
    if (!window)
        return;
    const QRect area = window->frameGeometry();
    const int margin = 8;
    const int top = qMax(area.top(), area.bottom() - box.height() - margin);
    QRect place(QPoint(area.center().x() - box.width() / 2, top), box.frameGeometry().size());
    if (const AnswerCell *cell = AnswerCell::reporting(); cell && cell->isVisible()) {
        const QRect shown(cell->mapToGlobal(QPoint(0, 0)), cell->size());
        const QScreen *screen = window->screen();
        place = boxplacement::clearOf(place, shown, screen ? screen->availableGeometry() : area);
    }
    box.move(place.topLeft());
}

// A screen reader reads a box's text as it stands, line breaks and spaces
// included: the blank lines after it and the indent before it, which lay the
// box out for the eye, would end up in what it says and shows on a braille
// line. The text is named without them; its lines inside stay.
void nameTextForScreenReaders(QMessageBox &box)
{
    for (QLabel *label : box.findChildren<QLabel *>())
        if (label->text() == box.text())
            label->setAccessibleName(label->text().trimmed());
}

// Runs a box and gives the keyboard back to the window it belongs to, as a
// window manager does when a dialog closes (and as none does on a bare X
// server): a pupil who answers with the keyboard goes on with the keyboard.
int runBox(QDialog &box, QWidget *owner)
{
    const int result = box.exec();
    if (owner && owner->isVisible())
        owner->activateWindow();
    return result;
}

// Qt's own file dialog keeps its history and view in the user's settings
// (QtProject.conf) when it closes, and there is no switch against it. The
// trainer stores nothing, so Qt's user settings point into /dev/null, where
// no file can be read or made.
void keepFileDialogHistoryOffTheDisk()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

} // namespace

QWidget *QtDialogs::owner()
{
    QWidget *window = QApplication::activeWindow();
    if (!window) {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && !top->isModal()) {
                window = top;
                break;
            }
        }
    }
    return window;
}

QString QtDialogs::displayText(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

DialogAnswer QtDialogs::message(const MessageRequest &request)
{
    QWidget *parent = owner();
    // The form shows its latest state (a wrong digit in its cell) while the box is open.
    if (parent)
        parent->repaint();

    PlacedMessageBox box(toQtIcon(request.icon), request.title, displayText(request.text), parent,
                         [parent](QWidget &shown) { placeInLowerPart(shown, parent); });
    box.setTextFormat(Qt::PlainText);
    nameTextForScreenReaders(box);
    if (request.buttons != DialogButtons::Ok) {
        const bool open = request.buttons == DialogButtons::OpenClose;
        const DialogAnswer accept = open ? DialogAnswer::Open : DialogAnswer::Yes;
        const DialogAnswer decline = open ? DialogAnswer::Close : DialogAnswer::No;
        QPushButton *yes = box.addButton(open ? tr("&Öffnen") : QMessageBox::tr("&Ja"),
                                         QMessageBox::YesRole);
        QPushButton *no = box.addButton(open ? tr("&Schließen") : QMessageBox::tr("&Nein"),
                                        QMessageBox::NoRole);
        yes->setObjectName(open ? QStringLiteral("open") : QStringLiteral("yes"));
        no->setObjectName(open ? QStringLiteral("close") : QStringLiteral("no"));
        box.setDefaultButton(request.defaultAnswer == accept ? yes : no);
        box.setEscapeButton(no);
        runBox(box, parent);
        return box.clickedButton() == yes ? accept : decline;
    }
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("ok"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    runBox(box, parent);
    return DialogAnswer::Ok;
}

QString QtDialogs::input(const QString &title, const QString &prompt, const QString &prefill,
                         InputEcho echo)
{
    QWidget *parent = owner();
    QInputDialog box(parent);
    box.setWindowTitle(title);
    box.setLabelText(displayText(prompt));
    box.setTextValue(prefill);
    box.setTextEchoMode(echo == InputEcho::Hidden ? QLineEdit::Password : QLineEdit::Normal);
    box.setOkButtonText(QStringLiteral("OK"));
    box.setCancelButtonText(QInputDialog::tr("Abbrechen"));
    if (runBox(box, parent) != QDialog::Accepted)
        return {};
    return box.textValue();
}

QString QtDialogs::saveFileName(const QString &title, const QString &suggestedName,
                                const QString &filter)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    keepFileDialogHistoryOffTheDisk();
    QFileDialog box(owner(), title, folder, filter);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setFileMode(QFileDialog::AnyFile);
    box.setDefaultSuffix(QFileInfo(suggestedName).suffix());
    box.selectFile(suggestedName);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return {};
    return box.selectedFiles().constFirst();
}
