// The floor the game's start and memory are measured against: a bare Qt Widgets main window
// of the game window's size and place, with a menu bar of an empty "Game" and "Help" menu and
// nothing else. startup.sh times it and weighs it as it does the game.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quarnix bare window"));
    window.menuBar()->addMenu(QStringLiteral("&Game"));
    window.menuBar()->addMenu(QStringLiteral("&Help"));
    // The game's client area: 958 x 795 pixels at (207, 266), the menu bar above it.
    const int menuheight = window.menuBar()->sizeHint().height();
    window.setGeometry(207, 266 - menuheight, 958, 795 + menuheight);
    window.show();
    return QApplication::exec();
}
