#include "look/Pictures.h"

#include "words/TerminalLines.h"

#include <QApplication>
#include <QDir>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace pictures {

namespace {

// An icon drawn at a few sizes, each read from its file when it is first drawn. Being an engine of its own
// it spares the start the search for icon engine plugins that QIcon::addFile makes.
class PictureEngine : public QIconEngine {
public:
    PictureEngine(const QString& name, std::vector<int> sizes) : name_(name), sizes_(std::move(sizes)) {}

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

QIcon icon(const QString& name, int largest) {
    // The files "<name>-<size>.png", read by hand: the name filters of QDir and a regular expression would
    // each cost the start more than the whole listing does.
    std::vector<int> sizes;
    const QString prefix = name + u'-';
    const QString suffix = QStringLiteral(".png");
    const QDir folder(QStringLiteral(":/pictures"), QString(), QDir::NoSort, QDir::Files);
    for (const QString& file : folder.entryList()) {
        if (!file.startsWith(prefix) || !file.endsWith(suffix))
            continue;
        bool isNumber = false;
        const int size = QStringView(file)
                             .sliced(prefix.size(), file.size() - prefix.size() - suffix.size())
                             .toInt(&isNumber);
        if (isNumber && size <= largest)
            sizes.push_back(size);
    }
    if (sizes.empty()) {
        qWarning("%s", qPrintable(programLine(pictureMissingText(name))));
        return {};
    }
    std::ranges::sort(sizes);
    return QIcon(new PictureEngine(name, std::move(sizes)));
}

} // namespace pictures
