#pragma once

#include <QIconEngine>

// An icon drawn from one of the program's pictures: the window system gets
// the sizes rasterised at build time (they are the icon's available sizes),
// and only an unusual size is drawn from the SVG.
class PictureIconEngine : public QIconEngine
{
public:
    explicit PictureIconEngine(QString resource);

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    QString m_resource;
};
