// The real "Fehler" box never covers the cell whose wrong digit it reports,
// on every cell of the three forms, in plain and gap mode and both layouts,
// and it stays inside the screen. One wrong digit is one box, however fast
// the digits come.

#include "scenes.h"
#include "trainerfixture.h"

#include "digitdata.h"

#include <QAccessible>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using scenes::Scene;

// Checks the real message boxes, with Trainer::Boxes::Real replacing the recorded dialogs. A
// QTimer polling from the event loop finds the modal box, records what it needs and clicks the
// default button, because the test cannot go on while the box is open. boxBesideTheCell drops a
// wrong digit into each cell of a scene and checks that the box misses the cell and stays on
// screen. boxesAreHeardWhole reads the accessible names of the box's labels. oneWrongDigitOneBox
// queues two wrong inputs at once and counts the boxes. Q_DECLARE_METATYPE lets Scene serve as a
// QTest data column.
Q_DECLARE_METATYPE(Scene)

namespace {

QString describe(const QRect &r)
{
    // Formats a rectangle as "x,y wxh" for failure messages.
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
        // Replaces the fixture's trainer so that real QMessageBox windows appear.
        m_trainer = std::make_unique<Trainer>(Trainer::Boxes::Real);
        QWidget *form = scenes::open(*m_trainer, scene);
        QVERIFY(form);
        const QRect screen = form->screen()->availableGeometry();
        const QStringList cells = scenes::cellsToFill(form);
        // An empty cell list would let the loop pass without testing anything.
        QVERIFY(!cells.isEmpty());
        for (const QString &name : cells) {
            QWidget *cell = kit::control(form, qPrintable(name));
            // Adding one modulo 10 always differs from the expected digit: an expected 9 gives 0
            // and an expected 4 gives 5.
            const QString wrong = QString::number((scenes::expectedDigit(form, name).toInt() + 1) % 10);
            QRect box;
            // The poller is local to each cell and starts before the drop, so it is already
            // running when the box opens.
            QTimer closer;
            closer.setInterval(5);
            connect(&closer, &QTimer::timeout, this, [&] {
                auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!shown)
                    return;
                // frameGeometry includes the title bar, so the whole window is checked against the
                // cell.
                box = shown->frameGeometry();
                shown->defaultButton()->click();
                // Stopping after the first box keeps the poller from touching anything that opens
                // later.
                closer.stop();
            });
            closer.start();
            QVERIFY(kit::dropDigit(form, qPrintable(name), wrong));
            // A null rectangle means that no modal box appeared for this cell.
            QVERIFY2(!box.isNull(), qPrintable(name));
            // The cell is mapped to global coordinates to match the box's frame geometry.
            const QRect shownCell(cell->mapToGlobal(QPoint(0, 0)), cell->size());
            QVERIFY2(!box.intersects(shownCell),
                     qPrintable(QStringLiteral("%1 at %2 under the box at %3")
                                    .arg(name, describe(shownCell), describe(box))));
            // The available geometry excludes the screen areas that are reserved, so the box must
            // fit within what is usable.
            QVERIFY2(screen.contains(box), qPrintable(describe(box)));
        }
    }

    void boxesAreHeardWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("heard");
        // A stored text may carry \r line breaks, trailing blank lines or leading spaces. What is
        // heard is trimmed, and the inner \r become \n.
        QTest::newRow("Fehler") << QStringLiteral("Das ist leider falsch, rechne nochmal.\r\r")
                                << QStringLiteral("Das ist leider falsch, rechne nochmal.");
        QTest::newRow("solved") << QStringLiteral("Die Aufgabe wurde richtig gelöst.\r\r")
                                << QStringLiteral("Die Aufgabe wurde richtig gelöst.");
        QTest::newRow("quit question") << QStringLiteral("  Dieses Spiel jetzt beenden?")
                                       << QStringLiteral("Dieses Spiel jetzt beenden?");
        QTest::newRow("lines inside stay") << QStringLiteral("Der Druckdienst antwortet nicht.\rDas Rechenblatt wurde nicht gedruckt.\r\rSoll es stattdessen als PDF-Datei gespeichert werden?")
                                           << QStringLiteral("Der Druckdienst antwortet nicht.\nDas Rechenblatt wurde nicht gedruckt.\n\nSoll es stattdessen als PDF-Datei gespeichert werden?");
    }

    // A screen reader reads a box's text whole, as one utterance without the
    // blank lines and spaces that lay it out for the eye; the box shows it
    // as stored.
    void boxesAreHeardWhole()
    {
        QFETCH(QString, text);
        QFETCH(QString, heard);
        QStringList names;
        QString shown;
        // The zero-delay shot runs once message() is waiting on the modal box, which it then
        // inspects and closes.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            shown = box->text();
            for (QLabel *label : box->findChildren<QLabel *>()) {
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(label);
                // Only visible static-text labels count, so hidden or non-text labels of the box
                // add no names.
                if (label->isVisible() && face->role() == QAccessible::StaticText)
                    names.append(face->text(QAccessible::Name));
            }
            box->defaultButton()->click();
        });
        m_trainer->realDialogs.message({QStringLiteral("Fehler"), text});
        QCOMPARE(names, QStringList{heard});
        // The box shows the text after QtDialogs::displayText, not the raw stored string.
        QCOMPARE(shown, QtDialogs::displayText(text));
    }

    void oneWrongDigitOneBox_data()
    {
        QTest::addColumn<bool>("firstTyped");
        QTest::addColumn<bool>("secondTyped");
        QTest::newRow("two typed digits") << true << true;
        QTest::newRow("two dropped digits") << false << false;
        QTest::newRow("a typed digit behind a dropped one") << false << true;
    }

    // The program was busy: two wrong digits on the units cell wait in the
    // event queue together. The first opens "Fehler"; the second meets the
    // box (or the check still to come) and goes nowhere: one box, one error.
    void oneWrongDigitOneBox()
    {
        QFETCH(bool, firstTyped);
        QFETCH(bool, secondTyped);
        // The scene is 4567 x 3 = 13701; "Bezeichnung17" expects the units digit 1, so a 5 is
        // wrong.
        m_trainer = std::make_unique<Trainer>(Trainer::Boxes::Real);
        QWidget *form = scenes::open(*m_trainer, Scene::OneRowPlain); // 4567 x 3 = 13701
        QVERIFY(form);
        QWidget *cell = kit::control(form, "Bezeichnung17");
        // Focus is given as a typed digit would have it.
        cell->setFocus();
        int boxes = 0;
        QTimer closer;
        closer.setInterval(5);
        // Every modal box is counted and closed, so a second box would raise the count to 2.
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto *shown = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                ++boxes;
                shown->defaultButton()->click();
            }
        });
        closer.start();
        // The one mime object is shared by both drags and lives until the function ends, beyond
        // the processing of the queued events.
        const std::unique_ptr<QMimeData> five(digitdata::make(QStringLiteral("5")));
        const QPointF middle = QRectF(cell->rect()).center();
        // Every event is posted before any is handled, so both wrong digits wait in the queue
        // together.
        for (const bool typed : {firstTyped, secondTyped}) {
            if (typed) {
                QCoreApplication::postEvent(cell, new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5")));
                QCoreApplication::postEvent(cell, new QKeyEvent(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5")));
            } else {
                // The drag enters before the drop, as a real drag would.
                QCoreApplication::postEvent(cell, new QDragEnterEvent(middle.toPoint(), Qt::CopyAction, five.get(), Qt::LeftButton, Qt::NoModifier));
                QCoreApplication::postEvent(cell, new QDropEvent(middle, Qt::CopyAction, five.get(), Qt::LeftButton, Qt::NoModifier));
            }
        }
        // QTRY_COMPARE handles events until "Bezeichnung23" reads "1" or the timeout passes.
        QTRY_COMPARE(kit::caption(form, "Bezeichnung23"), QStringLiteral("1"));
        QCoreApplication::processEvents(); // whatever else waited
        QCOMPARE(boxes, 1);
        QCOMPARE(kit::caption(form, "Bezeichnung23"), QStringLiteral("1"));
        // The wrong digit is not kept in the cell.
        QCOMPARE(kit::caption(form, "Bezeichnung17"), QString());
    }
};

QTEST_MAIN(WrongDigitBoxTest)
#include "tst_wrongdigitbox.moc"
