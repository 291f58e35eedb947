// The program speaks to the player in one voice, "du", in every text it words itself: the rules, the about
// text, the narration, the announcements, the command line's lines and the manual page. Read from the
// sources, so that a text added anywhere is held to it as well: every string literal of the program's code,
// and the German texts it installs. The toolkit's own texts ("Über Qt", the standard buttons) are the
// toolkit's translators', and not the program's to word.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

// The literals of C++ source `code`, comments and character literals left out.
QStringList stringLiterals(const QString& code) {
    QStringList literals;
    const qsizetype size = code.size();
    qsizetype i = 0;
    while (i < size) {
        const QStringView rest = QStringView(code).mid(i);
        if (rest.startsWith(u"//")) {
            i = code.indexOf(u'\n', i);
            i = i < 0 ? size : i;
        } else if (rest.startsWith(u"/*")) {
            i = code.indexOf(u"*/", i + 2);
            i = i < 0 ? size : i + 2;
        } else if (rest.startsWith(u"R\"")) {
            const qsizetype open = code.indexOf(u'(', i);
            const QString close = u')' + code.mid(i + 2, open - i - 2) + u'"';
            const qsizetype end = code.indexOf(close, open);
            literals << code.mid(open + 1, end - open - 1);
            i = end + close.size();
        } else if (code[i] == u'"' || code[i] == u'\'') {
            const QChar quote = code[i];
            qsizetype end = i + 1;
            while (end < size && code[end] != quote)
                end += code[end] == u'\\' ? 2 : 1;
            if (quote == u'"')
                literals << code.mid(i + 1, end - i - 1);
            i = end + 1;
        } else {
            ++i;
        }
    }
    return literals;
}

QString read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The words of the other voice: "Sie" and its forms, capitalised as they address a reader, and "man". A
// sentence that begins with "Sie" for "they" is worded otherwise, so that the check needs no grammar.
const QRegularExpression
    otherVoice(QStringLiteral("\\b(Sie|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihres|Ihnen|[Mm]an)\\b"),
               QRegularExpression::UseUnicodePropertiesOption);

} // namespace

class VoiceTest : public QObject {
    Q_OBJECT

private slots:
    // The check itself: it finds the other voice where it stands, and nothing in the rest.
    void theOtherVoiceIsFound_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("address") << QStringLiteral(R"(f(QStringLiteral("Beenden Sie Ihren Zug."));)")
                                 << QStringList{"Sie", "Ihren"};
        QTest::newRow("man") << QStringLiteral(R"(const char* t = "Zu zweit beendet man den Zug";)")
                             << QStringList{"man"};
        QTest::newRow("raw string") << QStringLiteral("auto t = R\"x(Man nimmt \"eins\".)x\";")
                                    << QStringList{"Man"};
        QTest::newRow("du") << QStringLiteral(R"(f("Du hast das letzte Streichholz genommen, sie lagen."))")
                            << QStringList{};
        QTest::newRow("comments and characters")
            << QStringLiteral("// Sie\n/* man \" */ f(u'\"', \"Spiel\"); // \"Ihr\"") << QStringList{};
        QTest::newRow("within a word")
            << QStringLiteral(R"(f("Manfred, Sieger, Ihringen"))") << QStringList{};
    }
    void theOtherVoiceIsFound() {
        QFETCH(QString, code);
        QFETCH(QStringList, found);
        QStringList words;
        for (const QString& literal : stringLiterals(code))
            for (const QRegularExpressionMatch& m : otherVoice.globalMatch(literal))
                words << m.captured();
        QCOMPARE(words, found);
    }

    void everyTextSaysDu() {
        QStringList offending;
        // Each word of the other voice, with the words around it.
        const auto look = [&](const QString& where, const QString& text) {
            for (const QRegularExpressionMatch& m : otherVoice.globalMatch(text))
                offending << where + QStringLiteral(": …") +
                                 text.mid(std::max<qsizetype>(0, m.capturedStart() - 30), 60).simplified() +
                                 QStringLiteral("…");
        };
        const QString root = QStringLiteral(TRELVO_SOURCE_DIR);
        QDirIterator code(root + QStringLiteral("/ui"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                          QDir::Files, QDirIterator::Subdirectories);
        int files = 0;
        while (code.hasNext()) {
            const QString path = code.next();
            ++files;
            for (const QString& literal : stringLiterals(read(path)))
                look(path.mid(root.size() + 1), literal);
        }
        QVERIFY(files > 20);
        for (const char* installed : {"resources/trelvo.6", "resources/de.trelvo.Trelvo.desktop",
                                      "resources/de.trelvo.Trelvo.metainfo.xml.in"}) {
            const QString text = read(root + u'/' + QLatin1String(installed));
            QVERIFY2(!text.isEmpty(), installed);
            look(QLatin1String(installed), text);
        }
        QVERIFY2(offending.isEmpty(), qPrintable(offending.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(VoiceTest)
#include "VoiceTest.moc"
