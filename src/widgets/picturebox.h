#pragma once

#include "clickgesture.h"

#include <QWidget>

// A picture box: shows an icon, reports clicks and may hold other controls.
// With the keyboard focus, Space and Return click it.
// The icon is drawn at the screen's pixel density from the program's
// pictures (see pictures.h), which keep every size they draw: the counters
// lie on picture boxes, so a point earned repaints one.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setIcon(const QString &resource);
    bool hasIcon() const;
    // The icon as the box draws it at this device pixel ratio.
    QImage image(qreal ratio) const;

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
    int side() const;

    QString m_icon;
    ClickGesture m_click;
};
