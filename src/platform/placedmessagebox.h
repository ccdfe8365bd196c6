#pragma once

#include <QMessageBox>

#include <functional>

// A message box that takes its place once it has its final size: Qt sizes a
// message box as it is shown, to a size that its size hint before did not
// tell (and that differs between Qt 6.4 and 6.8). The place is set before the
// box reaches the screen, so it never appears anywhere else first.
class PlacedMessageBox final : public QMessageBox
{
    Q_OBJECT

public:
    using Placement = std::function<void(QWidget &box)>;

    PlacedMessageBox(Icon icon, const QString &title, const QString &text, QWidget *parent,
                     Placement placement);

protected:
    void showEvent(QShowEvent *event) override;

private:
    Placement m_placement;
};
