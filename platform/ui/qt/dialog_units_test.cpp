/*
 * Converts whole rectangles at three different base units and compares each edge by itself, so
 * that a failure names the edge that is off.
 */
#include "platform/ui/qt/dialog_units.h"

#include <gtest/gtest.h>

TEST(DialogUnits, ConvertWithTheBaseUnitsOfTheFont)
{
    struct Case {
        DialogBaseUnits base;
        CRect units;
        CRect pixels;
    };
    // At 8 by 16 both scales are exactly 2, 195 giving 390 and 41 giving 82, so that row needs no
    // rounding.
    const Case cases[] = {
        {{6, 13}, {0, 0, 252, 89}, {0, 0, 378, 145}},   // 89 * 13 / 8 = 144.6 rounds up
        {{6, 13}, {7, 7, 135, 21}, {11, 11, 203, 34}},  // 10.5 and 11.375 round to nearest
        {{8, 16}, {195, 25, 245, 41}, {390, 50, 490, 82}},
        {{7, 14}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const CRect r = DialogUnitsToPixels(c.units, c.base);
        EXPECT_EQ(r.left, c.pixels.left);
        EXPECT_EQ(r.top, c.pixels.top);
        EXPECT_EQ(r.right, c.pixels.right);
        EXPECT_EQ(r.bottom, c.pixels.bottom);
    }
}
