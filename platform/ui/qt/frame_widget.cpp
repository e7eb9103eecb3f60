/*
 * Keeps a frame's pane and bars in step with its window, and turns Qt events into work for the
 * frame object. Layout changes reach the pane through the central widget, whose moves and resizes
 * lead to PlacePane. Bar updates run from the event dispatcher's idle signal and just before a
 * hidden frame is shown. Commands take a queued path, so the caller returns before the frame
 * receives WM_COMMAND.
 */
#include "platform/ui/qt/frame_widget.h"

#include <QAbstractEventDispatcher>
#include <QLayout>
#include <QMetaObject>

#include "platform/ui/control_bar.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/qt/handler_guard.h"
#include "platform/ui/qt/window_bridge.h"

namespace {
// The middle of the frame: it only tells the frame where the pane belongs whenever the bars
// around it change.
class ClientArea : public QFrame {
public:
    explicit ClientArea(FrameWidget* frame) : QFrame(frame), m_frame(frame)
    {
        // Mouse events over this area go to the frame beneath it, as if the area were not there.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QFrame::resizeEvent(event);
        m_frame->PlacePane();
    }
    void moveEvent(QMoveEvent* event) override
    {
        QFrame::moveEvent(event);
        m_frame->PlacePane();
    }

private:
    FrameWidget* m_frame;
};
}  // namespace

FrameWidget::FrameWidget(QWidget* owner) : QMainWindow(owner), m_clientArea(new ClientArea(this))
{
    setCentralWidget(m_clientArea);
    // Activating the frame gives it the focus, which it may hand on to its pane.
    setFocusPolicy(Qt::ClickFocus);
    // The idle time of the program: the event loop has nothing left to do and is about to wait.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     this, [this] { UpdateBars(); });
}

void FrameWidget::setVisible(bool visible)
{
    // A call on a frame that is already showing skips the update.
    if (visible && isHidden()) UpdateBars();
    QMainWindow::setVisible(visible);
}

void FrameWidget::UpdateBars()
{
    if (CFrameWnd* frame = FrameOf(this))
        RunGuardedWhenIdle([frame] { return frame->OnIdleUpdateCmdUI(); });
}

void FrameWidget::SetClientEdge(bool sunken)
{
    m_clientArea->setFrameStyle(sunken ? QFrame::WinPanel | QFrame::Sunken : QFrame::NoFrame);
}

void FrameWidget::PlacePane()
{
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        const WindowBridge* bridge = WindowBridge::Of(widget);
        // children() also holds owned top-level windows, so isWindow() keeps one with the pane's
        // id from being laid out as the pane.
        if (!bridge || widget->isWindow() || bridge->id() != static_cast<int>(IDW_PANE_FIRST))
            continue;
        const QRect inside = m_clientArea->contentsRect();
        // The pane's geometry is in frame coordinates: with the area at (0, 20), 300 by 200, and
        // an edge 2 wide, the pane goes to (2, 22), 296 by 196.
        widget->setGeometry(QRect(m_clientArea->mapTo(this, inside.topLeft()), inside.size()));
        widget->raise();
        return;
    }
}

CFrameWnd* FrameWidget::FrameOf(const QWidget* widget)
{
    const WindowBridge* bridge = WindowBridge::Of(widget);
    return bridge ? dynamic_cast<CFrameWnd*>(bridge->owner()) : nullptr;
}

void qt_bridge::PostCommand(QWidget* frame, UINT id, WORD code, LPARAM sender)
{
    // With the frame as context object, Qt drops the queued call if the frame is destroyed first.
    QMetaObject::invokeMethod(
        frame,
        [frame, id, code, sender] {
            if (WindowBridge* bridge = WindowBridge::Of(frame))
                bridge->Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), code), sender);
        },
        Qt::QueuedConnection);
}

Qt::ToolBarAreas qt_bridge::ToolBarAreasOf(DWORD alignBits)
{
    // Bits add up: left and top together give both areas, and no bits give none.
    Qt::ToolBarAreas areas;
    if (alignBits & CBRS_ALIGN_LEFT) areas |= Qt::LeftToolBarArea;
    if (alignBits & CBRS_ALIGN_TOP) areas |= Qt::TopToolBarArea;
    if (alignBits & CBRS_ALIGN_RIGHT) areas |= Qt::RightToolBarArea;
    if (alignBits & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomToolBarArea;
    return areas;
}

Qt::ToolBarArea qt_bridge::ToolBarAreaOf(DWORD alignBits)
{
    // The first match wins, so top and left together give top.
    if (alignBits & CBRS_ALIGN_TOP) return Qt::TopToolBarArea;
    if (alignBits & CBRS_ALIGN_BOTTOM) return Qt::BottomToolBarArea;
    if (alignBits & CBRS_ALIGN_LEFT) return Qt::LeftToolBarArea;
    if (alignBits & CBRS_ALIGN_RIGHT) return Qt::RightToolBarArea;
    return Qt::TopToolBarArea;
}
