#pragma once
// Device contexts: what a window draws with. CPaintDC is the context of one WM_PAINT; the
// drawing lands on the window's client area.
#include <memory>

#include "platform/core/cstring.h"
#include "platform/core/geometry.h"
#include "platform/core/object.h"
#include "platform/ui/handles.h"

class CWnd;

// Raster operations of the copies onto a device context.
inline constexpr DWORD SRCCOPY = 0x00CC0020;  // the source as it is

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
