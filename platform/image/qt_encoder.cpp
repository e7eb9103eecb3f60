#include <QImage>
#include <QImageWriter>

#include "platform/image/image.h"
#include "platform/image/image_encoders.h"

HRESULT EncodeWithQtWriter(const CImage& image, QIODevice& device, const char* format)
{
    // The pixel memory already has the layout of Qt's 24-bit format, so it is read in place.
    const QImage pixels(image.GetRow(0), image.GetWidth(), image.GetHeight(),
                        static_cast<qsizetype>(image.GetRowStride()), QImage::Format_RGB888);
    QImageWriter writer(&device, format);
    return writer.write(pixels) ? S_OK : E_FAIL;
}
