// The pictures the program draws are built into it, every one resources/render.sh made, each at its size;
// a picture it lacks is said, not drawn blank.

#include "look/Pictures.h"

#include <QDir>
#include <QPixmap>
#include <QTest>

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureMadeIsBuiltIn() {
        const QStringList made = QDir(QStringLiteral(TRELVO_PICTURES)).entryList({QStringLiteral("*.png")});
        QVERIFY(made.size() >= 4);
        QCOMPARE(QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.png")}), made);
        for (const QString& file : made) {
            const QPixmap picture(QStringLiteral(":/pictures/") + file);
            const int size = file.section(u'-', -1).chopped(4).toInt();
            QCOMPARE(picture.size(), QSize(size, size));
        }
    }

    // Each icon has every size drawn, up to the largest asked for.
    void anIconHasEverySizeDrawn() {
        QCOMPARE(pictures::icon(QStringLiteral("computer")).availableSizes(),
                 (QList<QSize>{{16, 16}, {32, 32}, {140, 140}}));
        QCOMPARE(pictures::icon(QStringLiteral("trelvo"), 64).availableSizes(),
                 (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
        QCOMPARE(pictures::icon(QStringLiteral("weiter")).pixmap(32).size(), QSize(32, 32));
    }

    void aMissingPictureIsSaid() {
        QTest::ignoreMessage(QtWarningMsg, "trelvo: Das Bild „bleistift“ fehlt im Programm.");
        QVERIFY(pictures::icon(QStringLiteral("bleistift")).isNull());
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
