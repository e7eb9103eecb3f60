// CFrameWnd on its Qt main window: the menu bar and the keys built from the resources, the control
// bars docked along its edges and found among its children, the layout of its client area. What
// the frame does with messages and commands is in frame_wnd.cpp.
#include "platform/ui/frame_wnd.h"

#include <QLayout>
#include <QToolBar>

#include "platform/ui/qt/frame_widget.h"
#include "platform/ui/qt/window_bridge.h"

namespace {
CControlBar* ControlBarOf(QObject* object)
{
    const WindowBridge* bridge = WindowBridge::Of(qobject_cast<QWidget*>(object));
    return bridge ? dynamic_cast<CControlBar*>(bridge->owner()) : nullptr;
}

Qt::ToolBarArea AreaOfDockBar(UINT nDockBarID, DWORD barStyle)
{
    switch (nDockBarID) {
        case IDW_DOCKBAR_TOP:
            return Qt::TopToolBarArea;
        case IDW_DOCKBAR_LEFT:
            return Qt::LeftToolBarArea;
        case IDW_DOCKBAR_RIGHT:
            return Qt::RightToolBarArea;
        case IDW_DOCKBAR_BOTTOM:
            return Qt::BottomToolBarArea;
        default:
            return qt_bridge::ToolBarAreaOf(barStyle);
    }
}
}  // namespace

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, const RECT*)
{
    auto* frame = qobject_cast<QMainWindow*>(qt_bridge::WidgetOf(m_hWnd));
    auto* toolBar = pBar ? qobject_cast<QToolBar*>(qt_bridge::WidgetOf(pBar->m_hWnd)) : nullptr;
    if (!frame || !toolBar) return;
    // A bar docks only on the edges that both it and the frame allow.
    toolBar->setAllowedAreas(qt_bridge::ToolBarAreasOf(pBar->GetDockingStyle() & m_dwDockStyle));
    frame->addToolBar(AreaOfDockBar(nDockBarID, pBar->GetBarStyle()), toolBar);
    toolBar->show();
    RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const
{
    for (CControlBar* bar : qt_bridge::ControlBarsOf(m_hWnd)) {
        if (bar->GetDlgCtrlID() == static_cast<int>(nID)) return bar;
    }
    return nullptr;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    auto* frame = dynamic_cast<FrameWidget*>(qt_bridge::WidgetOf(m_hWnd));
    if (!frame) return;
    if (QLayout* layout = frame->layout()) layout->activate();
    frame->PlacePane();
}

bool qt_bridge::IsFrameWindow(HWND hWnd)
{
    return qobject_cast<QMainWindow*>(WidgetOf(hWnd)) != nullptr;
}

void qt_bridge::BuildMenuBar(HWND frame, CMenu* menu)
{
    if (auto* window = qobject_cast<QMainWindow*>(WidgetOf(frame))) BuildMenuBar(window, menu);
}

void qt_bridge::InstallAccelerators(HWND frame, const std::vector<ACCEL>& table)
{
    if (auto* window = qobject_cast<QMainWindow*>(WidgetOf(frame)))
        InstallAccelerators(window, table);
}

std::vector<CControlBar*> qt_bridge::ControlBarsOf(HWND frame)
{
    std::vector<CControlBar*> bars;
    const QWidget* window = WidgetOf(frame);
    if (!window) return bars;
    // A floating bar is a window of its own, but still the frame's child.
    for (QObject* child : window->children()) {
        if (CControlBar* bar = ControlBarOf(child)) bars.push_back(bar);
    }
    return bars;
}
