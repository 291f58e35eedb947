// The toolkit's own texts come from its German catalogue, which the program loads whatever the language of
// the system; the ctest entries run this under LANG=C and LANG=en_US.UTF-8.

#include "ProgramFixture.h"

#include <QMenu>

class GermanTest : public QObject {
    Q_OBJECT

private slots:
    void editMenusAndButtonsAreGerman() {
        Program p;
        QTranslator catalogue;
        QCOMPARE(loadToolkitTranslation(catalogue), QString());
        QVERIFY(!catalogue.isEmpty());
        const QString undo = catalogue.translate("QLineEdit", "&Undo");
        QVERIFY2(!undo.isEmpty() && undo != QLatin1String("&Undo"), qPrintable(undo));

        std::unique_ptr<QMenu> menu(p.Fr.findChild<QLineEdit*>("Edit1")->createStandardContextMenu());
        QCOMPARE(menu->actions().first()->text().section(u'\t', 0, 0), undo);
        QStringList english;
        for (const char* text : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
            for (QAction* item : menu->actions())
                if (item->text().section(u'\t', 0, 0) == QLatin1String(text))
                    english << item->text();
        QCOMPARE(english, QStringList());

        p.boxes.answering = false;
        QString ok;
        whenModal("", [&ok](QWidget* box) {
            ok = okButtonOf(box)->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        p.click(role::closeTurn);
        QCOMPARE(ok, catalogue.translate("QPlatformTheme", "OK"));
    }
};

QTEST_MAIN(GermanTest)
#include "GermanTest.moc"
