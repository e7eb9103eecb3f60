#pragma once
// The colours of a picture that has few of them, for the encoders that write palettes
// (internal to the image library).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/types.h"

class CImage;

class PicturePalette {
public:
    static constexpr std::size_t kMostColours = 256;

    // The picture's colours in the order in which they first appear, row after row from the
    // top; nothing when it has more than kMostColours.
    static std::optional<PicturePalette> Of(const CImage& image);

    // Each colour as three bytes: red, green, blue.
    const std::vector<std::array<BYTE, 3>>& Colours() const { return m_colours; }

    // The palette index of each of the width pixels of a row of the picture, one byte each.
    void IndexRow(const BYTE* row, int width, BYTE* indices) const;

private:
    PicturePalette();
    // The slot of a colour, or the empty slot where it would go.
    std::size_t SlotOf(std::uint32_t key) const;

    // An open-addressing table four times the largest palette, so probes stay short.
    static constexpr std::size_t kSlots = 4 * kMostColours;
    static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;  // no 24-bit colour has this key
    std::array<std::uint32_t, kSlots> m_keys;
    std::array<BYTE, kSlots> m_indices{};
    std::vector<std::array<BYTE, 3>> m_colours;
};
