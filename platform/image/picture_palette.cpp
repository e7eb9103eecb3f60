/*
 * Numbers the colours of a picture from 0 in the order they appear, and gives up at the 257th. Of
 * fills the hash table and the colour list together in one pass; IndexRow then looks up the pixels
 * of the same picture in that table.
 */
#include "platform/image/picture_palette.h"

#include "platform/image/image.h"

namespace {

std::uint32_t KeyOf(const BYTE* pixel)
{
    return std::uint32_t(pixel[0]) << 16 | std::uint32_t(pixel[1]) << 8 | pixel[2];
}

}  // namespace

PicturePalette::PicturePalette()
{
    m_keys.fill(kEmpty);
    m_colours.reserve(kMostColours);
}

std::size_t PicturePalette::SlotOf(std::uint32_t key) const
{
    // Fibonacci hashing: the top bits of the product spread neighbouring colours apart.
    std::size_t slot = (key * 2654435761u) >> (32 - 10);
    static_assert(kSlots == 1 << 10);
    // At most 256 of the 1024 slots are ever taken, so the search always ends at the key or at an
    // empty slot.
    while (m_keys[slot] != kEmpty && m_keys[slot] != key)
        slot = (slot + 1) % kSlots;
    return slot;
}

std::optional<PicturePalette> PicturePalette::Of(const CImage& image)
{
    PicturePalette palette;
    // Neighbouring pixels mostly share their colour, so the last one is checked first.
    std::uint32_t lastKey = kEmpty;
    for (int y = 0; y < image.GetHeight(); ++y) {
        const BYTE* pixel = image.GetRow(y);
        for (int x = 0; x < image.GetWidth(); ++x, pixel += CImage::kBytesPerPixel) {
            const std::uint32_t key = KeyOf(pixel);
            if (key == lastKey) continue;
            lastKey = key;
            const std::size_t slot = palette.SlotOf(key);
            if (palette.m_keys[slot] == key) continue;
            // Only a new colour gets here, so exactly 256 colours still pass and the index below
            // fits a BYTE.
            if (palette.m_colours.size() == kMostColours) return std::nullopt;
            palette.m_keys[slot] = key;
            palette.m_indices[slot] = BYTE(palette.m_colours.size());
            palette.m_colours.push_back({pixel[0], pixel[1], pixel[2]});
        }
    }
    return palette;
}

void PicturePalette::IndexRow(const BYTE* row, int width, BYTE* indices) const
{
    std::uint32_t lastKey = kEmpty;
    BYTE lastIndex = 0;
    for (int x = 0; x < width; ++x, row += CImage::kBytesPerPixel) {
        const std::uint32_t key = KeyOf(row);
        if (key != lastKey) {
            lastKey = key;
            // A colour that Of never saw would end at an empty slot and read as index 0.
            lastIndex = m_indices[SlotOf(key)];
        }
        indices[x] = lastIndex;
    }
}
