/*
 * Computes a picture on a double-click, keeps it in m_image and paints it from there. Resizing
 * just records the client rectangle, which the next double-click uses as the picture's size. Until
 * then the old picture is painted unscaled.
 */
#include "fractal/childview.h"

#include "platform/ui/command_ids.h"
#include "platform/ui/dc.h"
#include "platform/ui/window_classes.h"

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

CChildView::~CChildView()
{
    // Releases the picture, if there is one, before the members go.
    m_image.Destroy();
}

const MessageMap* CChildView::GetMessageMap() const
{
    static const MessageMap map{
        CWnd::GetMessageMap(),
        {
            msg::On<WM_PAINT>(&CChildView::OnPaint),
            msg::On<WM_SIZE>(&CChildView::OnSize),
            msg::On<WM_LBUTTONDBLCLK>(&CChildView::OnLButtonDblClk),
            msg::Command(ID_FILE_SAVE, &CChildView::SaveImage),
        },
    };
    return &map;
}

BOOL CChildView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CWnd::PreCreateWindow(cs)) return FALSE;

    // The sunken edge takes the place of the plain border.
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~WS_BORDER;
    // Without CS_DBLCLKS Windows sends no WM_LBUTTONDBLCLK, and the picture could not be started.
    cs.lpszClass =
        PlainWindowClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, LoadStandardCursor(IDC_ARROW),
                         ClassBrush(COLOR_WINDOW + 1), nullptr);
    return TRUE;
}

void CChildView::OnPaint()
{
    CPaintDC dc(this);
    // There is no picture before the first double-click, and none after one made without client
    // area.
    if (!m_image.IsNull()) {
        m_image.StretchBlt(dc.m_hDC, 0, 0, m_image.GetWidth(), m_image.GetHeight(), 0, 0,
                           m_image.GetWidth(), m_image.GetHeight(), SRCCOPY);
    }
}

void CChildView::OnSize(UINT, int, int)
{
    GetClientRect(&m_rect);
}

void CChildView::OnLButtonDblClk(UINT, CPoint)
{
    // Has to finish before the repaint, which shows whatever m_image holds.
    ComputeFractal();
    Invalidate(TRUE);
    Default();
}
