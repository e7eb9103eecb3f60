#include <gif_lib.h>

#include <QIODevice>
#include <QImage>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/image/image.h"
#include "platform/image/image_encoders.h"

namespace {

// A GIF's width and height are 16-bit fields.
constexpr int kMostGifPixels = 0xFFFF;
constexpr std::size_t kMostColours = 256;

struct IndexedPicture {
    std::vector<GifColorType> palette;
    std::vector<GifPixelType> pixels;  // one byte per pixel, rows without padding
};

// The picture's own colours, in the order they first appear; false when it has more than 256.
bool IndexExactly(const CImage& image, IndexedPicture& picture)
{
    const int width = image.GetWidth();
    picture.pixels.resize(std::size_t(width) * std::size_t(image.GetHeight()));
    std::unordered_map<std::uint32_t, GifPixelType> indexOf;
    // Neighbouring pixels mostly share their colour, so the last one is tried first.
    std::uint32_t lastKey = 0;
    GifPixelType lastIndex = 0;
    bool haveLast = false;
    GifPixelType* out = picture.pixels.data();
    for (int y = 0; y < image.GetHeight(); ++y) {
        const BYTE* pixel = image.GetRow(y);
        for (int x = 0; x < width; ++x, pixel += CImage::kBytesPerPixel) {
            const std::uint32_t key = std::uint32_t(pixel[0]) << 16 | pixel[1] << 8 | pixel[2];
            if (!haveLast || key != lastKey) {
                auto [entry, added] = indexOf.try_emplace(key, GifPixelType(indexOf.size()));
                if (added) {
                    if (picture.palette.size() == kMostColours) return false;
                    picture.palette.push_back({pixel[0], pixel[1], pixel[2]});
                }
                lastKey = key;
                lastIndex = entry->second;
                haveLast = true;
            }
            *out++ = lastIndex;
        }
    }
    return true;
}

// Qt's colour reduction to at most 256 colours; false when Qt cannot get the memory for it.
bool IndexByReduction(const CImage& image, IndexedPicture& picture)
{
    const QImage pixels(image.GetRow(0), image.GetWidth(), image.GetHeight(),
                        static_cast<qsizetype>(image.GetRowStride()), QImage::Format_RGB888);
    const QImage reduced = pixels.convertToFormat(QImage::Format_Indexed8);
    if (reduced.isNull()) return false;
    picture.palette.clear();
    for (const QRgb colour : reduced.colorTable()) {
        picture.palette.push_back(
            {GifByteType(qRed(colour)), GifByteType(qGreen(colour)), GifByteType(qBlue(colour))});
    }
    const std::size_t width = std::size_t(image.GetWidth());
    picture.pixels.resize(width * std::size_t(image.GetHeight()));
    for (int y = 0; y < reduced.height(); ++y) {
        const uchar* row = reduced.constScanLine(y);
        std::copy(row, row + width, picture.pixels.begin() + std::ptrdiff_t(width * y));
    }
    return true;
}

int WriteToDevice(GifFileType* gif, const GifByteType* bytes, int length)
{
    auto* device = static_cast<QIODevice*>(gif->UserData);
    return static_cast<int>(device->write(reinterpret_cast<const char*>(bytes), length));
}

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

}  // namespace

HRESULT EncodeGif(const CImage& image, QIODevice& device)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (width > kMostGifPixels || height > kMostGifPixels) return E_FAIL;

    IndexedPicture picture;
    if (!IndexExactly(image, picture) && !IndexByReduction(image, picture)) return E_OUTOFMEMORY;

    // A GIF palette has a power of two entries, at least two; the rest stay black.
    const int bits = GifBitSize(int(picture.palette.size()));
    const std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(1 << bits, nullptr));
    if (!map) return E_OUTOFMEMORY;
    std::copy(picture.palette.begin(), picture.palette.end(), map->Colors);

    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&device, WriteToDevice, &error));
    if (!gif) return error == E_GIF_ERR_NOT_ENOUGH_MEM ? E_OUTOFMEMORY : E_FAIL;
    if (EGifPutScreenDesc(gif.get(), width, height, bits, 0, map.get()) == GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) == GIF_ERROR) {
        return E_FAIL;
    }
    for (int y = 0; y < height; ++y) {
        GifPixelType* row = picture.pixels.data() + std::size_t(width) * std::size_t(y);
        if (EGifPutLine(gif.get(), row, width) == GIF_ERROR) return E_FAIL;
    }
    // Closing writes the trailer, which can fail as any other write.
    return EGifCloseFile(gif.release(), &error) == GIF_OK ? S_OK : E_FAIL;
}
