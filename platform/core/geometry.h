/*
 * Plain coordinate structs, each with a derived class that adds constructors and comparison, and
 * for rectangles some arithmetic, all usable at compile time. The left and top edges belong to a
 * rectangle, the right and bottom ones do not, so its width is a plain difference.
 */
#pragma once
// Points, sizes and rectangles in device or dialog units.

#include "platform/core/types.h"

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;


class CPoint : public POINT {
public:
    constexpr CPoint() = default;
    constexpr CPoint(int x0, int y0) : POINT{x0, y0} {}
    constexpr bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
};

class CSize : public SIZE {
public:
    constexpr CSize() = default;
    constexpr CSize(int cx0, int cy0) : SIZE{cx0, cy0} {}
    constexpr bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
};

class CRect : public RECT {
public:
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    // Not explicit, so a RECT can be given where a CRect is wanted.
    constexpr CRect(const RECT& r) : RECT(r) {}
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    // Reversed edges count as empty too: left 10 and right 4 give a width of -6.
    constexpr bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    constexpr bool PtInRect(CPoint p) const
    {
        // With left 0 and right 10, x = 9 is inside and x = 10 is not.
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
    constexpr bool operator==(const CRect& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};
