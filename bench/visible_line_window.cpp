// The peer of typing into Writer on an X server: a QMainWindow with a frame program's bars
// whose middle is a widget holding one line of text, LENGTH characters to start with. Each
// typed character is appended and the widget repainted whole, as Writer's view is; its paint
// draws only the part of the line that the widget shows, not the whole line.
//   visible_line_window LENGTH
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <cstdlib>

namespace {
class VisibleLine : public QWidget {
public:
    explicit VisibleLine(qsizetype length) : m_text(length, QLatin1Char('x'))
    {
        setFocusPolicy(Qt::StrongFocus);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->text().isEmpty()) return;
        m_text += event->text();
        update();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // No character is narrower than a pixel: the width in characters shows them all.
        const qsizetype shown = std::min<qsizetype>(m_text.size(), width() + 1);
        painter.drawText(QPoint(0, fontMetrics().ascent()), m_text.left(shown));
    }

private:
    QString m_text;
};
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* menu : {"&File", "&Edit", "&View", "&Help"})
        window.menuBar()->addMenu(menu);
    QToolBar* tools = window.addToolBar("Standard");
    for (const char* tip : {"New", "Open", "Save", "Cut", "Copy", "Paste", "Print", "About"})
        tools->addAction(tip);
    window.statusBar()->showMessage("Ready");
    auto* line = new VisibleLine(argc > 1 ? std::atoll(argv[1]) : 0);
    window.setCentralWidget(line);
    window.resize(960, 768);
    window.show();
    line->setFocus();
    return app.exec();
}
