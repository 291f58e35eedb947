#include "GameMessage.h"

#include "Placement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The box is an alert to assistive technology, as the toolkit's own message boxes are, and its message
// is the alert's own text, as a web page's alert has it: screen readers read an alert's text from there
// before they look for labels in it, and Orca 48 takes no label of fewer than three words for an alert's
// text, which would leave "Geschummelt" unsaid. A description would do for Orca 48, but Orca 43 says it
// after the label, twice in all.
class AlertAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AlertAccessible(GameMessage* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }

    QString text(int startOffset, int endOffset) const override {
        return message().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(message().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0; // one run without attributes: the whole text
        *endOffset = characterCount();
        return {};
    }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    QString message() const { return static_cast<const GameMessage*>(widget())->text(); }
};

QAccessibleInterface* alertInterface(const QString& className, QObject* object) {
    if (className == QLatin1String(GameMessage::staticMetaObject.className()) && object->isWidgetType())
        return new AlertAccessible(static_cast<GameMessage*>(object));
    return nullptr;
}

} // namespace

// A box of fixed size with a caption and a close button only, as a message box is.
GameMessage::GameMessage(const QString& text, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(alertInterface);
        return true;
    }();
    (void)factoryInstalled;
    setWindowTitle(QApplication::applicationName());

    text_ = new QLabel(text, this);
    text_->setObjectName(QStringLiteral("text"));
    text_->setTextFormat(Qt::PlainText);
    text_->setAlignment(Qt::AlignCenter);
    text_->setMinimumWidth(14 * fontMetrics().height());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->setCenterButtons(true);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString GameMessage::text() const {
    return text_->text();
}

// The box has taken its size as it is shown, and is placed then, before the window system maps it.
void GameMessage::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    placement::centreOnScreen(this);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
