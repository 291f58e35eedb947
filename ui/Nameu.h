#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The names dialog: asks for the two players' names when two-player mode is confirmed. It keeps the
// names last typed between showings. Enter and Esc both confirm; the close box confirms nothing.
class TFr : public QDialog {
    Q_OBJECT

public:
    explicit TFr(QWidget* parent = nullptr);

    void Button1Click();

signals:
    void confirmed(const QString& first, const QString& second);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button1 = nullptr;
};
