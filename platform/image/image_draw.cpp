// Drawing a CImage onto a device context.
#include <QImage>
#include <QPainter>

#include "platform/image/image.h"
#include "platform/ui/paint_bridge.h"

BOOL CImage::StretchBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                        int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, DWORD dwROP) const
{
    if (IsNull() || dwROP != SRCCOPY || !hDestDC || !hDestDC->painter) return FALSE;
    // The pixels are laid out as Qt's 24-bit format expects them, so the painter reads them
    // where they are.
    const QImage picture(m_bits.data(), m_nWidth, m_nHeight, static_cast<qsizetype>(m_rowStride),
                         QImage::Format_RGB888);
    QPainter& painter = *hDestDC->painter;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QRect(xDest, yDest, nDestWidth, nDestHeight), picture,
                      QRect(xSrc, ySrc, nSrcWidth, nSrcHeight));
    painter.restore();
    return TRUE;
}
