#pragma once
// CChildView: Fractal's view of the plane, the child window that fills the main frame between
// its bars. It keeps the picture, the client rectangle it is computed for, the region of the
// plane it shows, the palette and the step limit; a double-click computes the picture at the
// client size, painting shows it 1:1 at the top-left, and Save writes it to a file.

#include <array>

#include "platform/core/geometry.h"
#include "platform/core/types.h"
#include "platform/image/image.h"
#include "platform/ui/wnd.h"

class CChildView : public CWnd {
public:
    CChildView();
    ~CChildView() override;

    // Re-creates m_image at the size of m_rect and colours each pixel by the number of steps
    // the recurrence z <- z^z + z^3 + c takes from 0 at the pixel's point c before |z|^2
    // reaches 4, at most m_maxIter. Uses every core; the picture is the one a single thread
    // computes, bit for bit.
    void ComputeFractal();
    // Asks for a file name and writes m_image to it in the format its extension names.
    void SaveImage();

    const MessageMap* GetMessageMap() const override;

    CImage m_image;
    CRect m_rect;  // client rectangle: left and top are 0
    double m_xMin;
    double m_xMax;
    double m_yMax;
    double m_yMin;
    std::array<COLORREF, 16> m_colors;
    UINT m_maxIter;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
};
