/*
 * Gives the windows their shared font, label placement, text colour and tooltip layout. The two
 * font functions start from the same family and differ in what the pixel count means: the
 * character size or the height of a whole line. Measuring fonts needs a running GUI application,
 * so fontWithLineHeight and toolTip can't be used before there is one.
 */
#include "Look.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace look {

namespace {

QFont family() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

QFont fontWithCharHeight(int pixels) {
    QFont font = family();
    font.setPixelSize(pixels);
    return font;
}

QFont fontWithLineHeight(int pixels) {
    // The line height grows in proportion to the size, so it is measured once, on the windows' own font,
    // which is loaded anyway: measuring at each requested size would load a face of that size only to
    // throw it away.
    static const qreal linePerPixel = [] {
        constexpr int measured = 11;
        return QFontMetricsF(fontWithCharHeight(measured)).height() / measured;
    }();
    QFont font = family();
    // Rounded down so that the line does not outgrow the request: a ratio of 1.25 turns 20 pixels
    // into size 16. The size stays at least 1, since a pixel size of 0 is invalid.
    font.setPixelSize(linePerPixel > 1 ? std::max(1, int(pixels / linePerPixel)) : pixels);
    return font;
}

// Moves the label left only when it would pass the right edge: with place 51 and edge 115, a label
// 64 wide stays at 51 and one 70 wide starts at 45.
void placeBefore(QWidget* label, QPoint place, int rightEdge) {
    label->adjustSize();
    label->move(std::min(place.x(), rightEdge - label->width()), place.y());
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// Breaks the text itself, at any grapheme and not at words, so that the tip stays within half the
// screen's width and height.
QString toolTip(const QString& text, const QWidget* where) {
    const QFontMetrics metrics(QToolTip::font());
    const QScreen* screen = where->screen();
    const QSize half = screen ? screen->availableGeometry().size() / 2 : QSize(640, 480);
    const int maxLines = std::max(1, half.height() / metrics.height());
    QStringList lines{QString()};
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end = graphemes.toNextBoundary(); end != -1;
         start = end, end = graphemes.toNextBoundary()) {
        const QString grapheme = text.mid(start, end - start);
        // An empty line takes its grapheme even if that alone is too wide; otherwise the line
        // would stay empty for good.
        if (!lines.last().isEmpty() && metrics.horizontalAdvance(lines.last() + grapheme) > half.width()) {
            // On the last permitted line all the remaining text is appended and then cut with an
            // ellipsis, which shows that something is missing.
            if (lines.size() == maxLines) {
                lines.last() =
                    metrics.elidedText(lines.last() + text.mid(start), Qt::ElideRight, half.width());
                break;
            }
            lines << QString();
        }
        lines.last() += grapheme;
    }
    // Escaped only after measuring, so that an entity such as &amp; counts as the one character
    // shown and is never split.
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    return QStringLiteral("<p style=\"white-space:pre\">") + lines.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

} // namespace look
