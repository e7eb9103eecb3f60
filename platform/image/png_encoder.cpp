#include <png.h>

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "platform/image/image.h"
#include "platform/image/image_encoders.h"
#include "platform/image/picture_palette.h"
#include "platform/image/picture_sink.h"

namespace {

struct PngState {
    PictureSink* sink = nullptr;
    bool outOfMemory = false;
};

// libpng's memory comes from operator new, as the rest of the library's does; a failure is
// remembered, since libpng reports it only as an error like any other.
png_voidp Allocate(png_structp png, png_alloc_size_t size)
{
    void* memory = ::operator new(size, std::nothrow);
    if (!memory) static_cast<PngState*>(png_get_mem_ptr(png))->outOfMemory = true;
    return memory;
}

void Free(png_structp, png_voidp memory)
{
    ::operator delete(memory);
}

void WriteBytes(png_structp png, png_bytep data, std::size_t length)
{
    if (!static_cast<PngState*>(png_get_io_ptr(png))->sink->Write(data, length)) {
        png_error(png, "write failed");
    }
}

void FlushNothing(png_structp) {}

// libpng's errors must not return; warnings would go to standard error.
void LeavePng(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

// The fewest bits a pixel needs for the palette: 1, 2, 4 or 8.
int BitDepthFor(std::size_t colours)
{
    int depth = 1;
    while ((std::size_t(1) << depth) < colours)
        depth *= 2;
    return depth;
}

// Palette indices of one byte each packed at depth bits, the leftmost pixel in the highest bits.
void Pack(const BYTE* indices, int width, int depth, BYTE* packed)
{
    const int perByte = 8 / depth;
    std::fill_n(packed, (std::size_t(width) * depth + 7) / 8, BYTE{0});
    for (int x = 0; x < width; ++x) {
        packed[x / perByte] |= BYTE(indices[x] << (8 - depth * (x % perByte + 1)));
    }
}

struct PaletteRows {
    const PicturePalette* palette;
    BYTE* indices;  // one byte a pixel
    BYTE* packed;   // the row as the file holds it
};

// Everything that lives across setjmp is plain data, so leaving by longjmp skips no destructor.
HRESULT WritePng(const CImage& image, PngState& state, const PaletteRows* rows)
{
    png_structp png = png_create_write_struct_2(PNG_LIBPNG_VER_STRING, &state, LeavePng,
                                                IgnoreWarning, &state, Allocate, Free);
    if (!png) return state.outOfMemory ? E_OUTOFMEMORY : E_FAIL;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return E_OUTOFMEMORY;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return state.outOfMemory ? E_OUTOFMEMORY : E_FAIL;
    }
    png_set_write_fn(png, &state, WriteBytes, FlushNothing);
    // The format allows 2^31 - 1 pixels each way; libpng's own default limit is lower.
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    const int width = image.GetWidth();
    const std::size_t colours = rows ? rows->palette->Colours().size() : 0;
    const int depth = rows ? BitDepthFor(colours) : 8;
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(image.GetHeight()), depth,
                 rows ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (rows) {
        png_color entries[PicturePalette::kMostColours];
        for (std::size_t i = 0; i < colours; ++i) {
            const auto& colour = rows->palette->Colours()[i];
            entries[i] = {colour[0], colour[1], colour[2]};
        }
        png_set_PLTE(png, info, entries, int(colours));
    }
    png_write_info(png, info);
    for (int y = 0; y < image.GetHeight(); ++y) {
        if (rows) {
            rows->palette->IndexRow(image.GetRow(y), width, rows->indices);
            if (depth < 8) Pack(rows->indices, width, depth, rows->packed);
            png_write_row(png, depth < 8 ? rows->packed : rows->indices);
        } else {
            // 24-bit PNG rows have the picture's byte order: they are read where they are.
            png_write_row(png, image.GetRow(y));
        }
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return S_OK;
}

}  // namespace

HRESULT EncodePng(const CImage& image, PictureSink& sink)
{
    PngState state;
    state.sink = &sink;
    const std::optional<PicturePalette> palette = PicturePalette::Of(image);
    if (!palette) return WritePng(image, state, nullptr);
    const std::size_t width = std::size_t(image.GetWidth());
    std::vector<BYTE> indices(width);
    std::vector<BYTE> packed(width);
    const PaletteRows rows{&*palette, indices.data(), packed.data()};
    return WritePng(image, state, &rows);
}
