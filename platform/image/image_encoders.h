#pragma once
// The encoders behind CImage::Save (internal to the image library). Each writes the whole
// picture row by row, from the picture's own memory or through a buffer of a row or two, and
// returns S_OK, E_FAIL when the picture cannot be written in its format, or E_OUTOFMEMORY when
// a working buffer cannot be had. Whether the bytes reached the file the sink tells.
#include "platform/core/types.h"

class CImage;
class PictureSink;

// 24-bit BMP, bottom row first, as the format stores it.
HRESULT EncodeBmp(const CImage& image, PictureSink& sink);
// Baseline JPEG through libjpeg with its default settings (quality 75).
HRESULT EncodeJpeg(const CImage& image, PictureSink& sink);
// PNG through libpng: with a palette at the smallest bit depth that holds the picture's colours
// when it has at most 256 of them, else 24-bit colour.
HRESULT EncodePng(const CImage& image, PictureSink& sink);
// GIF through giflib, from 8-bit indexed pixels: the picture's own colours when it has at most
// 256 of them, else those of a colour cube, dithered.
HRESULT EncodeGif(const CImage& image, PictureSink& sink);
