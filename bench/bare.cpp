// The floor to measure the game's start against: a bare Qt Widgets window with the same kinds and number
// of controls as the game's main window (a menu bar with its items, twenty-four push buttons, the labels
// and a group box) and nothing else.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
static QElapsedTimer T; static void mark(const char*n){std::fprintf(stderr,"%s %lld\n",n,(long long)T.nsecsElapsed()/1000);}
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char* argv[]) {
    T.start();
    QApplication app(argc, argv);
    mark("app");
    QMainWindow window;
    auto* surface = new QWidget(&window);
    window.setCentralWidget(surface);

    mark("win");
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
    QMenu* help = window.menuBar()->addMenu("Hilfe");
    help->addAction("Spielregeln");
    help->addAction("Über Trelvo");

    mark("menu");
    for (int i = 0; i < 20; ++i)
        (new QPushButton(surface))->setGeometry(24 + 16 * i, 56, 9, 81);
    for (const char* text : {"Computer", "Weiter", "Spieler 1", "Spieler 2"})
        (new QPushButton(text, surface))->setGeometry(136, 184, 75, 25);
    for (const char* text : {"Spieler 1", "ist  dran!", "", ""})
        (new QLabel(text, surface))->move(88, 8);
    mark("labels");
    auto* box = new QGroupBox("Gewinne:", surface);
    box->setGeometry(8, 152, 113, 81);
    mark("box");
    for (const char* text : {"Computer:", "0", "Anwender:", "0"})
        new QLabel(text, box);

    window.resize(427, 290);
    mark("form");
    window.show();
    mark("show");
    QTimer::singleShot(0,[]{mark("loop");});
    return QApplication::exec();
}
