// The peer of the programs' start-up: a bare QMainWindow with a menu bar and a status bar,
// of the size given, shown and left to run. Its menus hold what a frame program's first menus
// hold, so that the menu bar is as wide.
//   bare_window WIDTH HEIGHT
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu("&File");
    for (const char* item : {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...",
                             "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "E&xit"})
        file->addAction(item);
    QMenu* edit = window.menuBar()->addMenu("&Edit");
    for (const char* item : {"&Undo\tCtrl+Z", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"})
        edit->addAction(item);
    QMenu* view = window.menuBar()->addMenu("&View");
    for (const char* item : {"&Toolbar", "&Status Bar"})
        view->addAction(item)->setCheckable(true);
    window.menuBar()->addMenu("&Help")->addAction("&About...");
    window.statusBar()->showMessage("Ready");
    window.setWindowTitle("Untitled - Bare");
    if (argc > 2) window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    window.show();
    return app.exec();
}
