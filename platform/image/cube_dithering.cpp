/*
 * Turns rows of RGB pixels into indices of a fixed colour cube. Palette and IndexRow have to
 * number the colours alike, red varying slowest and blue fastest. IndexRow keeps its rounding
 * errors in the two row buffers between calls, so an object serves one picture, its rows passed in
 * order.
 */
#include "platform/image/cube_dithering.h"

#include <algorithm>

namespace {

constexpr int kStep = 255 / (CubeDithering::kLevels - 1);  // 51

// A sum of sixteenths rounded to a whole, halves away from zero.
int Sixteenths(int error)
{
    // Division truncates towards zero, so a negative sum is negated first: -24 gives -2, as 24
    // gives 2.
    return error >= 0 ? (error + 8) / 16 : -((-error + 8) / 16);
}

}  // namespace

CubeDithering::CubeDithering(int width)
    : m_width(width),
      m_thisRow(std::size_t(width + 2) * 3, 0),
      m_nextRow(std::size_t(width + 2) * 3, 0)
{
}

std::vector<std::array<BYTE, 3>> CubeDithering::Palette()
{
    std::vector<std::array<BYTE, 3>> palette;
    for (int r = 0; r < kLevels; ++r) {
        for (int g = 0; g < kLevels; ++g) {
            for (int b = 0; b < kLevels; ++b) {
                palette.push_back({BYTE(r * kStep), BYTE(g * kStep), BYTE(b * kStep)});
            }
        }
    }
    return palette;
}

void CubeDithering::IndexRow(const BYTE* row, BYTE* indices)
{
    constexpr int kWeightOf[3] = {kLevels * kLevels, kLevels, 1};
    for (int x = 0; x < m_width; ++x, row += 3) {
        int index = 0;
        for (int c = 0; c < 3; ++c) {
            // The shift by one pixel keeps at - 3 and at + 3 inside the buffers at both ends of
            // the row.
            const std::size_t at = std::size_t(x + 1) * 3 + std::size_t(c);
            const int value = std::clamp(row[c] + Sixteenths(m_thisRow[at]), 0, 255);
            // Nearest level: 76 gives 101 / 51 = 1, 77 gives 102 / 51 = 2 with error -25; 255
            // gives 5, the last level.
            const int level = (value + kStep / 2) / kStep;
            index += level * kWeightOf[c];
            const int error = value - level * kStep;
            // The weights 7, 3, 5 and 1 add up to 16, the whole error.
            m_thisRow[at + 3] += error * 7;
            m_nextRow[at - 3] += error * 3;
            m_nextRow[at] += error * 5;
            m_nextRow[at + 3] += error;
        }
        indices[x] = BYTE(index);
    }
    // The cleared buffer matters, as the next call adds to it.
    m_thisRow.swap(m_nextRow);
    std::fill(m_nextRow.begin(), m_nextRow.end(), 0);
}
