// The arithmetic of drawing the surface larger: which factor fits a room, and how a designed geometry
// and font come out at a factor.

#include "look/SurfaceScale.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QWidget>

#include <vector>

namespace {

// A surface of `size` with one control, laid out at `factor`.
struct Scaled {
    explicit Scaled(qreal factor, QSize size = {427, 270}) {
        surface.resize(size);
        new QWidget(&surface);
        scale.record(&surface);
        scale.apply(factor);
    }
    QWidget surface;
    SurfaceScale scale;
};

} // namespace

class SurfaceScaleTest : public QObject {
    Q_OBJECT

private slots:
    // The largest factor at which the whole surface fits, never below 1: a room smaller than designed
    // shows the surface at its designed size.
    void theFactorIsTheLargestThatFits_data() {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<qreal>("factor");
        QTest::newRow("as designed") << QSize(427, 270) << 1.0;
        QTest::newRow("smaller than designed") << QSize(200, 100) << 1.0;
        QTest::newRow("narrower than designed, and higher") << QSize(300, 600) << 1.0;
        QTest::newRow("twice") << QSize(854, 540) << 2.0;
        QTest::newRow("wider than twice: the height sets it") << QSize(1200, 540) << 2.0;
        QTest::newRow("higher than twice: the width sets it") << QSize(854, 900) << 2.0;
    }

    void theFactorIsTheLargestThatFits() {
        QFETCH(QSize, room);
        QFETCH(qreal, factor);
        const Scaled s(1);
        QCOMPARE(s.scale.fitting(room), factor);
    }

    // A control that places its own parts keeps them where it puts them, laid out again at any factor
    // and at the designed one: a spin box recorded before it was first shown, and laid out once it has
    // been, has its field beside its arrows, not over them (as the settings dialog's stick count had,
    // opened a second time).
    void aControlsOwnPartsStayItsOwn() {
        for (const qreal factor : {1.0, 2.0}) {
            QWidget surface;
            surface.resize(200, 100);
            auto* count = new QSpinBox(&surface);
            count->setGeometry(20, 30, 49, 22);
            SurfaceScale scale;
            scale.record(&surface);
            surface.show();
            QVERIFY(QTest::qWaitForWindowExposed(&surface));
            const QLineEdit* edit = count->findChild<QLineEdit*>();
            const QRect field = edit->geometry();
            scale.apply(2);
            scale.apply(1);
            QCOMPARE(edit->geometry(), field);
            // At the factor: as a spin box of that size places its field by itself.
            scale.apply(factor);
            QSpinBox alone(&surface);
            alone.setGeometry(count->geometry().translated(0, count->height()));
            alone.show();
            QVERIFY(QTest::qWaitForWindowExposed(&alone));
            QCOMPARE(edit->geometry(), alone.findChild<QLineEdit*>()->geometry());
        }
    }

    // Each edge is scaled on its own, so that controls that touch at the designed size touch at any
    // factor, with no gap and no overlap: a control's width is where its right edge lands, not its
    // designed width scaled.
    void neighboursTouchAtEveryFactor() {
        for (const qreal factor : {1.25, 1.3, 1.5, 1.75, 2.75}) {
            const Scaled s(factor);
            for (int left = 0; left < 40; ++left) {
                const QRect a = s.scale.scaled(QRect(left, 3, 7, 9));
                const QRect b = s.scale.scaled(QRect(left + 7, 3 + 9, 5, 4));
                QVERIFY2(a.x() + a.width() == b.x() && a.y() + a.height() == b.y(),
                         qPrintable(QStringLiteral("%1 at %2").arg(left).arg(factor)));
            }
        }
    }

    // A font set in pixels is scaled in whole pixels, never below one; one set in points, in points.
    void fontsGrowByTheFactor() {
        const Scaled s(2.5);
        QFont pixels;
        pixels.setPixelSize(11);
        QCOMPARE(s.scale.scaled(pixels).pixelSize(), 28); // 27.5, rounded
        QFont points;
        points.setPointSizeF(9);
        QCOMPARE(s.scale.scaled(points).pointSizeF(), 22.5);
        const Scaled tiny(1.0);
        QFont one;
        one.setPixelSize(1);
        QCOMPARE(tiny.scale.scaled(one).pixelSize(), 1);
    }
};

QTEST_MAIN(SurfaceScaleTest)
#include "SurfaceScaleTest.moc"
