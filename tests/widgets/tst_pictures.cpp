// The pictures: at device pixel ratios 1 and 2 every picture box of a window
// and the window icon come from the pixels rasterised into the program at
// build time, shown as they are, and Qt's SVG module is not even loaded; any
// other ratio draws them from the SVG, once per size. A picture (or a label)
// clicks as a button does: pressed and released over it.

#include "clickablelabel.h"
#include "onerowform.h"
#include "picturebox.h"
#include "pictures.h"
#include "rasterpictures.h"
#include "trainerfixture.h"

#include <QFile>
#include <QSignalSpy>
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

    // Sizes that were not rasterised, one after the other: each is drawn at
    // its own size and kept as that size.
    void otherSizesDrawnAtTheirSize()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openOneRow(4567, 3));
        auto *marker = qobject_cast<PictureBox *>(kit::control(t.oneRow(), "Bild1"));
        QVERIFY(marker);
        const QList<int> rasterised = pictures::rasterisedSides(QStringLiteral(":/icons/marker.svg"));
        QHash<int, qint64> kept;
        for (const qreal ratio : {1.5, 1.25, 3.0, 1.5, 1.25}) {
            const int side = qRound(33 * ratio);
            QVERIFY(!rasterised.contains(side));
            const QImage drawn = marker->image(ratio);
            QCOMPARE(drawn.size(), QSize(side, side));
            QCOMPARE(kept.value(side, drawn.cacheKey()), drawn.cacheKey());
            kept.insert(side, drawn.cacheKey());
        }
        const QIcon icon = pictures::icon(kWindowIcon);
        for (const int side : {24, 40, 24, 96})
            QCOMPARE(icon.pixmap(QSize(side, side), 1.0).size(), QSize(side, side));
    }

    void clickIsPressAndReleaseOver_data()
    {
        // Steps "press x y" and "release x y" with the left button, in a
        // control of 33 x 33 pixels; how many clicks they make.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("clicks");
        QTest::newRow("pressed and released in the middle") << QStringList{"press 16 16", "release 16 16"} << 1;
        QTest::newRow("released on the last pixel inside") << QStringList{"press 16 16", "release 32 32"} << 1;
        QTest::newRow("released just past the right edge") << QStringList{"press 16 16", "release 33 16"} << 0;
        QTest::newRow("released just below") << QStringList{"press 16 16", "release 16 33"} << 0;
        QTest::newRow("released just above") << QStringList{"press 16 16", "release 16 -1"} << 0;
        QTest::newRow("released far outside") << QStringList{"press 16 16", "release 200 16"} << 0;
        QTest::newRow("released outside, then inside again")
            << QStringList{"press 16 16", "release 200 16", "release 16 16"} << 0;
        QTest::newRow("two clicks") << QStringList{"press 16 16", "release 16 16", "press 4 4", "release 8 8"} << 2;
    }

    void clickIsPressAndReleaseOver()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, clicks);
        QWidget window;
        window.resize(300, 100);
        auto *picture = new PictureBox(&window);
        picture->setIcon(QStringLiteral(":/icons/owl.svg"));
        picture->setGeometry(40, 40, 33, 33);
        auto *label = new ClickableLabel(&window);
        label->setGeometry(140, 40, 33, 33);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QWidget *control : {static_cast<QWidget *>(picture), static_cast<QWidget *>(label)}) {
            QSignalSpy spy(control, SIGNAL(clicked()));
            for (const QString &step : std::as_const(steps)) {
                const QStringList words = step.split(QLatin1Char(' '));
                const QPoint at(words[1].toInt(), words[2].toInt());
                if (words[0] == QLatin1String("press"))
                    QTest::mousePress(control, Qt::LeftButton, {}, at);
                else
                    QTest::mouseRelease(control, Qt::LeftButton, {}, at);
            }
            QVERIFY2(spy.size() == clicks, qPrintable(QStringLiteral("%1 clicks on the %2")
                                                          .arg(spy.size())
                                                          .arg(control->metaObject()->className())));
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
