/*
 * Checks the picture in memory: its pixels, the layout of its rows, and when it counts as empty.
 * The tests go through Create, SetPixel and Destroy and look at the result with GetPixel, GetRow
 * and the size getters. A failed Create and a Destroy must end in the same state, a null image of
 * size 0 x 0.
 */
#include "platform/image/image.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(CImage, CreateGivesABlankPictureWhosePixelsKeepTheirColourExactly)
{
    CImage image;
    ASSERT_TRUE(image.Create(5, 3, 24, 0));
    image.SetPixel(4, 0, RGB(1, 2, 3));
    // The pixel set before makes sure that the second Create clears the picture, rather than
    // handing back the old pixels.
    ASSERT_TRUE(image.Create(5, 3, 24, 0));
    EXPECT_FALSE(image.IsNull());
    EXPECT_EQ(image.GetWidth(), 5);
    EXPECT_EQ(image.GetHeight(), 3);
    // Five pixels take 15 bytes, padded to 16.
    EXPECT_EQ(image.GetRowStride(), 16u);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(image.GetPixel(x, y), 0u) << x << "," << y;
        }
    }

    image.SetPixel(4, 0, RGB(1, 2, 3));
    image.SetPixel(0, 2, RGB(255, 128, 192));
    EXPECT_EQ(image.GetPixel(4, 0), RGB(1, 2, 3));
    EXPECT_EQ(image.GetPixel(0, 2), RGB(255, 128, 192));
    EXPECT_EQ(image.GetPixel(3, 0), 0u);
    EXPECT_EQ(image.GetPixel(1, 2), 0u);

    // Row 0 is the top row, its pixels in red, green, blue byte order.
    const BYTE* top = image.GetRow(0);
    // Pixel 4 starts at byte 4 * 3 = 12.
    EXPECT_EQ(top[12], 1);
    EXPECT_EQ(top[13], 2);
    EXPECT_EQ(top[14], 3);
    EXPECT_EQ(image.GetRow(2), top + 2 * image.GetRowStride());
}

TEST(CImage, DestroyEmptiesTheImage)
{
    CImage image;
    // Destroying an image that was never created has to do no harm.
    image.Destroy();
    EXPECT_TRUE(image.IsNull());
    ASSERT_TRUE(image.Create(2, 2, 24));
    image.Destroy();
    EXPECT_TRUE(image.IsNull());
    EXPECT_EQ(image.GetWidth(), 0);
    EXPECT_EQ(image.GetHeight(), 0);
}

TEST(CImage, CreateThatCannotSucceedLeavesTheImageEmptyAndSaysSo)
{
    struct Case {
        const char* name;
        int width, height, bpp;
        DWORD flags;
    };
    const Case cases[] = {
        {"no width", 0, 3, 24, 0},
        {"no height", 3, 0, 24, 0},
        {"negative width", -1, 3, 24, 0},
        {"negative height", 3, -1, 24, 0},
        {"32 bits per pixel", 3, 3, 32, 0},
        {"unknown flag", 3, 3, 24, 1},
        {"more memory than can exist", INT_MAX, INT_MAX, 24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImage image;
        // Starts from a valid picture, since a failed Create must also drop the one that was
        // there.
        ASSERT_TRUE(image.Create(4, 4, 24));
        EXPECT_FALSE(image.Create(c.width, c.height, c.bpp, c.flags));
        EXPECT_TRUE(image.IsNull());
        EXPECT_EQ(image.GetWidth(), 0);
        EXPECT_EQ(image.GetHeight(), 0);
    }
}

}  // namespace
