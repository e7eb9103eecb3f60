#pragma once
// The Qt side of plain windows and frames, for the class library's own use. A frame's widget is
// a main window: its menu bar, its control bars along the edges and, in the middle, the client
// area, over which the frame lays its pane (the child window with IDW_PANE_FIRST). The pane stays
// a direct child of the frame, as every child window is, and only follows the client area.
#include <QFrame>
#include <QMainWindow>
#include <functional>
#include <vector>

#include "platform/core/types.h"
#include "platform/ui/handles.h"

class CControlBar;
class CFrameWnd;
class QStyle;
class CMenu;
struct ACCEL;

class FrameWidget : public QMainWindow {
public:
    explicit FrameWidget(QWidget* owner);

    // A sunken edge around the client area (WS_EX_CLIENTEDGE of the frame), or none.
    void SetClientEdge(bool sunken);
    // Puts the pane over the client area inside its edge, if the frame has a pane.
    void PlacePane();

    // The frame object of a frame widget, or null.
    static CFrameWnd* FrameOf(const QWidget* widget);

    // A frame about to appear first brings its bars up to date, as every idle moment does later,
    // so that its first paint shows the message pane's text and the commands' states: changed
    // after the map, they would lay out and paint the bars again.
    void setVisible(bool visible) override;

protected:
    // Qt repaints a widget whenever it gains or loses the focus; nothing a frame shows depends
    // on it, so the frame's first activation paints it once, not twice.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    // The frame's idle update of its bars, with its failures told as an idle step's are.
    void UpdateBars();

    QFrame* m_clientArea;
};

// The client area of a child window of a plain class. What it shows is what the window's
// WM_PAINT handler paints, which repaints what a change of the focus changes (the caret paints
// itself), so the focus coming or going repaints nothing of Qt's accord.
class PlainClientWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}
};

// A child window of a plain class: the edge that its styles ask for, and inside it the client
// area, a widget of its own.
class PlainWindowWidget : public QFrame {
public:
    PlainWindowWidget(QWidget* parent, DWORD style, DWORD exStyle);
    QWidget* client() const { return m_client; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PlainClientWidget* m_client;
};

namespace qt_bridge {
// The edges of a main window that CBRS_ALIGN_* bits name, and the one edge of an alignment.
Qt::ToolBarAreas ToolBarAreasOf(DWORD alignBits);
Qt::ToolBarArea ToolBarAreaOf(DWORD alignBits);

// The style of every pop-up menu: greyed items are highlighted too, so that they show their
// prompt.
QStyle* MenuStyle();

// Makes the frame's menu bar from menu; before a pop-up opens the frame updates its items.
void BuildMenuBar(QMainWindow* frame, CMenu* menu);

// Turns the keys of the accelerator table into commands for the frame while its window is
// active.
void InstallAccelerators(QMainWindow* frame, const std::vector<ACCEL>& table);

// The same for a frame's window, which may be no frame widget; then they do nothing.
bool IsFrameWindow(HWND hWnd);
void BuildMenuBar(HWND frame, CMenu* menu);
void InstallAccelerators(HWND frame, const std::vector<ACCEL>& table);

// The control bars among the frame window's children, docked or floating.
std::vector<CControlBar*> ControlBarsOf(HWND frame);

// Sends command id to the frame once the event in progress is done with, as the desktop posts
// the commands of menus, keys and buttons: a command may destroy the window that sent it.
void PostCommand(QWidget* frame, UINT id, WORD code, LPARAM sender = 0);
}  // namespace qt_bridge
