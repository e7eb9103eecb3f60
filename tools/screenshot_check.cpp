// Tells what a screenshot shows, for the pass on real display servers: the box of the pixels
// that differ from the desktop's background and how many colours are in it.
//   screenshot_check FILE [BACKGROUND]
// FILE is an X window dump (xwd) or a PNG (Weston's screenshooter); BACKGROUND is a colour as
// #rrggbb, without it the box is the whole picture. Prints "X Y WIDTH HEIGHT COLOURS", or nothing
// when no pixel differs.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>

namespace {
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

int ShiftOf(quint32 mask)
{
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Dumps of true-colour windows at 32 bits a pixel, which is what X servers at depth 24 write.
std::optional<QImage> ReadXwd(const QByteArray& bytes)
{
    if (bytes.size() < fieldCount * 4) return std::nullopt;
    const auto field = [&](int index) {
        return qFromBigEndian<quint32>(bytes.constData() + index * 4);
    };
    constexpr quint32 zPixmap = 2;
    if (field(pixmapFormat) != zPixmap || field(bitsPerPixel) != 32) return std::nullopt;
    const qint64 w = field(width), h = field(height), stride = field(bytesPerLine);
    const qint64 start = qint64(field(headerSize)) + qint64(field(colourCount)) * 12;
    if (w <= 0 || h <= 0 || stride < w * 4 || start + stride * h > bytes.size())
        return std::nullopt;
    const quint32 masks[] = {field(redMask), field(greenMask), field(blueMask)};
    const int shifts[] = {ShiftOf(masks[0]), ShiftOf(masks[1]), ShiftOf(masks[2])};
    const bool mostSignificantFirst = field(byteOrder) == 1;
    QImage image(int(w), int(h), QImage::Format_RGB32);
    for (qint64 y = 0; y < h; ++y) {
        const char* row = bytes.constData() + start + y * stride;
        for (qint64 x = 0; x < w; ++x) {
            const quint32 pixel = mostSignificantFirst ? qFromBigEndian<quint32>(row + x * 4)
                                                       : qFromLittleEndian<quint32>(row + x * 4);
            int rgb[3];
            for (int c = 0; c < 3; ++c)
                rgb[c] = int((pixel & masks[c]) >> shifts[c]);
            image.setPixel(int(x), int(y), qRgb(rgb[0], rgb[1], rgb[2]));
        }
    }
    return image;
}

std::optional<QImage> ReadScreenshot(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    QImage image;
    if (image.loadFromData(bytes, "PNG")) return image.convertToFormat(QImage::Format_RGB32);
    return ReadXwd(bytes);
}
}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FILE [#rrggbb]\n", argv[0]);
        return 2;
    }
    const std::optional<QImage> image = ReadScreenshot(argv[1]);
    if (!image) {
        std::fprintf(stderr, "%s: %s is neither a PNG nor a 32-bit X window dump\n", argv[0],
                     argv[1]);
        return 2;
    }
    std::optional<QRgb> background;
    if (argc == 3) {
        const QColor colour = QColor::fromString(QLatin1String(argv[2]));
        if (!colour.isValid()) {
            std::fprintf(stderr, "%s: %s is not a colour\n", argv[0], argv[2]);
            return 2;
        }
        background = colour.rgb() | 0xff000000u;
    }
    int left = image->width(), top = image->height(), right = -1, bottom = -1;
    for (int y = 0; y < image->height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image->constScanLine(y));
        for (int x = 0; x < image->width(); ++x) {
            if (background && (row[x] | 0xff000000u) == *background) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    const QRect box(QPoint(left, top), QPoint(right, bottom));
    if (box.isEmpty()) return 0;
    std::set<QRgb> colours;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image->constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x)
            colours.insert(row[x] | 0xff000000u);
    }
    std::printf("%d %d %d %d %zu\n", box.x(), box.y(), box.width(), box.height(), colours.size());
    return 0;
}
