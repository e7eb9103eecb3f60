#include "platform/ui/qt/dialog_units.h"

namespace {
// a * b / c rounded to nearest, halves away from zero.
int MulDiv(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}
}  // namespace

CRect DialogUnitsToPixels(const CRect& units, DialogBaseUnits base)
{
    return CRect(MulDiv(units.left, base.cx, 4), MulDiv(units.top, base.cy, 8),
                 MulDiv(units.right, base.cx, 4), MulDiv(units.bottom, base.cy, 8));
}
