#pragma once
// CChildView: Fractal's view of the plane. It keeps the picture, the client rectangle it is
// computed for, the region of the plane it shows, the palette and the step limit.

#include <array>

#include "platform/core/geometry.h"
#include "platform/core/types.h"
#include "platform/image/image.h"

class CChildView {
public:
    CChildView();

    // Re-creates m_image at the size of m_rect and colours each pixel by the number of steps
    // the recurrence z <- z^z + z^3 + c takes from 0 at the pixel's point c before |z|^2
    // reaches 4, at most m_maxIter. Uses every core; the picture is the one a single thread
    // computes, bit for bit.
    void ComputeFractal();
    // Asks for a file name and writes m_image there in the format that its extension names.
    void SaveImage();

    CImage m_image;
    CRect m_rect;  // client rectangle: left and top are 0
    double m_xMin;
    double m_xMax;
    double m_yMax;
    double m_yMin;
    std::array<COLORREF, 16> m_colors;
    UINT m_maxIter;
};
