// The program's style: every focus a player can put in a dialog or box is marked, seen on the screen, at
// the designed size and drawn larger.

#include "Pixels.h"
#include "ProgramFixture.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>

namespace {

// The controls of `dialog` a player can put the focus on, by the keyboard or the mouse; the parts of a
// spin box or a text area are the control itself.
QList<QWidget*> focusableControls(QWidget* dialog) {
    QList<QWidget*> out;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        const QWidget* parent = w->parentWidget();
        const bool part = qobject_cast<const QAbstractSpinBox*>(parent) != nullptr ||
                          (parent && qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()));
        if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus && !part)
            out << w;
    }
    return out;
}

// The pixels around `control`, as far out as its mark may reach, that the mark changes by 3:1 or more.
int markedPixels(const QImage& with, const QImage& without, QRect around) {
    around &= with.rect();
    int marked = 0;
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (contrast(with.pixel(x, y), without.pixel(x, y)) >= 3)
                ++marked;
    return marked;
}

QImage shot(QWidget* dialog, QWidget* focused) {
    focused->setFocus(Qt::OtherFocusReason);
    if (!QTest::qWaitFor([focused] { return focused->hasFocus(); }))
        qWarning("%s took no focus", qPrintable(focused->objectName()));
    return dialog->grab().toImage();
}

} // namespace

class GameStyleTest : public QObject {
    Q_OBJECT

private slots:
    void everyFocusInEveryDialogIsMarked_data();
    void everyFocusInEveryDialogIsMarked();
};

void GameStyleTest::everyFocusInEveryDialogIsMarked_data() {
    addEveryDialogAt({1.0, 2.0});
}

void GameStyleTest::everyFocusInEveryDialogIsMarked() {
    QFETCH(QString, dialog);
    QFETCH(qreal, factor);
    Program p;
    p.boxes.answering = false;
    p.zoomTable(factor);
    QStringList checked;
    QVERIFY(p.openDialog(dialog, [&](QWidget* modal) {
        QVERIFY(focusArrivesIn(modal));
        const QList<QWidget*> controls = focusableControls(modal);
        for (QWidget* control : controls) {
            // The focus elsewhere: on the control farthest from this one, whose mark lies clear of it.
            QWidget* other = *std::ranges::max_element(controls, {}, [control](const QWidget* w) {
                return (w->geometry().center() - control->geometry().center()).manhattanLength();
            });
            if (other == control)
                other = modal; // the only control: the dialog itself holds the focus instead
            const QImage without = shot(modal, other);
            const QImage with = shot(modal, control);
            const int reach = int(std::lround(4 * factor));
            const QRect around = QRect(control->mapTo(modal, QPoint()), control->size())
                                     .adjusted(-reach, -reach, reach, reach);
            const int marked = markedPixels(with, without, around);
            const int least = (control->width() + control->height()) / 4; // a mark along it, not a stray dot
            QVERIFY2(marked >= least,
                     qPrintable(QStringLiteral("%1 (%2): %3 pixels marked, %4 wanted")
                                    .arg(control->objectName(), control->metaObject()->className())
                                    .arg(marked)
                                    .arg(least)));
            checked << control->metaObject()->className();
        }
        static_cast<QDialog*>(modal)->reject();
    }));
    QVERIFY(!checked.isEmpty());
    qInfo("%s", qPrintable(checked.join(u' ')));
}

QTEST_MAIN(GameStyleTest)
#include "GameStyleTest.moc"
