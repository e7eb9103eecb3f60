#include <array>
#include <cstdint>
#include <vector>

#include "platform/image/image.h"
#include "platform/image/image_encoders.h"
#include "platform/image/picture_sink.h"

namespace {

constexpr std::uint32_t kHeaderBytes = 14 + 40;  // file header and BITMAPINFOHEADER

void PutLittle(BYTE* at, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = BYTE(value >> (8 * i));
}

}  // namespace

HRESULT EncodeBmp(const CImage& image, PictureSink& sink)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    // The picture's rows already have the BMP row length: three bytes a pixel, padded to a
    // multiple of four.
    const std::size_t stride = image.GetRowStride();
    const std::uint64_t pixelBytes = std::uint64_t(stride) * std::uint64_t(height);
    // The header gives the file's size in 32 bits; a larger picture has no BMP form.
    if (kHeaderBytes + pixelBytes > 0xFFFFFFFFu) return E_FAIL;

    std::array<BYTE, kHeaderBytes> header{};
    header[0] = 'B';
    header[1] = 'M';
    PutLittle(&header[2], std::uint32_t(kHeaderBytes + pixelBytes), 4);
    PutLittle(&header[10], kHeaderBytes, 4);
    PutLittle(&header[14], 40, 4);
    PutLittle(&header[18], std::uint32_t(width), 4);
    // A positive height: the bottom row comes first, the order every reader knows.
    PutLittle(&header[22], std::uint32_t(height), 4);
    PutLittle(&header[26], 1, 2);  // planes
    PutLittle(&header[28], CImage::kBitsPerPixel, 2);
    PutLittle(&header[34], std::uint32_t(pixelBytes), 4);  // no compression (0) before it
    sink.Write(header.data(), header.size());

    // BMP keeps a pixel's bytes as blue, green, red; the padding stays zero.
    std::vector<BYTE> row(stride, 0);
    for (int y = height - 1; y >= 0; --y) {
        const BYTE* pixel = image.GetRow(y);
        BYTE* out = row.data();
        for (int x = 0; x < width; ++x, pixel += 3, out += 3) {
            out[0] = pixel[2];
            out[1] = pixel[1];
            out[2] = pixel[0];
        }
        if (!sink.Write(row.data(), row.size())) break;
    }
    return S_OK;
}
