/*
 * Lets a function given by the caller place the message box each time it is shown.
 */
#include "placedmessagebox.h"

PlacedMessageBox::PlacedMessageBox(Icon icon, const QString &title, const QString &text,
                                   QWidget *parent, Placement placement)
    : QMessageBox(icon, title, text, QMessageBox::NoButton, parent)
    , m_placement(std::move(placement))
{
}

void PlacedMessageBox::showEvent(QShowEvent *event)
{
    // The base class's handling runs first, so the placement sees the box's shown size.
    QMessageBox::showEvent(event);
    if (m_placement)
        m_placement(*this);
}
