#pragma once
// The fractal computed the plain way: one thread, column after column, each pixel set on its
// own, the point built up by running additions. It is the yardstick: the benchmarks time the
// program's computation against it, and the tests check that both give the same picture.

#include "fractal/childview.h"
#include "fractal/complex.h"

inline void ComputeFractalPlainLoop(CChildView& view)
{
    view.m_image.Destroy();
    const int width = view.m_rect.right;
    const int height = view.m_rect.bottom;
    view.m_image.Create(width, height, 24, 0);
    const double dx = (view.m_xMax - view.m_xMin) / width;
    const double dy = (view.m_yMax - view.m_yMin) / height;
    CComplex c(view.m_xMin, view.m_yMax);
    for (int i = 0; i < width; ++i) {
        for (int j = 0; j < height; ++j) {
            CComplex z;
            UINT k = 0;
            while (k < view.m_maxIter && z.Norm() < 4.0) {
                z = (Pow(z, z) + z * z * z) + c;
                ++k;
            }
            view.m_image.SetPixel(i, j, view.m_colors[k % 16]);
            c -= CComplex(0.0, dy);
        }
        c.SetImag(view.m_yMax);
        c += dx;
    }
}
