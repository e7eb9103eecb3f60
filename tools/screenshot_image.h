/*
 * ReadScreenshot loads the whole file, tries it as a PNG and otherwise hands the same bytes to
 * ReadXwd, which checks the header, finds the pixel data and takes each pixel apart with the
 * colour masks. Both routes give Format_RGB32, so a caller can read a scan line as QRgb values. A
 * file that cannot be opened or is of neither kind gives nullopt.
 */
#pragma once
// Screenshots as images: X window dumps (xwd) of true-colour windows, and PNGs.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QtEndian>
#include <optional>

namespace screenshots {
// The fields of an X window dump's header, each four bytes, most significant first.
enum XwdField {
    headerSize = 0,
    pixmapFormat = 2,
    width = 4,
    height = 5,
    byteOrder = 7,
    bitsPerPixel = 11,
    bytesPerLine = 12,
    redMask = 14,
    greenMask = 15,
    blueMask = 16,
    colourCount = 19,
    fieldCount = 25,
};

// Counts the zero bits below the mask's lowest set bit: 0x00ff0000 gives 16. A zero mask gives 0
// instead of looping for ever.
inline int ShiftOf(quint32 mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Dumps of true-colour windows at depth 24: 32 bits a pixel, as X servers write a window, or 24,
// as Xvfb writes its root window.
inline std::optional<QImage> ReadXwd(const QByteArray& bytes)
{
    if (bytes.size() < fieldCount * 4) return std::nullopt;
    const auto field = [&](int index) {
        return qFromBigEndian<quint32>(bytes.constData() + index * 4);
    };
    constexpr quint32 zPixmap = 2;
    const quint32 bits = field(bitsPerPixel);
    if (field(pixmapFormat) != zPixmap || (bits != 32 && bits != 24)) return std::nullopt;
    const qint64 pixelBytes = bits / 8;
    const qint64 w = field(width), h = field(height), stride = field(bytesPerLine);
    // The pixels follow the header and the colour map, whose entries take 12 bytes each: a header
    // of 100 bytes and 256 entries put them at 3172. Widening to 64 bits first keeps this sum from
    // wrapping.
    const qint64 start = qint64(field(headerSize)) + qint64(field(colourCount)) * 12;
    if (w <= 0 || h <= 0 || stride < w * pixelBytes || start + stride * h > bytes.size())
        return std::nullopt;
    const quint32 masks[] = {field(redMask), field(greenMask), field(blueMask)};
    const int shifts[] = {ShiftOf(masks[0]), ShiftOf(masks[1]), ShiftOf(masks[2])};
    const bool mostSignificantFirst = field(byteOrder) == 1;
    QImage image(int(w), int(h), QImage::Format_RGB32);
    for (qint64 y = 0; y < h; ++y) {
        const char* row = bytes.constData() + start + y * stride;
        for (qint64 x = 0; x < w; ++x) {
            quint32 pixel = 0;
            for (qint64 b = 0; b < pixelBytes; ++b) {
                const auto byte = quint32(static_cast<unsigned char>(row[x * pixelBytes + b]));
                // The bytes 11 22 33 become 0x112233 when the most significant comes first,
                // otherwise 0x332211.
                pixel |= byte << (8 * (mostSignificantFirst ? pixelBytes - 1 - b : b));
            }
            int rgb[3];
            for (int c = 0; c < 3; ++c)
                rgb[c] = int((pixel & masks[c]) >> shifts[c]);
            image.setPixel(int(x), int(y), qRgb(rgb[0], rgb[1], rgb[2]));
        }
    }
    return image;
}

inline std::optional<QImage> ReadScreenshot(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    QImage image;
    if (image.loadFromData(bytes, "PNG")) return image.convertToFormat(QImage::Format_RGB32);
    return ReadXwd(bytes);
}
}  // namespace screenshots
