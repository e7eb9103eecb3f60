#include <gif_lib.h>

#include <QImage>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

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
    return static_cast<PictureSink*>(gif->UserData)->Write(bytes, std::size_t(length)) ? length
                                                                                      : 0;
}

struct GifCloser {
    void operator()(GifFileType* gif) const { EGifCloseFile(gif, nullptr); }
};
struct MapFreer {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// The rows of palette indices, from the picture's own colours or from Qt's reduction of a
// picture that has more than 256 of them.
class IndexedRows {
public:
    explicit IndexedRows(const CImage& image)
        : m_image(image), m_palette(PicturePalette::Of(image))
    {
        if (m_palette) {
            m_row.resize(std::size_t(image.GetWidth()));
            for (const auto& colour : m_palette->Colours()) {
                m_colours.push_back({colour[0], colour[1], colour[2]});
            }
            return;
        }
        const QImage pixels(image.GetRow(0), image.GetWidth(), image.GetHeight(),
                            static_cast<qsizetype>(image.GetRowStride()), QImage::Format_RGB888);
        m_reduced = pixels.convertToFormat(QImage::Format_Indexed8);
        for (const QRgb colour : m_reduced.colorTable()) {
            m_colours.push_back(
                {GifByteType(qRed(colour)), GifByteType(qGreen(colour)), GifByteType(qBlue(colour))});
        }
    }

    // False when Qt could not get the memory for its reduction.
    bool Ready() const { return m_palette || !m_reduced.isNull(); }
    const std::vector<GifColorType>& Colours() const { return m_colours; }

    GifPixelType* Row(int y)
    {
        // giflib masks the indices of the row it is given in place, so each row is writable.
        if (!m_palette) return m_reduced.scanLine(y);
        m_palette->IndexRow(m_image.GetRow(y), m_image.GetWidth(), m_row.data());
        return m_row.data();
    }

private:
    const CImage& m_image;
    std::optional<PicturePalette> m_palette;
    std::vector<GifPixelType> m_row;
    QImage m_reduced;
    std::vector<GifColorType> m_colours;
};

}  // namespace

HRESULT EncodeGif(const CImage& image, PictureSink& sink)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    if (width > kMostGifPixels || height > kMostGifPixels) return E_FAIL;

    IndexedRows rows(image);
    if (!rows.Ready()) return E_OUTOFMEMORY;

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
