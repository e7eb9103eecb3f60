#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "platform/image/cube_dithering.h"
#include "platform/image/image.h"
#include "platform/image/image_encoders.h"
#include "platform/image/picture_palette.h"
#include "platform/image/picture_sink.h"

namespace {

// A GIF's width and height are 16-bit fields.
constexpr int kMostGifPixels = 0xFFFF;

int WriteToSink(GifFileType* gif, const GifByteType* bytes, int length)
{
    // giflib takes a short count for a failed write and stops.
    return static_cast<PictureSink*>(gif->UserData)->Write(bytes, std::size_t(length)) ? length : 0;
}

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The rows of palette indices, in the picture's own colours when it has at most 256 of them,
// else dithered to the colours of a cube.
class IndexedRows {
public:
    explicit IndexedRows(const CImage& image)
        : m_image(image), m_palette(PicturePalette::Of(image)), m_row(std::size_t(image.GetWidth()))
    {
        const auto colours = m_palette ? m_palette->Colours() : CubeDithering::Palette();
        for (const auto& colour : colours)
            m_colours.push_back({colour[0], colour[1], colour[2]});
        if (!m_palette) m_dithering.emplace(image.GetWidth());
    }

    const std::vector<GifColorType>& Colours() const { return m_colours; }

    // Row after row from the top: the dithering carries its errors down.
    GifPixelType* Row(int y)
    {
        if (m_palette) {
            m_palette->IndexRow(m_image.GetRow(y), m_image.GetWidth(), m_row.data());
        } else {
            m_dithering->IndexRow(m_image.GetRow(y), m_row.data());
        }
        return m_row.data();
    }

private:
    const CImage& m_image;
    std::optional<PicturePalette> m_palette;
    std::optional<CubeDithering> m_dithering;
    std::vector<GifPixelType> m_row;
    std::vector<GifColorType> m_colours;
};

}  // namespace

HRESULT EncodeGif(const CImage& image, PictureSink& sink)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (width > kMostGifPixels || height > kMostGifPixels) return E_FAIL;

    IndexedRows rows(image);

    // A GIF palette has a power of two entries, at least two; the rest stay black.
    const int bits = GifBitSize(int(rows.Colours().size()));
    const std::unique_ptr<ColorMapObject, MapFreer> map(GifMakeMapObject(1 << bits, nullptr));
    if (!map) return E_OUTOFMEMORY;
    std::copy(rows.Colours().begin(), rows.Colours().end(), map->Colors);

    int error = 0;
    std::unique_ptr<GifFileType, GifCloser> gif(EGifOpen(&sink, WriteToSink, &error));
    if (!gif) return error == E_GIF_ERR_NOT_ENOUGH_MEM ? E_OUTOFMEMORY : E_FAIL;
    if (EGifPutScreenDesc(gif.get(), width, height, bits, 0, map.get()) == GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, width, height, false, nullptr) == GIF_ERROR) {
        return E_FAIL;
    }
    for (int y = 0; y < height; ++y) {
        if (EGifPutLine(gif.get(), rows.Row(y), width) == GIF_ERROR) return E_FAIL;
    }
    // Closing writes the trailer, which can fail as any other write.
    return EGifCloseFile(gif.release(), &error) == GIF_OK ? S_OK : E_FAIL;
}
