#include "Look.h"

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
    // Measured once at the requested size and scaled: the line height grows in proportion to the size.
    QFont font = family();
    font.setPixelSize(pixels);
    const qreal line = QFontMetricsF(font).height();
    if (line > pixels)
        font.setPixelSize(std::max(1, int(pixels * pixels / line)));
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

QIcon picture(const QString& name, std::initializer_list<int> sizes) {
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/pictures/%1-%2.png").arg(name).arg(size), QSize(size, size));
    return icon;
}

QString singleLine(const QString& text) {
    QString line = text;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    return line;
}

QString literal(const QString& text) {
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

} // namespace look
