// The memory window: how it opens from the reward label, cards as the pupil
// sees them, "ENDE" keeping the board for the next reward, "Hilfe", the
// close request and the win, by real clicks on the cards.

#include "memoryform.h"
#include "memorygame.h"
#include "multirowform.h"
#include "onerowform.h"
#include "trainerfixture.h"

#include <QFontInfo>
#include <QTest>

namespace {

using kit::px;

// Card k pairs with card k + 9, its neighbour on the right.
const QString kBesideEachOther = QStringLiteral("123456789123456789");

// Object name of card k, counted from 1 like the positions in board() and kBesideEachOther; card
// 12 is "Bezeichnung12".
QByteArray cardName(int k)
{
    return "Bezeichnung" + QByteArray::number(k);
}

// Clicks go in list order, and the order matters: the game pairs each card with the click before
// it.
void clickCards(QWidget *memo, const QList<int> &cards)
{
    for (int k : cards)
        kit::click(memo, cardName(k).constData());
}

// One character a card, as the pupil sees it: "." face down on #8080FF,
// "o" face up on #8080FF upright, "x" face up on #0000FF in italics;
// "?" anything else.
QString board(QWidget *memo)
{
    QString cards;
    // One character per card, so card k lands at index k - 1 and the string always has
    // MemoryGame::kCards characters.
    for (int k = 1; k <= MemoryGame::kCards; ++k) {
        auto *card = kit::control<QLabel>(memo, cardName(k).constData());
        const QColor back = card->palette().color(card->backgroundRole());
        const bool italic = card->font().italic();
        // The background colours must match exactly. A face-down card in italics, or one on any
        // other shade, falls through to "?" rather than passing as ".".
        if (card->text().isEmpty() && back == QColor(0x8080FF) && !italic)
            cards += QLatin1Char('.');
        else if (!card->text().isEmpty() && back == QColor(0x8080FF) && !italic)
            cards += QLatin1Char('o');
        else if (!card->text().isEmpty() && back == QColor(0x0000FF) && italic)
            cards += QLatin1Char('x');
        else
            cards += QLatin1Char('?');
    }
    return cards;
}

} // namespace

// Each slot starts from the fixture's m_trainer and reaches the memory window the way a pupil
// does: by earning and clicking the reward label.
class MemoryFormTest : public TrainerTestCase
{
    Q_OBJECT

private Q_SLOTS:

    // The marker goes back to the start before the window shows; dealing
    // waits for the first card click.
    void opensFromTheRewardLabel()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openMemory());
        MemoryForm *memo = t.memory();
        QVERIFY(!t.oneRow()->isVisible());
        QVERIFY(!kit::shown(t.oneRow(), "Bezeichnung14"));
        // The marker picture is back at its start height of 4680 twips before the memory window
        // shows.
        QCOMPARE(kit::control(t.oneRow(), "Bild1")->y(), px(4680));
        QCOMPARE(kit::placement(memo, 2), QString());
        QCOMPARE(board(memo), QString(18, QLatin1Char('.')));
        // Nothing has been dealt yet, so a deal queued after opening is still the one the first
        // card click uses.
        QVERIFY(!memo->game()->dealt());
        // The number catch, earned first and lying on top, was played (and
        // left) before the memory label could be clicked.
        QCOMPARE(t.dialogs.titles(),
                 QStringList(18, QStringLiteral("Malaufgabe")) << QStringLiteral("Zahlfange"));
    }

    void fromTheMultiRowForms_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("two-row") << 2;
        QTest::newRow("three-row") << 3;
    }

    // The starting form's marker goes back; the game leads to the one-row form.
    void fromTheMultiRowForms()
    {
        QFETCH(int, rows);
        Trainer &t = *m_trainer;
        // The first task is 5001 x 22, or 5001 x 222 on the three-row form; 18 solved tasks then
        // earn the memory label.
        QVERIFY(t.openMultiRow(rows, 5001, rows == 2 ? 22 : 222));
        MultiRowForm *start = t.multiRow(rows);
        t.solveMultiRowTasks(rows, 18);
        // The number catch is offered before the memory label and has to be passed first.
        QVERIFY(t.passNumberCatchOffer(rows));
        QVERIFY(kit::shown(start, "Bezeichnung7"));
        kit::click(start, "Bezeichnung7");
        MemoryForm *memo = t.memory();
        QVERIFY(QTest::qWaitForWindowActive(memo));
        QVERIFY(!start->isVisible());
        QVERIFY(!kit::shown(start, "Bezeichnung7"));
        QCOMPARE(kit::control(start, "Bild1")->y(), px(4680));

        // The "Yes" answer and the one-row task 2345 x 6 are queued before "ENDE", because the
        // click asks and moves on at once.
        t.dialogs.answers = {DialogAnswer::Yes};
        t.random.queueOneRowTask(2345, 6);
        kit::click(memo, "Befehl1");
        QVERIFY(!memo->isVisible());
        QVERIFY(t.backOnOneRow(2345, 6));
        // Leaving the memory goes to the one-row form, not back to the form it was opened from.
        QVERIFY(!start->isVisible());
    }

    void cardsShowTheGame()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openMemory());
        MemoryForm *memo = t.memory();
        // The box count is kept so the test can show that turning cards shows no box at all.
        const qsizetype boxes = t.dialogs.messages.size();
        t.random.queueMemoryDeal(kBesideEachOther);
        clickCards(memo, {3});
        // The first card click uses the whole queued deal, which shows that dealing waits for it.
        QVERIFY(t.random.values.isEmpty());
        QCOMPARE(kit::caption(memo, "Bezeichnung3"), QStringLiteral("3 *7"));
        QCOMPARE(board(memo), QStringLiteral("..o..............."));

        // Card 12 is card 3's partner under kBesideEachOther, so both turn italic on dark blue
        // ("x").
        clickCards(memo, {12});
        QCOMPARE(kit::caption(memo, "Bezeichnung12"), QStringLiteral("3 *7"));
        QCOMPARE(board(memo), QStringLiteral("..x........x......"));
        QVERIFY(QFontInfo(kit::control(memo, "Bezeichnung12")->font()).italic());

        clickCards(memo, {1, 2});
        QCOMPARE(board(memo), QStringLiteral("oox........x......"));
        // Clicking an already found card changes nothing, and the unequal pair 1 and 2 stays face
        // up.
        clickCards(memo, {12}); // found: nothing happens, the unequal pair stays up
        QCOMPARE(board(memo), QStringLiteral("oox........x......"));
        // The next new card first turns the unequal pair face down and then shows itself: "oo"
        // becomes "..".
        clickCards(memo, {18});
        QCOMPARE(kit::caption(memo, "Bezeichnung18"), QStringLiteral("9 *1"));
        QCOMPARE(board(memo), QStringLiteral("..x........x.....o"));
        QCOMPARE(t.dialogs.messages.size(), boxes);
    }

    // Left midway, the board waits for the next memory reward, where the
    // window stands where it was left.
    void endeKeepsTheBoardForTheNextReward()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openMemory());
        MemoryForm *memo = t.memory();
        t.random.queueMemoryDeal(kBesideEachOther);
        // Pairs 1/10, 2/11 and 3/12 are found, and 4 and 5 are left face up as an unequal pair.
        clickCards(memo, {1, 10, 2, 11, 3, 12, 4, 5});
        const QString left = QStringLiteral("xxxoo....xxx......");
        QCOMPARE(board(memo), left);
        // The window is moved so the test can check that its position survives to the next reward.
        memo->move(memo->pos() + QPoint(40, 30));
        const QPoint where = memo->pos();

        t.dialogs.answers = {DialogAnswer::Yes};
        t.random.queueOneRowTask(1001, 2);
        kit::click(memo, "Befehl1");
        const MessageRequest &question = t.dialogs.messages.last();
        QCOMPARE(question.title, QStringLiteral("Memory"));
        QCOMPARE(question.text, QStringLiteral("  Dieses Spiel jetzt beenden?"));
        QCOMPARE(question.buttons, DialogButtons::YesNo);
        QCOMPARE(question.icon, DialogIcon::Critical);
        QVERIFY(!memo->isVisible());
        QVERIFY(t.backOnOneRow(1001, 2));

        // Eighteen more solved tasks earn the memory again. The number catch, earned first, is
        // passed before Bezeichnung14 is clicked.
        t.solveTasks(18);
        QVERIFY(t.passNumberCatchOffer(1));
        kit::click(t.oneRow(), "Bezeichnung14");
        QVERIFY(QTest::qWaitForWindowActive(memo));
        // The board comes back exactly as it was left, including the face-up unequal pair 4 and 5.
        QCOMPARE(board(memo), left);
        QCOMPARE(memo->pos(), where);
        // Card 14 turns 4 and 5 face down before it shows itself.
        clickCards(memo, {14});
        QCOMPARE(board(memo), QStringLiteral("xxx......xxx.o...."));
    }

    void neinOrCloseRequestStays_data()
    {
        QTest::addColumn<bool>("closeRequest");
        QTest::newRow("ENDE, Nein") << false;
        QTest::newRow("close request, Nein") << true;
    }

    void neinOrCloseRequestStays()
    {
        QFETCH(bool, closeRequest);
        Trainer &t = *m_trainer;
        QVERIFY(t.openMemory());
        MemoryForm *memo = t.memory();
        t.random.queueMemoryDeal(kBesideEachOther);
        clickCards(memo, {1, 2});
        t.dialogs.answers = {DialogAnswer::No};
        // close() returns false when the "No" answer refuses the close request.
        if (closeRequest)
            QVERIFY(!memo->close());
        else
            kit::click(memo, "Befehl1");
        QCOMPARE(t.dialogs.messages.last().text, QStringLiteral("  Dieses Spiel jetzt beenden?"));
        QVERIFY(memo->isVisible());
        QVERIFY(!t.oneRow()->isVisible());
        // After "No", the unequal pair stays face up just as it was.
        QCOMPARE(board(memo), QStringLiteral("oo................"));
    }

    void hilfeShowsTheRules()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openMemory());
        MemoryForm *memo = t.memory();
        t.random.queueMemoryDeal(kBesideEachOther);
        clickCards(memo, {1, 2});
        // Befehl2 is "Hilfe". It only shows a box and leaves the board and the window as they
        // were.
        kit::click(memo, "Befehl2");
        const MessageRequest &rules = t.dialogs.messages.last();
        QCOMPARE(rules.title, QStringLiteral("Memory"));
        // "\r" separates the two lines of the rules text.
        QCOMPARE(rules.text, QStringLiteral("Immer zwei Felder bilden ein Zahlenpaar, klicke\r"
                                            "die Einzelfelder an und suche so Zahlenpaare!"));
        QCOMPARE(board(memo), QStringLiteral("oo................"));
        QVERIFY(memo->isVisible());
    }

    void ninthPairWins()
    {
        Trainer &t = *m_trainer;
        QVERIFY(t.openMemory());
        MemoryForm *memo = t.memory();
        const qsizetype boxes = t.dialogs.messages.size();
        t.random.queueMemoryDeal(kBesideEachOther);
        // Under kBesideEachOther, clicking card k and then k + 9 finds a pair, so eight pairs are
        // found before the last one.
        for (int k = 1; k <= 8; ++k)
            clickCards(memo, {k, k + 9});
        QString boardWhileShown;
        // The board is captured while the win box is up, because the window resets and hides as
        // soon as the box returns.
        t.dialogs.whileShown = [&](const MessageRequest &) { boardWhileShown = board(memo); };
        t.random.queueOneRowTask(2345, 6);
        clickCards(memo, {9, 18});

        QCOMPARE(t.dialogs.messages.last().title, QStringLiteral("Memory"));
        QCOMPARE(t.dialogs.messages.last().text, QStringLiteral("Prima, du hast es geschafft!\r"));
        // The win shows exactly one box.
        QCOMPARE(t.dialogs.messages.size(), boxes + 1);
        // All 18 cards are found while the box shows; after it, the board is face down again for
        // the next reward.
        QCOMPARE(boardWhileShown, QString(18, QLatin1Char('x')));
        QCOMPARE(board(memo), QString(18, QLatin1Char('.')));
        QVERIFY(!memo->isVisible());
        QVERIFY(t.backOnOneRow(2345, 6));
    }
};

// Each test slot runs against a fresh trainer from the TrainerTestCase fixture.
QTEST_MAIN(MemoryFormTest)
#include "tst_memoryform.moc"
