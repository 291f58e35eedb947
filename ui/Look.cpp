#include "Look.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTextBoundaryFinder>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <map>
#include <vector>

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
    // The line height grows in proportion to the size, so it is measured once, on the windows' own font,
    // which is loaded anyway: measuring at each requested size would load a face of that size only to
    // throw it away.
    static const qreal linePerPixel = [] {
        constexpr int measured = 11;
        return QFontMetricsF(charHeight(measured)).height() / measured;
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

namespace {

// An icon drawn at a few sizes, each read from its file when it is first drawn. Being an engine of its own
// it spares the start the search for icon engine plugins that QIcon::addFile makes.
class PictureEngine : public QIconEngine {
public:
    PictureEngine(const QString& name, std::initializer_list<int> sizes) : name_(name), sizes_(sizes) {}

    QIconEngine* clone() const override { return new PictureEngine(*this); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> out;
        for (int size : sizes_)
            out << QSize(size, size);
        return out;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size(); // never larger than asked, never scaled up
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        QPixmap picture = drawn(fitting(std::max(size.width(), size.height())));
        if (picture.width() > size.width() || picture.height() > size.height())
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            picture = QApplication::style()->generatedIconPixmap(mode, picture, &option);
        }
        return picture;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatio();
        QPixmap picture = pixmap(rect.size() * scale, mode, state);
        picture.setDevicePixelRatio(scale);
        painter->drawPixmap(rect, picture);
    }

private:
    // The smallest size drawn that is at least `wanted`, else the largest.
    int fitting(int wanted) const {
        for (int size : sizes_)
            if (size >= wanted)
                return size;
        return sizes_.back();
    }
    QPixmap drawn(int size) {
        QPixmap& picture = drawn_[size];
        if (picture.isNull())
            picture.load(QStringLiteral(":/pictures/%1-%2.png").arg(name_).arg(size));
        return picture;
    }

    QString name_;
    std::vector<int> sizes_; // ascending
    std::map<int, QPixmap> drawn_;
};

} // namespace

QIcon picture(const QString& name, std::initializer_list<int> sizes) {
    return QIcon(new PictureEngine(name, sizes));
}

QString singleLine(const QString& text) {
    QString line = text;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator)
            c = u' ';
    return line;
}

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
        if (!lines.last().isEmpty() && metrics.horizontalAdvance(lines.last() + grapheme) > half.width()) {
            if (lines.size() == maxLines) {
                lines.last() =
                    metrics.elidedText(lines.last() + text.mid(start), Qt::ElideRight, half.width());
                break;
            }
            lines << QString();
        }
        lines.last() += grapheme;
    }
    for (QString& line : lines)
        line = line.toHtmlEscaped();
    return QStringLiteral("<p style=\"white-space:pre\">") + lines.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

} // namespace look
