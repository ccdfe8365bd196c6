#pragma once

#include "clickgesture.h"

#include <QWidget>

// A picture box: shows an icon, reports clicks and may hold other controls.
// With the keyboard focus, Space and Return click it.
// Icons are SVG images, drawn at the screen's pixel density; each is read
// once and drawn once per size, then kept for every box that shows it (the
// counters lie on picture boxes, so a point earned repaints one).
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setIcon(const QString &resource);
    bool hasIcon() const;

public Q_SLOTS:
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPixmap iconPixmap(int side) const;

    QString m_icon;
    ClickGesture m_click;
};
