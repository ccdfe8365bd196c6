#pragma once

#include "clickgesture.h"

#include <QWidget>

class QSvgRenderer;

// A picture box: shows an icon, reports clicks and may hold other controls.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setIcon(const QString &resource);
    bool hasIcon() const;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QSvgRenderer *m_icon = nullptr;
    ClickGesture m_click;
};
