/*
 * Draws through the painter held by a device context. CPaintDC supplies that painter for one
 * window, and FromHandle gives a bare handle a CDC to draw with.
 */
#include "platform/ui/dc.h"

#include "platform/ui/paint_bridge.h"
#include "platform/ui/window_bridge.h"

CDC::~CDC() = default;

CDC* CDC::FromHandle(HDC hDC)
{
    if (!hDC) return nullptr;
    if (!hDC->standIn) {
        hDC->standIn = std::make_unique<CDC>();
        hDC->standIn->m_hDC = hDC;
    }
    return hDC->standIn.get();
}

CDC* DeviceContextFromHandle(HDC hDC)
{
    return CDC::FromHandle(hDC);
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    if (!m_hDC || !m_hDC->painter || !hIcon) return FALSE;
    const int edge = GetSystemMetrics(SM_CXICON);
    m_hDC->painter->drawPixmap(QRect(x, y, edge, edge), IconPicture(hIcon, edge));
    return TRUE;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    if (m_hDC && m_hDC->painter) m_hDC->painter->fillRect(QRect(x, y, cx, cy), QColorOf(color));
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    m_context = std::make_unique<DeviceContext>();
    WindowBridge* bridge = pWnd ? pWnd->m_hWnd : nullptr;
    // A painter that the bridge already has is borrowed; otherwise the context owns a new one on
    // the client widget. With neither, the drawing calls do nothing.
    if (bridge && bridge->paintPainter()) {
        m_context->painter = bridge->paintPainter();
    } else if (bridge && bridge->client()) {
        m_context->ownPainter = std::make_unique<QPainter>(bridge->client());
        m_context->painter = m_context->ownPainter.get();
    }
    m_hDC = m_context.get();
}

CPaintDC::~CPaintDC()
{
    // The stand-in that FromHandle may have made points at this context: it goes with it.
    m_hDC = nullptr;
}
