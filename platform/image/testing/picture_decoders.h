#pragma once
// Decoders for tests that check picture files: each reads a file with a library other than the
// one that wrote it (libpng, libjpeg, giflib's reader, and a reader of its own for the simple
// layout of BMP), so that a file that only its writer understands does not pass.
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
