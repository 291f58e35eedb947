// The floor to measure the game's start against: a bare Qt Widgets window with the same kinds and number
// of controls as the game's main window (a menu bar with its four menus and their items, twenty-four push
// buttons, the labels and a group box) and nothing else.

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    auto* surface = new QWidget(&window);
    window.setCentralWidget(surface);

    QMenu* file = window.menuBar()->addMenu("&Datei");
    for (const char* item : {"&Neues Spiel", "&Weiter", "&Computer"})
        file->addAction(item);
    file->addSeparator();
    file->addAction("&Ende");
    QMenu* options = window.menuBar()->addMenu("Optionen");
    QMenu* starter = options->addMenu("Wer fängt an");
    starter->addAction("Anwender");
    starter->addAction("Computer");
    options->addAction("Einstellungen");
    QMenu* view = window.menuBar()->addMenu("Ansicht");
    for (const char* item : {"Größer", "Kleiner", "Originalgröße"})
        view->addAction(item);
    QMenu* help = window.menuBar()->addMenu("Hilfe");
    help->addAction("Spielregeln");
    help->addAction("Über Trelvo");

    for (int i = 0; i < 20; ++i)
        (new QPushButton(surface))->setGeometry(24 + 16 * i, 56, 9, 81);
    for (const char* text : {"Computer", "Weiter", "Spieler 1", "Spieler 2"})
        (new QPushButton(text, surface))->setGeometry(136, 184, 75, 25);
    for (const char* text : {"Spieler 1", "ist  dran!", "", ""})
        (new QLabel(text, surface))->move(88, 8);
    auto* box = new QGroupBox("Gewinne:", surface);
    box->setGeometry(8, 152, 113, 81);
    for (const char* text : {"Computer:", "0", "Anwender:", "0"})
        new QLabel(text, box);

    window.resize(427, 290);
    window.show();
    return QApplication::exec();
}
