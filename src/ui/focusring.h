#pragma once

#include <QPointer>
#include <QWidget>

// The focus frame of one window: a ring drawn around the control that has
// the keyboard focus, over everything else in the window, while the keyboard
// is in use. It takes no clicks and no focus, and a screen reader does not
// see it. Two bands, dark inside and light outside, keep it at least 3:1
// against every background of the program (the black start board as well as
// the violet panels).
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBand = 2; // pixels of each colour band

    explicit FocusRing(QWidget *window);

    // The control the ring surrounds now, or nullptr while it is not shown.
    QWidget *target() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow();

    QPointer<QWidget> m_target;
};
