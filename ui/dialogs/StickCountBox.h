#pragma once

#include <QSpinBox>

// The stick count field: a spin box from 15 to 20 that takes any typed text and reads it when the focus
// leaves the field, Enter is pressed or the dialog confirms. A typed integer, however large, is clamped
// into the range; text that is no integer (empty, "abc", "17.5", "2 0") reads as the minimum.
class StickCountBox : public QSpinBox {
    Q_OBJECT

public:
    explicit StickCountBox(QWidget* parent);

signals:
    // An arrow key asked a step beyond the range, from its end `count`: the field stays as it is.
    void stoodAtLimit(int count);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    QValidator::State validate(QString& input, int& pos) const override;
    int valueFromText(const QString& text) const override;
};
