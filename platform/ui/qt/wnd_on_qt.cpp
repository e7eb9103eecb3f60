// CWnd's operations on the Qt widget of its window: where it stands, how it shows, its family, the
// keyboard focus and the caret. What CWnd does with messages is in wnd.cpp.
#include "platform/ui/wnd.h"

#include <QApplication>
#include <QPointer>
#include <vector>

#include "platform/ui/qt/caret.h"
#include "platform/ui/qt/window_bridge.h"

namespace {
// WM_DESTROY goes to the window first, then to each of its children and theirs, while the whole
// family still stands: a child can still reach its parent (a view leaves its frame and its
// document). A handler may destroy windows of the family itself.
void SendDestroy(QWidget* widget)
{
    WindowBridge* bridge = WindowBridge::Of(widget);
    if (!bridge) return;
    const QPointer<QWidget> alive(widget);
    bridge->Send(WM_DESTROY, 0, 0);
    if (!alive) return;
    std::vector<QPointer<QWidget>> children;
    for (QObject* child : widget->children()) {
        if (auto* childWidget = qobject_cast<QWidget*>(child)) children.emplace_back(childWidget);
    }
    for (const QPointer<QWidget>& child : children) {
        if (child) SendDestroy(child);
    }
}
}  // namespace

BOOL CWnd::DestroyWindow()
{
    HWND hWnd = m_hWnd;
    if (!hWnd) return FALSE;
    const QPointer<QWidget> widget(hWnd->widget());
    SendDestroy(widget);
    // Deleting the widget deletes its bridge and those of its children, each of which detaches
    // its object and tells it so (PostNcDestroy).
    delete widget.data();
    return TRUE;
}

CWnd* CWnd::GetParent() const
{
    QWidget* widget = qt_bridge::WidgetOf(m_hWnd);
    if (!widget) return nullptr;
    return FromHandle(WindowBridge::Of(widget->parentWidget()));
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    QWidget* widget = qt_bridge::WidgetOf(m_hWnd);
    if (!widget) return nullptr;
    for (QObject* child : widget->children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        WindowBridge* bridge = WindowBridge::Of(childWidget);
        if (bridge && !childWidget->isWindow() && bridge->id() == nID) return FromHandle(bridge);
    }
    return nullptr;
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    const QWidget* client = m_hWnd ? m_hWnd->client() : nullptr;
    const QSize size = client ? client->size() : QSize();
    *lpRect = {0, 0, size.width(), size.height()};
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    const QWidget* widget = qt_bridge::WidgetOf(m_hWnd);
    if (!widget) {
        *lpRect = {};
        return;
    }
    const QPoint topLeft =
        widget->isWindow() ? widget->frameGeometry().topLeft() : widget->mapToGlobal(QPoint(0, 0));
    const QSize size = widget->isWindow() ? widget->frameGeometry().size() : widget->size();
    *lpRect = {topLeft.x(), topLeft.y(), topLeft.x() + size.width(), topLeft.y() + size.height()};
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    if (QWidget* widget = qt_bridge::WidgetOf(m_hWnd)) {
        widget->setGeometry(x, y, nWidth, nHeight);
        if (bRepaint) widget->update();
    }
}

void CWnd::Invalidate(BOOL)
{
    if (!m_hWnd) return;
    // Qt erases the background of every repainted area, so each invalidation erases.
    if (QWidget* client = m_hWnd->client()) client->update();
    m_hWnd->Invalidated();
}

void CWnd::UpdateWindow()
{
    if (QWidget* client = m_hWnd ? m_hWnd->client() : nullptr) client->repaint();
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* widget = qt_bridge::WidgetOf(m_hWnd);
    if (!widget) return FALSE;
    const BOOL wasVisible = widget->isVisible();
    switch (nCmdShow) {
        case SW_HIDE:
            widget->hide();
            break;
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
            widget->showMinimized();
            break;
        case SW_SHOWMAXIMIZED:
            widget->showMaximized();
            break;
        case SW_RESTORE:
            widget->showNormal();
            break;
        default:
            widget->show();
            break;
    }
    // Showing a window of its own makes it the active one, which takes the keyboard, also
    // where no window manager activates what appears.
    if (widget->isWindow() && nCmdShow != SW_HIDE && nCmdShow != SW_SHOWMINIMIZED &&
        nCmdShow != SW_MINIMIZE) {
        widget->activateWindow();
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const
{
    const QWidget* widget = qt_bridge::WidgetOf(m_hWnd);
    return widget && widget->isVisible();
}

BOOL CWnd::IsIconic() const
{
    const QWidget* widget = qt_bridge::WidgetOf(m_hWnd);
    return widget && widget->isMinimized();
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    QWidget* widget = qt_bridge::WidgetOf(m_hWnd);
    if (!widget) return FALSE;
    const BOOL wasDisabled = !widget->isEnabled();
    widget->setEnabled(bEnable);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    const QWidget* widget = qt_bridge::WidgetOf(m_hWnd);
    return widget && widget->isEnabled();
}

CWnd* CWnd::SetFocus()
{
    CWnd* previous = GetFocus();
    if (QWidget* widget = qt_bridge::WidgetOf(m_hWnd)) widget->setFocus(Qt::OtherFocusReason);
    return previous;
}

CWnd* CWnd::GetFocus()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (WindowBridge* bridge = WindowBridge::Of(w)) return FromHandle(bridge);
    }
    return nullptr;
}

void CWnd::CreateSolidCaret(int nWidth, int nHeight)
{
    if (m_hWnd) caret::Create(m_hWnd, nWidth, nHeight);
}

void CWnd::SetCaretPos(POINT point)
{
    caret::Move(QPoint(point.x, point.y));
}

CPoint CWnd::GetCaretPos()
{
    const QPoint position = caret::Position();
    return CPoint(position.x(), position.y());
}

void CWnd::ShowCaret()
{
    caret::Show(m_hWnd);
}

void CWnd::HideCaret()
{
    caret::Hide(m_hWnd);
}

BOOL DestroyCaret()
{
    caret::Destroy();
    return TRUE;
}
