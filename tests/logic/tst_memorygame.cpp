/*
 * Drives MemoryGame through scripted dialogs, a scripted or seeded random source and a fixed
 * clock, so each test fixes the deal and can read every dialog the game raised. A Fixture wires
 * these into one game, counts its finished signals and prints the eighteen cards as a string to
 * compare. The first click of a game deals, so a test queues a layout before it clicks. The
 * data-driven clicks test runs a table of click sequences against one layout in which each card's
 * partner sits nine places on. The last test deals three hundred times from a seeded source to
 * check the shuffle.
 */
#include "memorygame.h"
#include "scripteddialogs.h"
#include "scriptedrandom.h"
#include "seededrandom.h"

#include <QtTest>

#include <algorithm>

// The memory game without its window: dealing, turning cards, pairs, the
// win and leaving midway, as tables of clicks.
class MemoryGameTest : public QObject
{
    Q_OBJECT

    // Card k pairs with card k + 9: each card's partner stands beside it.
    static constexpr char kBesideEachOther[] = "123456789123456789";

    // Members are constructed in declaration order, so dialogs, random and clock exist before game
    // is built from them.
    struct Fixture
    {
        ScriptedDialogs dialogs;
        ScriptedRandom random;
        FixedClock clock;
        MemoryGame game{{dialogs, random, clock}};
        int finished = 0;

        Fixture()
        {
            // Counts emissions, so a test can tell a won or abandoned game (1) from one that goes
            // on (0).
            QObject::connect(&game, &MemoryGame::finished, &game, [this] { ++finished; });
        }
        // The first click of a game consumes the queued layout; tests check that random.values is
        // empty afterwards.
        void queueDeal(const QString &layout) { random.queueMemoryDeal(layout); }
        void click(const QList<int> &cards)
        {
            for (int n : cards)
                game.clickCard(n);
        }
        // One character a card: "." face down, "o" face up in play, "x" found.
        QString board() const
        {
            QString cards;
            // Cards are numbered 1 to kCards, so character n - 1 of the result is card n; found is
            // checked before the caption.
            for (int n = 1; n <= MemoryGame::kCards; ++n) {
                const MemoryGame::Card &card = game.card(n);
                cards += card.found ? QLatin1Char('x')
                                    : card.caption.isEmpty() ? QLatin1Char('.') : QLatin1Char('o');
            }
            return cards;
        }
    };

private Q_SLOTS:
    void faces();
    void firstClickDealsAndShowsTheCard();
    void dealDrawsAgainOnATakenPlace();
    void clicks_data();
    void clicks();
    void ninthPairWins();
    void quitKeepsTheBoard();
    void quitWithNeinChangesNothing();
    void rules();
    void everyDealIsAPermutationOfThePairs();
};

void MemoryGameTest::faces()
{
    // Digit d has the face "d *(10 - d)", so 3 gives "3 *7".
    const QStringList expected{QStringLiteral("1 *9"), QStringLiteral("2 *8"), QStringLiteral("3 *7"),
                               QStringLiteral("4 *6"), QStringLiteral("5 *5"), QStringLiteral("6 *4"),
                               QStringLiteral("7 *3"), QStringLiteral("8 *2"), QStringLiteral("9 *1")};
    // QChar(u'0' + d) is the character of digit d, 1 to 9.
    for (int d = 1; d <= 9; ++d)
        QCOMPARE(MemoryGame::face(QChar(u'0' + d)), expected.at(d - 1));
}

void MemoryGameTest::firstClickDealsAndShowsTheCard()
{
    Fixture f;
    QVERIFY(!f.game.dealt());
    // In this layout card 12 holds digit 12 - 9 = 3, so its face is "3 *7".
    f.queueDeal(QString::fromLatin1(kBesideEachOther));
    f.game.clickCard(12);
    QVERIFY(f.game.dealt());
    QVERIFY(f.random.values.isEmpty());
    QCOMPARE(f.game.layout(), QString::fromLatin1(kBesideEachOther));
    // inPlay holds one character per card, '1' while that card is still to be found.
    QCOMPARE(f.game.inPlay(), QString(18, QLatin1Char('1')));
    QCOMPARE(f.game.card(12).caption, QStringLiteral("3 *7"));
    // Only character 11 of the board, that is card 12, is face up.
    QCOMPARE(f.board(), QStringLiteral("...........o......"));
    // One click opens a turn: card 12 is the first card and the second is still 0.
    QCOMPARE(f.game.firstCard(), 12);
    QCOMPARE(f.game.secondCard(), 0);
    QCOMPARE(f.game.clickedCard(), 12);
    QVERIFY(f.dialogs.messages.isEmpty());
}

void MemoryGameTest::dealDrawsAgainOnATakenPlace()
{
    Fixture f;
    // The first "1" goes to place 18; the second draws 18 again, then 1.
    f.random.queue(18, 18, 1);
    f.random.queue(18, 18, 1);
    f.random.queue(1, 18, 1);
    // Digits 2 to 9, two each, then fill places 2 to 17 in order, giving 122334455667788991; every
    // queued draw carries the same trailing 18 and 1.
    for (int place = 2; place <= 17; ++place)
        f.random.queue(place, 18, 1);
    f.game.clickCard(1);
    // All nineteen queued draws are used, the rejected second 18 included.
    QVERIFY(f.random.values.isEmpty());
    QCOMPARE(f.game.layout(), QStringLiteral("122334455667788991"));
}

void MemoryGameTest::clicks_data()
{
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("inPlay");
    const QString allInPlay(18, QLatin1Char('1'));
    // Cards 1 and 10 both hold digit 1, so finding them turns characters 1 and 10 of inPlay to
    // '0'.
    const QString pairOneFound = QStringLiteral("011111111011111111");
    QTest::newRow("same card twice stays the first card")
        << QList<int>{5, 5} << "....o............." << 5 << 0 << allInPlay;
    QTest::newRow("an unequal pair stays up")
        << QList<int>{1, 2} << "oo................" << 1 << 2 << allInPlay;
    // Cards 1 and 2 differ; the third click turns both down and opens card 3 as the new first
    // card.
    QTest::newRow("a third click turns both back")
        << QList<int>{1, 2, 3} << "..o..............." << 3 << 0 << allInPlay;
    QTest::newRow("a third click on the second card")
        << QList<int>{1, 2, 2} << ".o................" << 2 << 0 << allInPlay;
    QTest::newRow("a third click on the first card")
        << QList<int>{1, 2, 1} << "o................." << 1 << 0 << allInPlay;
    // A match marks both cards found and clears first and second to 0.
    QTest::newRow("a pair is found")
        << QList<int>{1, 10} << "x........x........" << 0 << 0 << pairOneFound;
    QTest::newRow("a pair after a miss")
        << QList<int>{1, 2, 10, 1} << "x........x........" << 0 << 0 << pairOneFound;
    QTest::newRow("a found card with nothing open")
        << QList<int>{1, 10, 10} << "x........x........" << 0 << 0 << pairOneFound;
    // Clicking found card 1 is ignored: the unequal cards 2 and 3 stay open.
    QTest::newRow("a found card with an unequal pair open")
        << QList<int>{1, 10, 2, 3, 1} << "xoo......x........" << 2 << 3 << pairOneFound;
    // Card 10 is already found, so the turn keeps card 2 as its first card and still waits for a
    // second.
    QTest::newRow("a found card as the first of a turn")
        << QList<int>{1, 10, 2, 10} << "xo.......x........" << 2 << 0 << pairOneFound;
}

void MemoryGameTest::clicks()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, board);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, inPlay);
    Fixture f;
    f.queueDeal(QString::fromLatin1(kBesideEachOther));
    f.click(clicks);
    QCOMPARE(f.board(), board);
    QCOMPARE(f.game.firstCard(), first);
    QCOMPARE(f.game.secondCard(), second);
    QCOMPARE(f.game.inPlay(), inPlay);
    // clickedCard records the last click even when it landed on a found card and was ignored.
    QCOMPARE(f.game.clickedCard(), clicks.last());
    // Any shown caption must be the face of the digit dealt to that card.
    for (int n = 1; n <= MemoryGame::kCards; ++n) {
        const QString face = MemoryGame::face(QLatin1Char(kBesideEachOther[n - 1]));
        const QString caption = f.game.card(n).caption;
        QVERIFY2(caption.isEmpty() || caption == face, qPrintable(caption));
    }
    // No sequence in the table raises a dialog or ends the game.
    QVERIFY(f.dialogs.messages.isEmpty());
    QCOMPARE(f.finished, 0);
}

void MemoryGameTest::ninthPairWins()
{
    Fixture f;
    f.queueDeal(QString::fromLatin1(kBesideEachOther));
    // Pairing card k with card k + 9 for k = 1 to 8 leaves only cards 9 and 18.
    for (int k = 1; k <= 8; ++k)
        f.click({k, k + 9});
    QCOMPARE(f.board(), QStringLiteral("xxxxxxxx.xxxxxxxx."));
    QVERIFY(f.dialogs.messages.isEmpty());

    QString boardWhileShown;
    // Snapshot taken while the win message is open, before the game resets.
    f.dialogs.whileShown = [&](const MessageRequest &) { boardWhileShown = f.board(); };
    f.click({9, 18});
    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &won = f.dialogs.messages.first();
    QCOMPARE(won.title, QStringLiteral("Memory"));
    QCOMPARE(won.text, QStringLiteral("Prima, du hast es geschafft!\r"));
    QCOMPARE(won.buttons, DialogButtons::Ok);
    QCOMPARE(won.icon, DialogIcon::None);
    // The win shows every card found; afterwards the board is face down and undealt again, and
    // finished fires once.
    QCOMPARE(boardWhileShown, QString(18, QLatin1Char('x')));
    QCOMPARE(f.board(), QString(18, QLatin1Char('.')));
    QVERIFY(!f.game.dealt());
    QCOMPARE(f.finished, 1);

    // The next game deals a new board.
    f.queueDeal(QStringLiteral("987654321987654321"));
    // Card 1 now holds 9, so the next game has a fresh deal.
    f.game.clickCard(1);
    QVERIFY(f.random.values.isEmpty());
    QCOMPARE(f.game.card(1).caption, QStringLiteral("9 *1"));
    QCOMPARE(f.game.inPlay(), QString(18, QLatin1Char('1')));
}

void MemoryGameTest::quitKeepsTheBoard()
{
    Fixture f;
    f.queueDeal(QString::fromLatin1(kBesideEachOther));
    // Pairs 1/10, 2/11 and 3/12 are found; cards 4 and 5 stay open as an unequal pair.
    f.click({1, 10, 2, 11, 3, 12, 4, 5});
    f.dialogs.answers = {DialogAnswer::Yes};
    f.game.askToQuit();
    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &question = f.dialogs.messages.first();
    QCOMPARE(question.title, QStringLiteral("Memory"));
    QCOMPARE(question.text, QStringLiteral("  Dieses Spiel jetzt beenden?"));
    QCOMPARE(question.buttons, DialogButtons::YesNo);
    QCOMPARE(question.icon, DialogIcon::Critical);
    // Yes ends the game, so finished fires, yet the found cards and the open pair remain.
    QCOMPARE(f.finished, 1);
    QCOMPARE(f.board(), QStringLiteral("xxxoo....xxx......"));

    // Next time the game goes on without a new deal.
    f.click({13, 4});
    // Clicking 13 turns 4 and 5 back and opens 13; card 4 then matches it, since 13 - 9 = 4, still
    // from the first layout.
    QCOMPARE(f.board(), QStringLiteral("xxxx.....xxxx....."));
}

void MemoryGameTest::quitWithNeinChangesNothing()
{
    Fixture f;
    f.queueDeal(QString::fromLatin1(kBesideEachOther));
    f.click({1, 10, 2});
    f.dialogs.answers = {DialogAnswer::No};
    f.game.askToQuit();
    // With No, finished stays 0 and the open turn keeps card 2 as its first card.
    QCOMPARE(f.finished, 0);
    QCOMPARE(f.board(), QStringLiteral("xo.......x........"));
    QCOMPARE(f.game.firstCard(), 2);
}

void MemoryGameTest::rules()
{
    Fixture f;
    f.game.showRules();
    QCOMPARE(f.dialogs.messages.size(), 1);
    const MessageRequest &rules = f.dialogs.messages.first();
    QCOMPARE(rules.title, QStringLiteral("Memory"));
    QCOMPARE(rules.text, QStringLiteral("Immer zwei Felder bilden ein Zahlenpaar, klicke\r"
                                        "die Einzelfelder an und suche so Zahlenpaare!"));
    QCOMPARE(rules.buttons, DialogButtons::Ok);
    QCOMPARE(rules.icon, DialogIcon::None);
    // Showing the rules does not deal.
    QVERIFY(!f.game.dealt());
}

void MemoryGameTest::everyDealIsAPermutationOfThePairs()
{
    // A fixed seed makes the 300 deals the same on every run.
    SeededRandom random(1848);
    ScriptedDialogs dialogs;
    FixedClock clock;
    QSet<QString> layouts;
    for (int deal = 0; deal < 300; ++deal) {
        MemoryGame game({dialogs, random, clock});
        // Each deal starts from a different first card, cycling through 1 to 18.
        game.clickCard(1 + deal % 18);
        QString sorted = game.layout();
        // Sorted, a valid layout holds each digit 1 to 9 exactly twice.
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, QStringLiteral("112233445566778899"));
        layouts.insert(game.layout());
    }
    // Not the same few boards over and over.
    QVERIFY(layouts.size() > 290);
}

// QTEST_APPLESS_MAIN runs the tests without creating an application object.
QTEST_APPLESS_MAIN(MemoryGameTest)
#include "tst_memorygame.moc"
