/*
 * Reads picture files back for tests in two independent ways. Pixels come from Qt's image reader
 * and end up as one COLORREF each, whatever the file stored; the format and the PNG layout come
 * straight from the file's bytes, since decoding would hide how the pixels were stored.
 */
#include "platform/image/testing/picture_decoders.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

std::vector<unsigned char> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Most significant byte first, as PNG stores its numbers: 00 00 01 00 gives 256. The caller makes
// sure that four bytes follow at.
unsigned Big(const std::vector<unsigned char>& bytes, std::size_t at)
{
    return unsigned(bytes[at]) << 24 | unsigned(bytes[at + 1]) << 16 |
           unsigned(bytes[at + 2]) << 8 | bytes[at + 3];
}

DecodedPicture Decode(const std::string& path, const char* format)
{
    QImageReader reader(QString::fromStdString(path), format);
    // Qt refuses pictures beyond a quarter of a gigabyte unless told otherwise.
    reader.setAllocationLimit(0);
    QImage image;
    DecodedPicture picture;
    // On failure the size stays 0 by 0 and pixels stays empty; only error is set.
    if (!reader.read(&image)) {
        picture.error =
            "Qt's " + std::string(format) + " reader: " + reader.errorString().toStdString();
        return picture;
    }
    image.convertTo(QImage::Format_RGB888);
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels.reserve(std::size_t(picture.width) * std::size_t(picture.height));
    for (int y = 0; y < image.height(); ++y) {
        // Fetched anew for each row because QImage pads rows to four bytes: 5 pixels take 15 bytes
        // in a row of 16.
        const uchar* rgb = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x, rgb += 3) {
            picture.pixels.push_back(RGB(rgb[0], rgb[1], rgb[2]));
        }
    }
    return picture;
}

}  // namespace

DecodedPicture DecodeBmp(const std::string& path)
{
    return Decode(path, "bmp");
}

DecodedPicture DecodeJpeg(const std::string& path)
{
    return Decode(path, "jpeg");
}

DecodedPicture DecodeGif(const std::string& path)
{
    return Decode(path, "gif");
}

DecodedPicture DecodePng(const std::string& path)
{
    return Decode(path, "png");
}

std::string PictureFormatOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[8] = {};
    in.read(head, sizeof head);
    // A file that cannot be opened yields no bytes and ends here too.
    if (in.gcount() < 4) return "";
    if (std::memcmp(head, "BM", 2) == 0) return "bmp";
    if (std::memcmp(head, "\xFF\xD8\xFF", 3) == 0) return "jpeg";
    if (std::memcmp(head, "GIF87a", 6) == 0 || std::memcmp(head, "GIF89a", 6) == 0) return "gif";
    if (std::memcmp(head, "\x89PNG\r\n\x1A\n", 8) == 0) return "png";
    return "";
}

PngLayout PngLayoutOf(const std::string& path)
{
    const std::vector<unsigned char> bytes = ReadAll(path);
    PngLayout layout;
    // The signature, then chunks of a length, a type, the data and a checksum; IHDR comes first.
    if (bytes.size() < 33 || std::memcmp(bytes.data(), "\x89PNG\r\n\x1A\n", 8) != 0 ||
        std::memcmp(&bytes[12], "IHDR", 4) != 0) {
        return layout;
    }
    // The first chunk's data starts at byte 16 with four bytes each of width and height, which
    // puts the bit depth at 24 and the colour type at 25.
    layout.bitDepth = bytes[24];
    layout.colourType = bytes[25];
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const std::size_t length = Big(bytes, at);
        if (std::memcmp(&bytes[at + 4], "PLTE", 4) == 0) {
            // Three bytes an entry: a length of 768 means 256 colours.
            layout.paletteEntries = int(length / 3);
            break;
        }
        // The 12 bytes are length, type and checksum. IHDR holds 13 bytes of data, so the walk
        // goes from 8 to 33.
        at += 12 + length;
    }
    return layout;
}
