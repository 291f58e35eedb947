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

const TableColours& tableColours(Contrast contrast) {
    static const TableColours designed{{0, 0, 255},
                                       {255, 0, 0},
                                       Qt::white,
                                       {200, 200, 255},
                                       Qt::white,
                                       {{{0xf6, 0xd7, 0x9c}, {0xc8, 0x98, 0x55}, {0x6b, 0x4a, 0x1f}},
                                        {{0xc9, 0xa0, 0x62}, {0x8f, 0x67, 0x31}, {0x6b, 0x4a, 0x1f}},
                                        {{0xf0, 0x55, 0x3c}, {0x9c, 0x16, 0x10}, {0x5e, 0x0c, 0x08}},
                                        {{0xff, 0x8a, 0x6a}, {0x9c, 0x16, 0x10}, {0x5e, 0x0c, 0x08}}}};
    // Flat colours, each bright on the black: no shading or dark line that would sink into it. A pressed
    // shaft turns white; the head lightens under the pointer and with the focus.
    const auto flat = [](QColor colour) { return StickPart{colour, colour, colour}; };
    static const TableColours high{
        Qt::black,
        {255, 255, 0},
        Qt::white,
        Qt::white,
        Qt::white,
        {flat({0xff, 0xe0, 0xa0}), flat(Qt::white), flat({0xff, 0x8c, 0x1a}), flat({0xff, 0xb0, 0x60})}};
    return contrast == Contrast::High ? high : designed;
}

QPalette highContrastPalette() {
    const QColor ground = Qt::black;
    const QColor ink = Qt::white;
    const QColor chosen{255, 255, 0};
    const QColor unusable{0xa0, 0xa0, 0xa0};
    QPalette palette;
    // The lines a style draws its edges and bevels with are ink too, so that every edge shows.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText, QPalette::Light,
          QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
        palette.setColor(role, ink);
    for (const QPalette::ColorRole role :
         {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button, QPalette::ToolTipBase,
          QPalette::HighlightedText})
        palette.setColor(role, ground);
    for (const QPalette::ColorRole role :
         {QPalette::BrightText, QPalette::Highlight, QPalette::Link, QPalette::LinkVisited})
        palette.setColor(role, chosen);
    palette.setColor(QPalette::PlaceholderText, unusable);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::Highlight})
        palette.setColor(QPalette::Disabled, role, unusable);
    return palette;
}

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

namespace {

void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

} // namespace

void setTextColor(QWidget* widget, const QColor& color) {
    setColor(widget, QPalette::WindowText, color);
}

void setGroundColor(QWidget* widget, const QColor& color) {
    setColor(widget, QPalette::Window, color);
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
