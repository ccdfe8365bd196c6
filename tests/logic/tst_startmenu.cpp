/*
 * Checks the start menu's logic without a GUI. The help text is split on CRLF and compared line by
 * line. The exit question runs through a ScriptedDialogs object, which supplies one scripted
 * answer and records the message box it was asked to show. The test can then check both the
 * decision returned and every property of that one box.
 */
#include "scripteddialogs.h"
#include "startmenu.h"

#include <QtTest>

class StartMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void helpText();
    void exitQuestion_data();
    void exitQuestion();
};

void StartMenuTest::helpText()
{
    const QString text = startmenu::helpText();
    // A text ending in four CRLF pairs splits into four trailing empty strings, which is why the
    // expected list ends with four "" entries.
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    const QStringList expected{
        "Mit diesem Programm kann die schriftliche einreihige Multiplikation trainiert werden. "
        "Das Ausdrucken von Übungsblättern ist ebenfalls möglich.",
        "",
        "Das Programm besteht aus drei Teilen: einreihig, zweireihig und dreireihig.",
        "",
        "In jedem Modul kann die jeweilige Rechenart in zwei Formen geübt werden: "
        "Einzelaufgaben und Lückenaufgaben.",
        "Bei den Lückenaufgaben wird immer die Rechenart verwendet, welche zuletzt eingestellt war.",
        "",
        "Innerhalb der Übungsreihen gibt es zur Entspannung kleine Belohnungsspiele.",
        "",
        "Die Bedienung erfolgt mit der Maus über Drag&Drop der angezeigten Zifferntasten.",
        "Fehler werden sofort angezeigt und können unmittelbar verbessert werden.",
        "",
        "",
        "",
        "",
    };
    QCOMPARE(lines, expected);
    // The pattern matches a CR without a following LF, or an LF without a preceding CR, so every
    // line break in the text must be a full CRLF pair.
    QVERIFY(!text.contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n"))));
}

void StartMenuTest::exitQuestion_data()
{
    QTest::addColumn<DialogAnswer>("answer");
    QTest::addColumn<bool>("ends");
    // confirmExit must report that the program ends only when the scripted answer is Yes.
    QTest::newRow("No") << DialogAnswer::No << false;
    QTest::newRow("Yes") << DialogAnswer::Yes << true;
}

void StartMenuTest::exitQuestion()
{
    QFETCH(DialogAnswer, answer);
    ScriptedDialogs dialogs;
    dialogs.answers = {answer};
    QTEST(startmenu::confirmExit(dialogs), "ends");
    // Exactly one box is asked for per call, whichever answer is given.
    QCOMPARE(dialogs.messages.size(), 1);
    const MessageRequest &box = dialogs.messages.first();
    QCOMPARE(box.title, QStringLiteral("Schriftliche Multiplikation"));
    // The question ends in three bare carriage returns, unlike the CRLF pairs of the help text,
    // and is pinned exactly.
    QCOMPARE(box.text, QStringLiteral("Dieses Programm jetzt beenden?\r\r\r"));
    QCOMPARE(box.buttons, DialogButtons::YesNo);
    QCOMPARE(box.icon, DialogIcon::Critical);
    QCOMPARE(box.defaultAnswer, DialogAnswer::No);
}

QTEST_GUILESS_MAIN(StartMenuTest)
#include "tst_startmenu.moc"
