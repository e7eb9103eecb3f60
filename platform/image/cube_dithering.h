#pragma once
// The palette for a picture of more colours than a GIF holds (internal to the image library):
// the 216 colours of a 6 x 6 x 6 cube, each pixel taking the nearest one and handing its
// rounding error on to the pixels right of and below it (Floyd-Steinberg), so that areas keep
// their shade on average. Rows are indexed one after another from the top, and only two rows of
// errors are kept, whatever the picture's height.
#include <array>
#include <vector>

#include "platform/core/types.h"

class CubeDithering {
public:
    static constexpr int kLevels = 6;  // of each of red, green and blue
    static constexpr int kColours = kLevels * kLevels * kLevels;

    explicit CubeDithering(int width);

    // Entry r * 36 + g * 6 + b has the levels r, g and b, each a multiple of 51.
    static std::vector<std::array<BYTE, 3>> Palette();

    // The palette index of each pixel of the next row of the picture, one byte each.
    void IndexRow(const BYTE* row, BYTE* indices);

private:
    int m_width;
    // Errors in sixteenths, three channels a pixel, with a pixel more on each side.
    std::vector<int> m_thisRow;
    std::vector<int> m_nextRow;
};
