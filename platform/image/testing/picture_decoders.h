#pragma once
// Decoders for tests that check picture files: each reads a file with Qt's reader of the
// format, never with the library that wrote it, so that a file that only its writer
// understands does not pass. The format is named, so a file of another format fails.
#include <string>
#include <vector>

#include "platform/core/types.h"

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<COLORREF> pixels;  // row after row, the top row first
    std::string error;             // empty when the file was read

    COLORREF At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + x]; }
};

// The paths are UTF-8, as the file system takes them.
DecodedPicture DecodeBmp(const std::string& path);
DecodedPicture DecodeJpeg(const std::string& path);
DecodedPicture DecodeGif(const std::string& path);
DecodedPicture DecodePng(const std::string& path);

// "bmp", "jpeg", "gif" or "png" by the file's first bytes; "" for anything else or no file.
std::string PictureFormatOf(const std::string& path);

// How a PNG file stores its pixels, from its header: the colour type (2 colour, 3 palette) and
// the bits of one sample or palette index; both -1 when the file is no PNG.
struct PngLayout {
    int colourType = -1;
    int bitDepth = -1;
    int paletteEntries = -1;  // -1 without a palette
};
PngLayout PngLayoutOf(const std::string& path);
