#include "platform/image/image.h"

#include <cassert>
#include <cstdint>
#include <new>

namespace {

// Bytes of one row of `width` pixels, rounded up to a whole number of 32-bit words.
std::uint64_t RowStride(int width)
{
    const std::uint64_t bytes = std::uint64_t(width) * CImage::kBytesPerPixel;
    return (bytes + 3) / 4 * 4;
}

}  // namespace

BOOL CImage::Create(int nWidth, int nHeight, int nBPP, DWORD dwFlags)
{
    Destroy();
    if (nWidth <= 0 || nHeight <= 0 || nBPP != kBitsPerPixel || dwFlags != 0) {
        return FALSE;
    }
    // Neither factor exceeds 2^33, so the product cannot overflow 64 bits.
    const std::uint64_t stride = RowStride(nWidth);
    const std::uint64_t total = stride * std::uint64_t(nHeight);
    if (total > m_bits.max_size()) {
        return FALSE;
    }
    try {
        m_bits.assign(static_cast<std::size_t>(total), BYTE{0});
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_rowStride = static_cast<std::size_t>(stride);
    return TRUE;
}

void CImage::Destroy()
{
    // Swapping with an empty vector gives the memory back, which clear() would keep.
    std::vector<BYTE>().swap(m_bits);
    m_nWidth = 0;
    m_nHeight = 0;
    m_rowStride = 0;
}

void CImage::SetPixel(int x, int y, COLORREF color)
{
    assert(x >= 0 && x < m_nWidth);
    StoreColor(GetRow(y) + std::size_t(x) * kBytesPerPixel, color);
}

COLORREF CImage::GetPixel(int x, int y) const
{
    assert(x >= 0 && x < m_nWidth);
    return LoadColor(GetRow(y) + std::size_t(x) * kBytesPerPixel);
}

BYTE* CImage::GetRow(int y)
{
    assert(y >= 0 && y < m_nHeight);
    return m_bits.data() + std::size_t(y) * m_rowStride;
}

const BYTE* CImage::GetRow(int y) const
{
    assert(y >= 0 && y < m_nHeight);
    return m_bits.data() + std::size_t(y) * m_rowStride;
}
