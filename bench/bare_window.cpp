// The peers of the programs' start-up, bare Qt with what the programs' first windows show:
//   bare_window frame WIDTH HEIGHT    a QMainWindow with a menu bar, a tool bar of eight
//                                     buttons and a status bar, as a frame program's
//   bare_window dialog WIDTH HEIGHT   a QDialog with an edit box and three push buttons, as
//                                     Starter's main dialog
// Each has a window icon, as the programs do, and is shown, made the active window and left to
// run.
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>

namespace {
QIcon Icon(int side, QColor color)
{
    QPixmap pixmap(side, side);
    pixmap.fill(color);
    return QIcon(pixmap);
}

std::unique_ptr<QWidget> Frame()
{
    auto window = std::make_unique<QMainWindow>();
    // Its menus hold what a frame program's first menus hold, so that the menu bar is as wide.
    QMenu* file = window->menuBar()->addMenu("&File");
    for (const char* item : {"&New\tCtrl+N", "&Open...\tCtrl+O", "&Save\tCtrl+S", "Save &As...",
                             "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "E&xit"})
        file->addAction(item);
    QMenu* edit = window->menuBar()->addMenu("&Edit");
    for (const char* item : {"&Undo\tCtrl+Z", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V"})
        edit->addAction(item);
    QMenu* view = window->menuBar()->addMenu("&View");
    for (const char* item : {"&Toolbar", "&Status Bar"})
        view->addAction(item)->setCheckable(true);
    window->menuBar()->addMenu("&Help")->addAction("&About...");
    QToolBar* tools = window->addToolBar("Standard");
    tools->setIconSize(QSize(16, 15));
    int button = 0;
    for (const char* tip : std::initializer_list<const char*>{
             "New", "Open", "Save", nullptr, "Cut", "Copy", "Paste", nullptr, "Print", "About"}) {
        if (!tip) {
            tools->addSeparator();
            continue;
        }
        tools->addAction(Icon(16, QColor::fromHsv(36 * button++, 160, 200)), tip);
    }
    window->statusBar()->showMessage("Ready");
    window->setWindowTitle("Untitled - Bare");
    return window;
}

std::unique_ptr<QWidget> Dialog(int width, int height)
{
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowTitle("Bare");
    // Placed as Starter's template places its controls, in its dialog units of 252 x 89.
    const auto place = [&](QWidget* control, int x, int y, int cx, int cy) {
        control->setGeometry(x * width / 252, y * height / 89, cx * width / 252, cy * height / 89);
    };
    auto* ok = new QPushButton("OK", dialog.get());
    ok->setDefault(true);
    place(ok, 195, 7, 50, 16);
    place(new QPushButton("Cancel", dialog.get()), 195, 25, 50, 16);
    auto* edit = new QLineEdit(dialog.get());
    place(edit, 7, 7, 128, 14);
    place(new QPushButton("Button1", dialog.get()), 7, 28, 64, 14);
    edit->setFocus();
    return dialog;
}
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: bare_window frame|dialog WIDTH HEIGHT\n");
        return 2;
    }
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    const std::unique_ptr<QWidget> window =
        std::strcmp(argv[1], "dialog") == 0 ? Dialog(width, height) : Frame();
    QApplication::setWindowIcon(Icon(32, QColor(0x1F, 0x6F, 0xB5)));
    window->resize(width, height);
    window->show();
    // As the programs' windows do, it takes the keyboard when it appears, also where no window
    // manager gives it.
    window->activateWindow();
    return app.exec();
}
