#include "dialogs/Hilfe.h"

#include "look/FocusMark.h"
#include "look/GameStyle.h"
#include "look/Placement.h"
#include "look/SurfaceScale.h"
#include "words/ControlNames.h"
#include "words/HelpTexts.h"
#include "words/TerminalLines.h"
#include "words/Version.h"
#include "words/Wording.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QVersionNumber>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// The rules, with the menu's keys in the words the menu shows them in.
QString rulesWithKeys(const std::function<QKeySequence(Command)>& keyOf) {
    return rulesText([&keyOf](Command command) { return keyOf(command).toString(QKeySequence::NativeText); });
}

// The text area, with the focus marked along its inside: it has no frame of its own to show it.
class HelpText : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    void paintEvent(QPaintEvent* event) override {
        QTextEdit::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(viewport());
        drawFocusMark(painter, viewport()->rect(), palette().color(QPalette::Text), FocusMark::Solid, this);
    }
    void focusInEvent(QFocusEvent* event) override {
        QTextEdit::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QTextEdit::focusOutEvent(event);
        viewport()->update();
    }
};

// Adds buttons to the text's own (the about box: the licence and the toolkit's about box).
using MoreButtons = std::function<void(QDialog&, QDialogButtonBox&)>;

// The text in a dialog of its own, read-only with a caret, as any text on the desktop that a screen
// reader reads a line at a time, named by the dialog's title alone: the focus starts on it, the arrow keys
// move the caret a line at a time (with Strg+Pos1 and Strg+Ende to its ends), Tab goes on to the buttons and
// back, Enter and Esc close. Wrapped to at most 64 average characters' width and never wider than the screen,
// with a scroll bar where it is taller than the screen leaves room for.
void showText(QWidget* parent, const QString& objectName, const QString& title, const QString& html,
              qreal factor, const MoreButtons& more = {}) {
    QDialog dialog(parent);
    dialog.setObjectName(objectName);
    dialog.setWindowTitle(title);
    const QFont designedFont = dialog.font();
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new HelpText(&dialog);
    text->setObjectName(QStringLiteral("text"));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setTabChangesFocus(true);
    text->setFrameShape(QFrame::NoFrame);
    text->viewport()->setAutoFillBackground(false); // on the dialog's own face, as a label would be
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setHtml(html);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    if (more)
        more(dialog, *buttons);
    layout->addWidget(buttons);

    const QSize room = placement::roomOnScreen(&dialog);
    // The text's height at its width sizes the dialog; a text area has no height of its own to tell.
    // The text wraps to any width; the buttons under it do not: where their row is wider than the
    // screen at the factor, the dialog is drawn as large as it holds them.
    drawFitting(&dialog, factor, [&](qreal f) {
        dialog.setFont(scaledFont(designedFont, f));
        const int scrollBar = text->verticalScrollBar()->sizeHint().width();
        const int width = std::min(text->fontMetrics().averageCharWidth() * 64,
                                   room.shrunkBy(layout->contentsMargins()).width() - scrollBar);
        // Measured on a copy: the text area lays its own document out at the width it has now, before it
        // is sized.
        const std::unique_ptr<QTextDocument> measured(text->document()->clone());
        measured->setTextWidth(width);
        const int height = int(std::ceil(measured->size().height()));
        // The scroll bar is there from the start or not at all: one that came and went with the layout
        // would narrow the text, which would then be taller than it was measured.
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        text->setFixedSize(width, height);
        if (const int over = dialog.sizeHint().height() - room.height(); over > 0) {
            text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            text->setFixedSize(width + scrollBar, height - over);
        }
        return dialog.sizeHint();
    });
    text->setFocus(Qt::OtherFocusReason);
    const placement::OnScreen onScreen(&dialog);
    dialog.exec();
}

// Plain text whose paragraphs are parted by blank lines, as paragraphs that wrap to the room they get.
QString asParagraphs(const QString& plain) {
    QString html;
    for (const QString& paragraph : plain.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        html += QStringLiteral("<p>%1</p>").arg(paragraph.simplified().toHtmlEscaped());
    return html;
}

// The toolkit's about text, which its releases word differently: in the words of the release the
// program runs on, where the program knows them (Qt 6.4 of Debian 12; Qt 6.8 of Debian 13 and Qt 6.11 of
// Debian 14, which word it alike), translated by that release's own catalogue; null on another release. The
// test of the help texts holds it against the toolkit's own box.
QString toolkitAboutText() {
    const QString caption = QMessageBox::tr("<h3>About Qt</h3><p>This program uses Qt version %1.</p>")
                                .arg(QLatin1String(qVersion()));
    constexpr const char* common =
        "<p>Qt is a C++ toolkit for cross-platform application development.</p>"
        "<p>Qt provides single-source portability across all major desktop operating systems. It is also "
        "available for embedded Linux and other embedded and mobile operating systems.</p>"
        "<p>Qt is available under multiple licensing options designed to accommodate the needs of our "
        "various users.</p>"
        "<p>Qt licensed under our commercial license agreement is appropriate for development of "
        "proprietary/commercial software where you do not want to share any source code with third "
        "parties or otherwise cannot comply with the terms of GNU (L)GPL.</p>"
        "<p>Qt licensed under GNU (L)GPL is appropriate for the development of Qt&nbsp;applications "
        "provided you can comply with the terms and conditions of the respective licenses.</p>";
    // The end of the text in the words of the releases 6.first to 6.last; Qt 6.4 names a year as %1, the
    // later ones none.
    struct Release {
        int first;
        int last;
        const char* year;
        const char* end;
    };
    static constexpr std::array releases{
        Release{4, 4, "2022",
                "<p>Please see <a href=\"http://%2/\">%2</a> for an overview of Qt licensing.</p>"
                "<p>Copyright (C) %1 The Qt Company Ltd and other contributors.</p>"
                "<p>Qt and the Qt logo are trademarks of The Qt Company Ltd.</p>"
                "<p>Qt is The Qt Company Ltd product developed as an open source project. See <a "
                "href=\"http://%3/\">%3</a> for more information.</p>"},
        Release{8, 11, nullptr,
                "<p>Please see <a href=\"https://%2/\">%2</a> for an overview of Qt licensing.</p>"
                "<p>Copyright (C) The Qt Company Ltd. and other contributors.</p>"
                "<p>Qt and the Qt logo are trademarks of The Qt Company Ltd.</p>"
                "<p>Qt is The Qt Company Ltd. product developed as an open source project. See <a "
                "href=\"https://%3/\">%3</a> for more information.</p>"}};
    const QVersionNumber running = QVersionNumber::fromString(QLatin1String(qVersion()));
    for (const Release& release : releases) {
        if (running.majorVersion() != 6 || running.minorVersion() < release.first ||
            running.minorVersion() > release.last)
            continue;
        QString text = QMessageBox::tr((QByteArray(common) + release.end).constData());
        if (release.year != nullptr)
            text = text.arg(QLatin1String(release.year));
        return caption + text.arg(QStringLiteral("qt.io/licensing"), QStringLiteral("qt.io"));
    }
    return {};
}

// The toolkit's about text, shown as the program's other texts are: the toolkit's own box has a fixed
// layout that a large font runs off a small screen. On a release whose words the program does not know,
// the toolkit's own box.
void showAboutQt(QWidget* parent) {
    const QString text = toolkitAboutText();
    if (text.isNull())
        QMessageBox::aboutQt(parent);
    else
        showText(parent, controls::help::aboutQt, QMessageBox::tr("About Qt"), text, drawnFactor(parent));
}

void showLicence(QWidget* parent) {
    QFile file(QStringLiteral(":/text/LICENSE"));
    QString text = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    // A build that lost the licence says so, in the box and on standard error, rather than show nothing.
    if (text.trimmed().isEmpty()) {
        qWarning("%s", qPrintable(programLine(licenceMissingText())));
        text = licenceMissingText() + u' ' + licenceInShortText();
    }
    showText(parent, controls::help::licence, QStringLiteral("Lizenz"), asParagraphs(text),
             drawnFactor(parent));
}

} // namespace

namespace Hilfe {

void showRules(QWidget* parent, const std::function<QKeySequence(Command)>& keyOf, qreal factor) {
    showText(parent, controls::help::rules, QStringLiteral("Spielregeln"), rulesWithKeys(keyOf), factor);
}

void showAbout(QWidget* parent, qreal factor) {
    const QString html = aboutText(QLatin1String(trelvo::version));
    showText(
        parent, controls::help::about, QStringLiteral("Über Trelvo"), html, factor,
        [](QDialog& dialog, QDialogButtonBox& buttons) {
            QPushButton* licence = buttons.addButton(QStringLiteral("&Lizenz"), QDialogButtonBox::HelpRole);
            licence->setObjectName(controls::help::licenceButton);
            QObject::connect(licence, &QPushButton::clicked, &dialog, [&dialog] { showLicence(&dialog); });
            QPushButton* qt = buttons.addButton(QStringLiteral("Über &Qt"), QDialogButtonBox::HelpRole);
            qt->setObjectName(controls::help::aboutQtButton);
            QObject::connect(qt, &QPushButton::clicked, &dialog, [&dialog] { showAboutQt(&dialog); });
        });
}

} // namespace Hilfe
