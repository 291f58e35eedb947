// A name cut short to fit its room: as much of it as the room holds, and never less than its first letters
// with the "…" that says it was cut.

#include "table/FittedText.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

class FittedTextTest : public QObject {
    Q_OBJECT

private slots:
    void aCutNameKeepsItsFirstLetters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("room");     // in widths of the name's own text; -1: none at all
        QTest::addColumn<QString>("kept"); // what stands before the "…"; the name itself: not cut
        const QString long_ = QStringLiteral("Maximilian Alexander von Hohenstein-Lichtenberg");
        QTest::newRow("room for all") << long_ << 1 << long_;
        QTest::newRow("no room") << long_ << 0 << QStringLiteral("Max");
        QTest::newRow("less than none") << long_ << -1 << QStringLiteral("Max");
        // Letters as a reader counts them: an umlaut written as u and its combining dots is one.
        QTest::newRow("combining mark")
            << QStringLiteral("Ju\u0308rgen Gro\u0308ße") << 0 << QStringLiteral("Ju\u0308r");
        QTest::newRow("short name, no room") << QStringLiteral("Ida") << 0 << QStringLiteral("Ida");
    }
    void aCutNameKeepsItsFirstLetters() {
        QFETCH(QString, name);
        QFETCH(int, room);
        QFETCH(QString, kept);
        const QFontMetrics metrics(QGuiApplication::font());
        const QString shown = elidedName(metrics, name, room * (metrics.horizontalAdvance(name) + 1));
        QCOMPARE(shown, kept == name ? name : kept + u'…');
    }

    // Between the least and all of it, the room decides: a name is cut no shorter than the room needs.
    void theRoomDecidesAboveTheLeast() {
        const QFontMetrics metrics(QGuiApplication::font());
        const QString name = QStringLiteral("Maximilian Alexander von Hohenstein-Lichtenberg");
        const int room = metrics.horizontalAdvance(QStringLiteral("Maximilian Alexander…")) + 1;
        const QString shown = elidedName(metrics, name, room);
        QVERIFY2(shown.startsWith(QStringLiteral("Maximilian Alexand")) && shown.endsWith(u'…'),
                 qPrintable(shown));
        QVERIFY(metrics.horizontalAdvance(shown) <= room);
    }
};

QTEST_MAIN(FittedTextTest)
#include "FittedTextTest.moc"
