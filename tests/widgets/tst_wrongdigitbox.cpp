// The real "Fehler" box never covers the cell whose wrong digit it reports,
// on every cell of the three forms, in plain and gap mode and both layouts,
// and it stays inside the screen.

#include "scenes.h"
#include "trainerfixture.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using scenes::Scene;

Q_DECLARE_METATYPE(Scene)

namespace {

QString describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class WrongDigitBoxTest : public TrainerTestCase
{
    Q_OBJECT

private Q_SLOTS:

    void boxBesideTheCell_data()
    {
        QTest::addColumn<Scene>("scene");
        QTest::newRow("one row") << Scene::OneRowPlain;
        QTest::newRow("one row, kind H") << Scene::OneRowHundreds;
        QTest::newRow("one row, gaps") << Scene::OneRowGaps;
        QTest::newRow("two rows, flush") << Scene::TwoRowFlush;
        QTest::newRow("two rows, staircase") << Scene::TwoRowStaircase;
        QTest::newRow("two rows, gaps") << Scene::TwoRowGaps;
        QTest::newRow("three rows, flush") << Scene::ThreeRowFlush;
        QTest::newRow("three rows, staircase") << Scene::ThreeRowStaircase;
        QTest::newRow("three rows, gaps") << Scene::ThreeRowGaps;
    }

    void boxBesideTheCell()
    {
        QFETCH(Scene, scene);
        m_trainer = std::make_unique<Trainer>(Trainer::Boxes::Real);
        QWidget *form = scenes::open(*m_trainer, scene);
        QVERIFY(form);
        const QRect screen = form->screen()->availableGeometry();
        const QStringList cells = scenes::cellsToFill(form);
        QVERIFY(!cells.isEmpty());
        for (const QString &name : cells) {
            QWidget *cell = kit::control(form, qPrintable(name));
            const QString wrong = QString::number((scenes::expectedDigit(form, name).toInt() + 1) % 10);
            QRect box;
            QTimer closer;
            closer.setInterval(5);
            connect(&closer, &QTimer::timeout, this, [&] {
                auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!shown)
                    return;
                box = shown->frameGeometry();
                shown->defaultButton()->click();
                closer.stop();
            });
            closer.start();
            QVERIFY(kit::dropDigit(form, qPrintable(name), wrong));
            QVERIFY2(!box.isNull(), qPrintable(name));
            const QRect shownCell(cell->mapToGlobal(QPoint(0, 0)), cell->size());
            QVERIFY2(!box.intersects(shownCell),
                     qPrintable(QStringLiteral("%1 at %2 under the box at %3")
                                    .arg(name, describe(shownCell), describe(box))));
            QVERIFY2(screen.contains(box), qPrintable(describe(box)));
        }
    }
};

QTEST_MAIN(WrongDigitBoxTest)
#include "tst_wrongdigitbox.moc"
