#include <vector>

#include "fractal/childview.h"
#include "fractal/complex.h"
#include "platform/core/parallel_work.h"
#include "platform/ui/wait_cursor.h"

namespace {

UINT StepsToEscape(const CComplex& c, UINT maxIter)
{
    CComplex z;
    UINT k = 0;
    // Only a norm below 4 continues, so a NaN norm ends the orbit as well.
    while (k < maxIter && z.Norm() < 4.0) {
        z = (Pow(z, z) + z * z * z) + c;
        ++k;
    }
    return k;
}

}  // namespace

void CChildView::ComputeFractal()
{
    m_image.Destroy();
    const int width = m_rect.right;
    const int height = m_rect.bottom;
    if (!m_image.Create(width, height, CImage::kBitsPerPixel)) {
        return;  // no pixels to colour
    }
    ShowWaitCursorUntilIdle();
    const double dx = (m_xMax - m_xMin) / width;
    const double dy = (m_yMax - m_yMin) / height;
    const CComplex rowStep(0.0, dy);

    // The points are built by running additions, column after column and down each column,
    // and the picture depends on their last bits. So every column's top point is formed here
    // in that order, and a column is always walked down by one thread. Walking down a column
    // adds -0.0 to the real part, which leaves it as it is.
    std::vector<CComplex> columnTop(static_cast<std::size_t>(width));
    CComplex c(m_xMin, m_yMax);
    for (CComplex& top : columnTop) {
        top = c;
        c.SetImag(m_yMax);
        c += dx;
    }

    // Columns cost very different times (a point inside the set runs all m_maxIter steps), so
    // the threads take them one at a time until none is left. A column is coloured into a buffer
    // of its own and then copied into the picture in one go: neighbouring columns share cache
    // lines, and threads writing them pixel by pixel would keep taking those lines from each other.
    ParallelFor(
        width, [height] { return std::vector<COLORREF>(static_cast<std::size_t>(height)); },
        [&](int i, std::vector<COLORREF>& column) {
            CComplex point = columnTop[std::size_t(i)];
            for (COLORREF& color : column) {
                color = m_colors[StepsToEscape(point, m_maxIter) % 16];
                point -= rowStep;
            }
            const std::size_t offset = std::size_t(i) * CImage::kBytesPerPixel;
            for (int j = 0; j < height; ++j) {
                CImage::StoreColor(m_image.GetRow(j) + offset, column[std::size_t(j)]);
            }
        });
}
