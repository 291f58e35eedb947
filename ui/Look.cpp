#include "Look.h"

#include <QDir>
#include <QFontMetrics>
#include <QPalette>
#include <QTextDocument>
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

QFont charHeight(int pixels) {
    QFont font = family();
    font.setPixelSize(pixels);
    return font;
}

QFont cellHeight(int pixels) {
    QFont font = family();
    for (int size = pixels; size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= pixels)
            break;
    }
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

QIcon picture(const QString& name) {
    QIcon icon;
    const QDir pictures(QStringLiteral(":/pictures"));
    for (const QString& file : pictures.entryList({name + QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(pictures.filePath(file));
    return icon;
}

QString singleLine(const QString& text) {
    QString line = text;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return line;
}

QString literal(const QString& text) { return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal); }

} // namespace look
