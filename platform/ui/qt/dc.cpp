/*
 * Draws text, icons and filled rectangles and measures text, through the DeviceContext that an HDC
 * points to. Drawing needs a painter in that context; measuring and reading colours also work
 * without a context, on default values. CPaintDC makes the context for a window's paint, with the
 * client's font and colours, and either borrows the painter that the window bridge holds or opens
 * its own on the client widget. TextOut first records the text, when the context has a record, and
 * then paints the part that can be seen.
 */
#include "platform/ui/dc.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/qt/drawn_content.h"
#include "platform/ui/qt/line_layout.h"
#include "platform/ui/qt/paint_bridge.h"
#include "platform/ui/qt/window_bridge.h"

namespace {
// The part of the painter's logical plane that can still change pixels: the area being
// painted (a paint event's region, the device when there is none) and the painter's own clip.
QRectF PaintableArea(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    QRectF area;
    const QRegion system = painter.paintEngine() ? painter.paintEngine()->systemClip() : QRegion();
    if (!system.isEmpty()) {
        // The system clip is in the pixels of the platform's device, so it takes deviceTransform,
        // which also covers a redirected widget's offset, to bring it back to logical coordinates.
        area = painter.deviceTransform().inverted().mapRect(QRectF(system.boundingRect()));
    } else {
        area = painter.combinedTransform().inverted().mapRect(
            QRectF(0, 0, device->width(), device->height()));
    }
    if (painter.hasClipping()) area &= painter.clipBoundingRect();
    return area;
}

const QPaintDevice* DeviceOf(const DeviceContext* context)
{
    return context && context->painter ? context->painter->device() : nullptr;
}

// Font metrics depend on the device: a font sized in points takes more pixels on a device of
// higher resolution. Without a device Qt's default resolution applies.
QFontMetrics MetricsOf(const DeviceContext& context)
{
    const QPaintDevice* device = DeviceOf(&context);
    return device ? QFontMetrics(context.font, device) : QFontMetrics(context.font);
}
}  // namespace

CDC::~CDC() = default;

CDC* CDC::FromHandle(HDC hDC)
{
    if (!hDC) return nullptr;
    // The CDC is made once and kept in the context, so repeated calls give the same object. The
    // context owns it: callers must not delete it or use it after the context is gone.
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
    m_hDC->painter->drawPixmap(QRect(x, y, edge, edge), qt_bridge::IconPicture(hIcon, edge));
    return TRUE;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    if (m_hDC && m_hDC->painter)
        m_hDC->painter->fillRect(QRect(x, y, cx, cy), qt_bridge::QColorOf(color));
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    // A count of 0 or less means an empty text, for which a null string will do; a null string
    // with a positive count is refused.
    if (!m_hDC || !m_hDC->painter || (nCount > 0 && !lpszString)) return FALSE;
    const std::string_view text =
        nCount > 0 ? std::string_view(lpszString, static_cast<std::size_t>(nCount)) : "";
    const QFontMetrics metrics = MetricsOf(*m_hDC);
    // All of it is recorded, also what falls outside the area being painted.
    if (m_hDC->drawn) m_hDC->drawn->AddText(QPoint(x, y), text, m_hDC->font, metrics.height());
    // The text was handed to the record above, so returning early here and below skips only the
    // painting.
    if (text.empty()) return TRUE;
    QPainter& painter = *m_hDC->painter;
    // Glyphs may reach a little beyond their cells: a slant, a wide side bearing.
    const qreal margin = metrics.height();
    const QRectF area = PaintableArea(painter).adjusted(-margin, -margin, margin, margin);
    // With a line height of 20 and paintable rows 100 to 130, the widened area runs from 80 to
    // 150: a text at y 50 ends at 70 and is skipped. That still counts as success.
    if (area.isEmpty() || y + metrics.height() < area.top() || y > area.bottom()) return TRUE;

    LineLayouts& layouts = SharedLineLayouts();
    if (m_hDC->bkMode == OPAQUE) {
        // The background has to be filled before the glyphs are drawn, or it would cover them. The
        // width matters only up to the right edge of the area, hence the distance from x to it.
        const qreal width = layouts.Width(m_hDC->font, painter.device(), text, area.right() - x);
        const QRectF cells = QRectF(x, y, width, metrics.height()) & area;
        if (!cells.isEmpty()) painter.fillRect(cells, qt_bridge::QColorOf(m_hDC->bkColor));
    }
    painter.setPen(qt_bridge::QColorOf(m_hDC->textColor));
    // y is the top of the text's cell, but the layout draws from the baseline: with y 10 and an
    // ascent of 15 it is given 25.
    layouts.Draw(painter, m_hDC->font, QPointF(x, y + metrics.ascent()), text, area.left(),
                 area.right());
    return TRUE;
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    const DeviceContext fallback;
    const DeviceContext& context = m_hDC ? *m_hDC : fallback;
    const int height = MetricsOf(context).height();
    // An empty text has no width but keeps the height of a line, so callers can still place lines
    // by it.
    if (nCount <= 0 || !lpszString) return CSize(0, height);
    const qreal width =
        SharedLineLayouts().Width(context.font, DeviceOf(&context),
                                  std::string_view(lpszString, static_cast<std::size_t>(nCount)));
    // Only the total is rounded, to the nearest pixel, so fractions of single glyphs do not add up
    // to an error: 40.4 gives 40, 40.5 gives 41.
    return CSize(static_cast<int>(std::lround(width)), height);
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    if (!lpMetrics) return FALSE;
    const DeviceContext fallback;
    const DeviceContext& context = m_hDC ? *m_hDC : fallback;
    const QFontMetrics metrics = MetricsOf(context);
    const QPaintDevice* device = DeviceOf(&context);
    const int dpiX = device ? device->logicalDpiX() : QFontMetrics(context.font).fontDpi();
    const int dpiY = device ? device->logicalDpiY() : dpiX;
    const QFont& font = context.font;
    // The em square in the context's pixels, from the size the font was asked for.
    const qreal em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpiY / 72.0;
    TEXTMETRIC& tm = *lpMetrics;
    tm.tmAscent = metrics.ascent();
    tm.tmDescent = metrics.descent();
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    // A 12 point font at 96 dpi has an em of 16 pixels; with a height of 19 that leaves 3. A font
    // lower than its em gets 0, not a negative value.
    tm.tmInternalLeading = std::max(0, tm.tmHeight - static_cast<LONG>(std::lround(em)));
    tm.tmExternalLeading = std::max(0, metrics.leading());
    tm.tmAveCharWidth = metrics.averageCharWidth();
    tm.tmMaxCharWidth = metrics.maxWidth();
    tm.tmWeight = font.weight();
    tm.tmOverhang = 0;
    tm.tmDigitizedAspectX = dpiX;
    tm.tmDigitizedAspectY = dpiY;
    tm.tmItalic = font.italic() ? 1 : 0;
    tm.tmUnderlined = font.underline() ? 1 : 0;
    tm.tmStruckOut = font.strikeOut() ? 1 : 0;
    return TRUE;
}

COLORREF CDC::GetTextColor() const
{
    return m_hDC ? m_hDC->textColor : RGB(0, 0, 0);
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    if (!m_hDC) return 0;
    // The previous colour is returned so that the caller can put it back afterwards; without a
    // context nothing is set.
    return std::exchange(m_hDC->textColor, crColor);
}

COLORREF CDC::GetBkColor() const
{
    return m_hDC ? m_hDC->bkColor : RGB(255, 255, 255);
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    if (!m_hDC) return 0;
    return std::exchange(m_hDC->bkColor, crColor);
}

int CDC::GetBkMode() const
{
    return m_hDC ? m_hDC->bkMode : OPAQUE;
}

int CDC::SetBkMode(int nBkMode)
{
    // An unknown mode leaves the current one in place. The 0 returned is neither OPAQUE nor
    // TRANSPARENT, so it can be told from a previous mode.
    if (!m_hDC || (nBkMode != OPAQUE && nBkMode != TRANSPARENT)) return 0;
    return std::exchange(m_hDC->bkMode, nBkMode);
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    // The context is made even for a null window, so m_hDC is never null here; what may be missing
    // is the painter, which the drawing calls check for.
    m_context = std::make_unique<DeviceContext>();
    WindowBridge* bridge = pWnd ? pWnd->m_hWnd : nullptr;
    if (QWidget* client = bridge ? bridge->client() : nullptr) {
        // The window's own font and the colours of text on the window colour.
        m_context->font = client->font();
        m_context->textColor = qt_bridge::ColorOf(client->palette().color(QPalette::Text));
        m_context->bkColor = qt_bridge::ColorOf(client->palette().color(QPalette::Base));
    }
    // A paint for the screen is recorded; one into another painter is not what the screen shows.
    if (bridge && !bridge->paintPainter()) m_context->drawn = &bridge->drawn();
    if (bridge && bridge->paintPainter()) {
        // This painter belongs to whoever gave it to the bridge: it is not put into ownPainter, so
        // it outlives this object.
        m_context->painter = bridge->paintPainter();
    } else if (bridge && bridge->client()) {
        // QPainter can open on a widget only during that widget's paint event, so this object has
        // to be made inside one.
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
