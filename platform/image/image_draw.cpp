// Drawing a CImage onto a device context.
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>

#include "platform/image/image.h"
#include "platform/ui/qt/drawn_content.h"
#include "platform/ui/qt/paint_bridge.h"

namespace {

// What the painter can change, in its own coordinates: its clip within the area being painted
// and within the device. Painting outside it is thrown away.
QRectF ReachOf(const QPainter& painter)
{
    const QTransform toLogical = painter.deviceTransform().inverted();
    const QRegion painted = painter.paintEngine() ? painter.paintEngine()->systemClip() : QRegion();
    QRectF reach =
        painted.isEmpty()
            ? toLogical.mapRect(QRectF(0, 0, painter.device()->width(), painter.device()->height()))
            : toLogical.mapRect(QRectF(painted.boundingRect()));
    if (painter.hasClipping()) reach &= painter.clipBoundingRect();
    return reach;
}

}  // namespace

BOOL CImage::StretchBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight,
                        int xSrc, int ySrc, int nSrcWidth, int nSrcHeight, DWORD dwROP) const
{
    if (IsNull() || dwROP != SRCCOPY || !hDestDC || !hDestDC->painter) return FALSE;
    // Rectangles without area draw nothing; mirroring by negative sizes is not offered.
    if (nDestWidth <= 0 || nDestHeight <= 0 || nSrcWidth <= 0 || nSrcHeight <= 0) return TRUE;
    QPainter& painter = *hDestDC->painter;
    const QRect dest(xDest, yDest, nDestWidth, nDestHeight);
    if (hDestDC->drawn) hDestDC->drawn->AddPicture(dest);
    const QRect source =
        QRect(xSrc, ySrc, nSrcWidth, nSrcHeight) & QRect(0, 0, m_nWidth, m_nHeight);
    const QRectF reached = ReachOf(painter) & QRectF(dest);
    if (source.isEmpty() || reached.isEmpty()) return TRUE;

    // Qt may convert the whole of an image it is handed to the device's format first, so it is
    // handed only the source pixels that land in the reach, with a pixel more on each side for
    // what a stretch rounds. The source rectangle is the one asked for, even where it leaves the
    // picture: the scale stays that of the two rectangles.
    const double scaleX = double(nSrcWidth) / nDestWidth;
    const double scaleY = double(nSrcHeight) / nDestHeight;
    const QRectF wanted(xSrc + (reached.left() - xDest) * scaleX,
                        ySrc + (reached.top() - yDest) * scaleY, reached.width() * scaleX,
                        reached.height() * scaleY);
    const QRect part =
        QRect(QPoint(int(std::floor(wanted.left())) - 1, int(std::floor(wanted.top())) - 1),
              QPoint(int(std::ceil(wanted.right())), int(std::ceil(wanted.bottom())))) &
        source;
    if (part.isEmpty()) return TRUE;
    // The pixels are laid out as Qt's 24-bit format expects them, so the painter reads them
    // where they are.
    const QImage picture(m_bits.data() + std::size_t(part.top()) * m_rowStride +
                             std::size_t(part.left()) * kBytesPerPixel,
                         part.width(), part.height(), static_cast<qsizetype>(m_rowStride),
                         QImage::Format_RGB888);
    // The part goes where the whole source rectangle would have put it.
    const QRectF target(xDest + (part.left() - xSrc) / scaleX, yDest + (part.top() - ySrc) / scaleY,
                        part.width() / scaleX, part.height() / scaleY);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(target, picture);
    painter.restore();
    return TRUE;
}
