#include "Wording.h"

#include <QTest>

using trelvo::Message;
using trelvo::Narration;

class WordingTest : public QObject {
    Q_OBJECT

private slots:
    void messagesReadAsTheGameShowsThem() {
        QCOMPARE(messageText(Message::Lost), QStringLiteral("Verloren"));
        QCOMPARE(messageText(Message::Won), QStringLiteral("Gewonnen"));
        QCOMPARE(messageText(Message::Cheated), QStringLiteral("Geschummelt"));
    }

    void narrationTellsTheRowAndTheComputersMove_data() {
        QTest::addColumn<int>("laidOut");
        QTest::addColumn<int>("computerTook");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing") << 0 << 0 << "";
        QTest::newRow("a row") << 15 << 0 << QStringLiteral("Neue Reihe mit 15 Streichhölzern.");
        QTest::newRow("one stick") << 0 << 1 << QStringLiteral("Computer nimmt 1 Streichholz.");
        QTest::newRow("three sticks") << 0 << 3 << QStringLiteral("Computer nimmt 3 Streichhölzer.");
        QTest::newRow("a row the computer opened")
            << 18 << 1 << QStringLiteral("Neue Reihe mit 18 Streichhölzern. Computer nimmt 1 Streichholz.");
    }

    void narrationTellsTheRowAndTheComputersMove() {
        QFETCH(int, laidOut);
        QFETCH(int, computerTook);
        QFETCH(QString, text);
        QCOMPARE(narrationText(Narration{laidOut, computerTook}), text);
    }
};

QTEST_APPLESS_MAIN(WordingTest)
#include "WordingTest.moc"
