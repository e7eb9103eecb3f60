#include "fractal/childview.h"

CChildView::CChildView()
    : m_xMin(-1.5),
      m_xMax(0.0),
      m_yMax(0.5),
      m_yMin(-0.5),
      m_colors{
          RGB(128, 0, 0),   RGB(255, 0, 0),   RGB(255, 128, 128), RGB(255, 128, 192),
          RGB(255, 0, 255), RGB(128, 0, 255), RGB(0, 0, 255),     RGB(0, 0, 128),
          RGB(0, 128, 128), RGB(0, 255, 0),   RGB(128, 255, 128), RGB(255, 255, 128),
          RGB(255, 255, 0), RGB(255, 128, 0), RGB(255, 128, 64),  RGB(128, 64, 0),
      },
      m_maxIter(256)
{
}
