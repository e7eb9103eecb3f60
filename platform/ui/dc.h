#pragma once
// Device contexts: what a window draws with. CPaintDC is the context of one WM_PAINT; the
// drawing lands on the window's client area. A context has a current font and text colours:
// those of the window it paints, unless the class library gives it others (a printer's).
#include <memory>

#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/core/object.h"
#include "platform/ui/handles.h"

class CWnd;

// Raster operations of the copies onto a device context.
inline constexpr DWORD SRCCOPY = 0x00CC0020;  // the source as it is

// Background modes of text output.
inline constexpr int TRANSPARENT = 1;  // the text's ink only
inline constexpr int OPAQUE = 2;       // the text's cells filled with the background colour first

// The measures of a font, in the context's pixels.
struct TEXTMETRIC {
    LONG tmHeight;            // of a line's cell: ascent and descent
    LONG tmAscent;            // from the top of the cell to the baseline
    LONG tmDescent;           // from the baseline to the bottom of the cell
    LONG tmInternalLeading;   // the part of the cell above the font's em square
    LONG tmExternalLeading;   // the font's advice for the space between lines
    LONG tmAveCharWidth;      // of the font's lower-case letters
    LONG tmMaxCharWidth;      // of its widest character
    LONG tmWeight;            // 400 normal, 700 bold
    LONG tmOverhang;          // what a synthesised bold or italic adds; none here
    LONG tmDigitizedAspectX;  // the context's resolution, dots per inch
    LONG tmDigitizedAspectY;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
};
using LPTEXTMETRIC = TEXTMETRIC*;

class CDC : public CObject {
public:
    CDC() = default;
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    static CDC* FromHandle(HDC hDC);

    BOOL DrawIcon(int x, int y, HICON hIcon);
    BOOL DrawIcon(POINT point, HICON hIcon) { return DrawIcon(point.x, point.y, hIcon); }
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FillSolidRect(const RECT& rect, COLORREF color)
    {
        FillSolidRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, color);
    }

    // Text on one line, its cell's top-left corner at (x, y), in the current font, text colour
    // and background mode; no line breaking. A long line costs only what reaches the area
    // being painted.
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str)
    {
        return TextOut(x, y, str.GetString(), str.GetLength());
    }
    // Width and height of the text's cells in the current font; the width is where TextOut
    // ends the same text.
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const
    {
        return GetTextExtent(str.GetString(), str.GetLength());
    }
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;

    COLORREF GetTextColor() const;
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetBkColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    int GetBkMode() const;
    int SetBkMode(int nBkMode);

protected:
    // The context that this object owns, made by the derived class.
    std::unique_ptr<DeviceContext> m_context;
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

protected:
    CWnd* m_pWnd;
};

// GetSystemMetrics
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CXSMICON = 49;
inline constexpr int SM_CYSMICON = 50;
int GetSystemMetrics(int nIndex);
