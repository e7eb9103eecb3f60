/*
 * Lets a control bar dock at chosen sides of its frame and tells whether it is shown, through the
 * Qt widget of its window.
 */
#include "platform/ui/control_bar.h"

#include <QToolBar>

#include "platform/ui/qt/frame_widget.h"
#include "platform/ui/qt/window_bridge.h"

const CRuntimeClass CControlBar::classRecord{"CControlBar", &CWnd::classRecord};

CControlBar::~CControlBar() = default;

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY;
    auto* toolBar = qobject_cast<QToolBar*>(qt_bridge::WidgetOf(m_hWnd));
    if (!toolBar) return;
    toolBar->setAllowedAreas(qt_bridge::ToolBarAreasOf(m_dwDockStyle));
    toolBar->setMovable(m_dwDockStyle != 0);
    toolBar->setFloatable(m_dwDockStyle != 0);
}

BOOL CControlBar::IsVisible() const
{
    const QWidget* widget = qt_bridge::WidgetOf(m_hWnd);
    // A bar that is not hidden itself counts as visible even while its parent is hidden.
    return widget && !widget->isHidden();
}
