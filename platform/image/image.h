#pragma once
// CImage: a picture of 24-bit pixels held in memory. Row 0 is the top row; each pixel is three
// bytes in the order red, green, blue, and every row starts on a four-byte boundary, so that a
// row can be handed to a painter or an encoder without conversion.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/types.h"
#include "platform/ui/dc.h"

// The picture file formats that CImage writes.
enum class ImageFileType { Bmp, Jpeg, Gif, Png };

class CImage {
public:
    static constexpr int kBitsPerPixel = 24;
    static constexpr int kBytesPerPixel = 3;

    CImage() = default;
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;

    // Replaces the picture with a black one of nWidth x nHeight pixels. Only 24 bits per pixel
    // and no flags are offered. Returns FALSE, and leaves the image empty, when the size is not
    // positive, the format is not offered, or the memory for the pixels cannot be had.
    BOOL Create(int nWidth, int nHeight, int nBPP, DWORD dwFlags = 0);
    // Releases the pixels; afterwards the image is empty.
    void Destroy();

    bool IsNull() const { return m_bits.empty(); }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }

    // x counts from the left, y from the top; both must lie inside the image.
    void SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;

    // The pixel memory itself, for code that fills whole rows: row y's first byte and the
    // distance in bytes from one row to the next.
    BYTE* GetRow(int y);
    const BYTE* GetRow(int y) const;
    std::size_t GetRowStride() const { return m_rowStride; }

    // Copies the source rectangle of the picture onto the destination rectangle of a device
    // context, stretched or shrunk to fit, pixel for pixel when the sizes agree. Only the part
    // that lands within the context's clip and device is read, so painting a small window of a
    // large picture costs memory for the window only. Only SRCCOPY is offered; FALSE for an
    // empty image, another raster operation or no context to draw on. Rectangles without area
    // (or negative sizes, which would mirror) draw nothing.
    BOOL StretchBlt(HDC hDestDC, int xDest, int yDest, int nDestWidth, int nDestHeight, int xSrc,
                    int ySrc, int nSrcWidth, int nSrcHeight, DWORD dwROP = SRCCOPY) const;

    // Writes the whole picture to the file pszFileName (code page 1251). Without a file type the
    // format follows the name's extension, compared without regard to case: .bmp and .dib give
    // BMP; .jpg, .jpeg, .jpe and .jfif JPEG; .gif GIF; .png PNG. The picture goes to a temporary
    // file in the same folder first, which then replaces the named one, so a failed save leaves
    // the folder as it was. The encoders read the rows where they are and need memory for a row
    // or two only. S_OK only when the whole picture is in the file; E_FAIL for an empty image, a
    // name whose extension no format has, a picture too large for its format (BMP beyond 4 GiB,
    // JPEG beyond 65500 and GIF beyond 65535 pixels a side), or a target that is no regular
    // file nor folder (a pipe, a device); the system's error as a status (HRESULT_FROM_WIN32)
    // for a file that cannot be written: ERROR_PATH_NOT_FOUND for a folder that is not there,
    // ERROR_ACCESS_DENIED for one the user may not write or a target that is a folder,
    // ERROR_DISK_FULL, ERROR_WRITE_PROTECT for a read-only file system, and the like;
    // E_OUTOFMEMORY when a working buffer cannot be had. A picture saved enters the desktop's
    // list of recently used files, as used by the running program.
    HRESULT Save(LPCTSTR pszFileName, std::optional<ImageFileType> fileType = std::nullopt) const;

    // One pixel's three bytes to and from a colour.
    static void StoreColor(BYTE* pixel, COLORREF color)
    {
        pixel[0] = GetRValue(color);
        pixel[1] = GetGValue(color);
        pixel[2] = GetBValue(color);
    }
    static COLORREF LoadColor(const BYTE* pixel) { return RGB(pixel[0], pixel[1], pixel[2]); }

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
    std::size_t m_rowStride = 0;
    std::vector<BYTE> m_bits;
};
