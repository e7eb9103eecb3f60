#include "platform/image/testing/picture_decoders.h"

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace {

DecodedPicture Failure(std::string error)
{
    DecodedPicture picture;
    picture.error = std::move(error);
    return picture;
}

std::vector<unsigned char> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned Little(const std::vector<unsigned char>& bytes, std::size_t at, int size)
{
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | bytes[at + std::size_t(i)];
    return value;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libjpeg reports a fatal error by calling error_exit, which must not return.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf resume;
};

void LeaveJpeg(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->resume, 1);
}

// Everything that lives across setjmp is plain data, so leaving by longjmp skips no destructor.
bool ReadJpeg(std::FILE* file, DecodedPicture& picture, std::vector<unsigned char>& rgb)
{
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = LeaveJpeg;
    if (setjmp(error.resume)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    picture.width = int(info.output_width);
    picture.height = int(info.output_height);
    rgb.resize(std::size_t(info.output_width) * info.output_height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb.data() + std::size_t(info.output_scanline) * info.output_width * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

DecodedPicture DecodeBmp(const std::string& path)
{
    const std::vector<unsigned char> bytes = ReadAll(path);
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return Failure("not a BMP file");
    const std::size_t offset = Little(bytes, 10, 4);
    const int width = int(Little(bytes, 18, 4));
    const int rawHeight = int(Little(bytes, 22, 4));
    const unsigned bitCount = Little(bytes, 28, 2);
    const unsigned compression = Little(bytes, 30, 4);
    if (Little(bytes, 14, 4) < 40 || (bitCount != 24 && bitCount != 32) ||
        (compression != 0 && !(compression == 3 && bitCount == 32))) {
        return Failure("not a BMP layout this reader knows");
    }
    // A positive height stores the bottom row first.
    const bool bottomUp = rawHeight > 0;
    const int height = bottomUp ? rawHeight : -rawHeight;
    const std::size_t bytesPerPixel = bitCount / 8;
    const std::size_t stride = (std::size_t(width) * bytesPerPixel + 3) / 4 * 4;
    if (width <= 0 || bytes.size() < offset + stride * std::size_t(height)) {
        return Failure("BMP pixels cut short");
    }
    DecodedPicture picture;
    picture.width = width;
    picture.height = height;
    for (int y = 0; y < height; ++y) {
        const std::size_t row = offset + stride * std::size_t(bottomUp ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const unsigned char* bgr = &bytes[row + std::size_t(x) * bytesPerPixel];
            picture.pixels.push_back(RGB(bgr[2], bgr[1], bgr[0]));
        }
    }
    return picture;
}

DecodedPicture DecodeJpeg(const std::string& path)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) return Failure("cannot open " + path);
    DecodedPicture picture;
    std::vector<unsigned char> rgb;
    if (!ReadJpeg(file.get(), picture, rgb)) return Failure("libjpeg cannot read " + path);
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        picture.pixels.push_back(RGB(rgb[i], rgb[i + 1], rgb[i + 2]));
    }
    return picture;
}

DecodedPicture DecodeGif(const std::string& path)
{
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    if (!gif) return Failure(std::string("giflib cannot open: ") + GifErrorString(error));
    const std::unique_ptr<GifFileType, void (*)(GifFileType*)> closer(
        gif, [](GifFileType* g) { DGifCloseFile(g, nullptr); });
    if (DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1) return Failure("giflib cannot read it");
    const SavedImage& frame = gif->SavedImages[0];
    const ColorMapObject* map =
        frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
    if (!map || frame.ImageDesc.Left != 0 || frame.ImageDesc.Top != 0 ||
        frame.ImageDesc.Width != gif->SWidth || frame.ImageDesc.Height != gif->SHeight) {
        return Failure("not one whole frame with a palette");
    }
    DecodedPicture picture;
    picture.width = gif->SWidth;
    picture.height = gif->SHeight;
    const std::size_t count = std::size_t(picture.width) * std::size_t(picture.height);
    for (std::size_t i = 0; i < count; ++i) {
        const int index = frame.RasterBits[i];
        if (index >= map->ColorCount) return Failure("pixel outside the palette");
        const GifColorType& c = map->Colors[index];
        picture.pixels.push_back(RGB(c.Red, c.Green, c.Blue));
    }
    return picture;
}

DecodedPicture DecodePng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        return Failure(std::string("libpng: ") + image.message);
    }
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return Failure(std::string("libpng: ") + image.message);
    }
    DecodedPicture picture;
    picture.width = int(image.width);
    picture.height = int(image.height);
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        picture.pixels.push_back(RGB(rgb[i], rgb[i + 1], rgb[i + 2]));
    }
    return picture;
}

std::string PictureFormatOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[8] = {};
    in.read(head, sizeof head);
    if (in.gcount() < 4) return "";
    if (std::memcmp(head, "BM", 2) == 0) return "bmp";
    if (std::memcmp(head, "\xFF\xD8\xFF", 3) == 0) return "jpeg";
    if (std::memcmp(head, "GIF87a", 6) == 0 || std::memcmp(head, "GIF89a", 6) == 0) return "gif";
    if (std::memcmp(head, "\x89PNG\r\n\x1A\n", 8) == 0) return "png";
    return "";
}
