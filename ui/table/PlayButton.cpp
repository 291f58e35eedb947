#include "table/PlayButton.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

PlayButton::PlayButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setAutoDefault(true); // a focused button answers Enter itself
}

bool PlayButton::continuesBurst(const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return false;
    const quint64 now = event->timestamp();
    const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const bool burst = lastPress_ && now >= *lastPress_ && now - *lastPress_ < interval;
    lastPress_ = now;
    return burst;
}

void PlayButton::mousePressEvent(QMouseEvent* event) {
    swallowing_ = continuesBurst(event);
    if (swallowing_) {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void PlayButton::mouseReleaseEvent(QMouseEvent* event) {
    if (swallowing_ && event->button() == Qt::LeftButton) {
        swallowing_ = false;
        event->accept();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

// The second click of a double-click, reported as such: the first click has pressed the button already.
void PlayButton::mouseDoubleClickEvent(QMouseEvent* event) {
    (void)continuesBurst(event);
    swallowing_ = true;
    event->accept();
}
