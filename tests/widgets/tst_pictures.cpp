// The pictures: at device pixel ratios 1 and 2 every picture box of a window
// and the window icon come from the pixels rasterised into the program at
// build time, shown as they are, and Qt's SVG module is not even loaded; any
// other ratio draws them from the SVG, once.

#include "onerowform.h"
#include "picturebox.h"
#include "pictures.h"
#include "rasterpictures.h"
#include "trainerfixture.h"

#include <QFile>
#include <QTest>

namespace {

const QString kWindowIcon =
    QStringLiteral(":/io.github.team_schriftliche_multiplikation.trainer.svg");

bool svgModuleLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("libQt6Svg");
}

// The program's own rasterised pixels, not a copy of them.
bool isProgramData(const QImage &image)
{
    for (const RasterPicture &picture : rasterPictures()) {
        if (image.constBits() == reinterpret_cast<const uchar *>(picture.pixels))
            return image.width() == picture.side && image.height() == picture.side;
    }
    return false;
}

// Mean difference per channel, 0 to 255.
double difference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q))
                   + qAbs(qBlue(p) - qBlue(q)) + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * a.width() * a.height());
}

} // namespace

class PicturesTest : public TrainerTestCase
{
    Q_OBJECT

private Q_SLOTS:
    void rasterisedAtRatiosOneAndTwoSvgOtherwise()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        QList<PictureBox *> boxes = t.menu()->findChildren<PictureBox *>();
        boxes += t.oneRow()->findChildren<PictureBox *>();
        boxes.removeIf([](const PictureBox *box) { return !box->hasIcon(); }); // panels
        QCOMPARE(boxes.size(), 6 + 4); // the menu's pictures, points, errors, owl and marker

        for (PictureBox *box : std::as_const(boxes)) {
            for (const qreal ratio : {1.0, 2.0}) {
                const QImage image = box->image(ratio);
                QVERIFY2(isProgramData(image), qPrintable(QStringLiteral("%1 at ratio %2")
                                                              .arg(box->objectName()).arg(ratio)));
                QCOMPARE(image.width(), qRound(33 * ratio));
            }
        }
        const QIcon icon = pictures::icon(kWindowIcon);
        const QList<QSize> iconSizes{{16, 16}, {32, 32}, {64, 64}, {128, 128}};
        QCOMPARE(icon.availableSizes(), iconSizes);
        for (const QSize &size : iconSizes) {
            for (const qreal ratio : {1.0, 2.0}) {
                QImage drawn = icon.pixmap(size, ratio).toImage().convertToFormat(
                    QImage::Format_ARGB32_Premultiplied);
                drawn.setDevicePixelRatio(1);
                QCOMPARE(drawn, pictures::image(kWindowIcon, qRound(size.width() * ratio)));
            }
        }
        QVERIFY2(!svgModuleLoaded(), "Qt Svg is loaded at ratios 1 and 2");

        for (PictureBox *box : std::as_const(boxes)) {
            const QImage drawn = box->image(1.5);
            QCOMPARE(drawn.size(), QSize(50, 50));
            QVERIFY(!isProgramData(drawn));
            QCOMPARE(box->image(1.5).cacheKey(), drawn.cacheKey()); // drawn once, then kept
            const QImage reduced = box->image(2.0).scaled(50, 50, Qt::IgnoreAspectRatio,
                                                          Qt::SmoothTransformation);
            QVERIFY2(difference(drawn, reduced) < 12, qPrintable(box->objectName()));
        }
        QVERIFY(!icon.pixmap(QSize(24, 24), 1.0).isNull());
        QVERIFY(svgModuleLoaded());
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
