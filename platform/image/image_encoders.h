#pragma once
// The encoders behind CImage::Save (internal to the image library). Each writes the whole
// picture to a device opened for writing and returns S_OK, E_FAIL when the picture cannot be
// written, or E_OUTOFMEMORY when a working buffer cannot be had.
#include "platform/core/types.h"

class CImage;
class QIODevice;

// Through Qt's image writer of the format ("bmp", "jpg", "png"), with its default settings.
HRESULT EncodeWithQtWriter(const CImage& image, QIODevice& device, const char* format);

// GIF through giflib, from 8-bit indexed pixels: the picture's own colours when it has at most
// 256 of them, else a palette found by Qt's colour reduction.
HRESULT EncodeGif(const CImage& image, QIODevice& device);
