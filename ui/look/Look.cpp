#include "look/Look.h"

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
    font.setPixelSize(linePerPixel > 1 ? std::max(1, int(pixels / linePerPixel)) : pixels);
    return font;
}

void placeBefore(QWidget* label, QPoint place, int rightEdge) {
    label->adjustSize();
    label->move(std::min(place.x(), rightEdge - label->width()), place.y());
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

QString toolTip(const QString& text, const QWidget* where) {
    const QFontMetrics metrics(QToolTip::font());
    const QScreen* screen = where->screen();
    const QSize half = screen ? screen->availableGeometry().size() / 2 : QSize(640, 480);
    const int maxLines = std::max(1, half.height() / metrics.height());
    // A line's blanks at its end take no room: the line breaks there.
    const auto fits = [&](const QString& line) {
        qsizetype end = line.size();
        while (end > 0 && line.at(end - 1).isSpace())
            --end;
        return metrics.horizontalAdvance(line.left(end)) <= half.width();
    };
    QStringList lines{QString()};
    // Puts `piece` on the last line, or on a new one where it does not fit there; once the lines run out,
    // the last one ends the tip, cut short, with everything from `from` on. False then.
    const auto place = [&](const QString& piece, qsizetype from) {
        if (!lines.last().isEmpty() && !fits(lines.last() + piece)) {
            if (lines.size() == maxLines) {
                lines.last() =
                    metrics.elidedText(lines.last() + text.mid(from), Qt::ElideRight, half.width());
                return false;
            }
            lines << QString();
        }
        lines.last() += piece;
        return true;
    };
    // Broken where a line may break, between words; a word wider than a line, between its characters.
    QTextBoundaryFinder words(QTextBoundaryFinder::Line, text);
    for (qsizetype start = 0, end = words.toNextBoundary(); end != -1;
         start = end, end = words.toNextBoundary()) {
        const QString word = text.mid(start, end - start);
        if (fits(word) || fits(lines.last() + word)) {
            if (!place(word, start))
                break;
            continue;
        }
        bool room = true;
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
        for (qsizetype from = 0, to = graphemes.toNextBoundary(); room && to != -1;
             from = to, to = graphemes.toNextBoundary())
            room = place(word.mid(from, to - from), start + from);
        if (!room)
            break;
    }
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    return QStringLiteral("<p style=\"white-space:pre\">") + lines.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

} // namespace look
