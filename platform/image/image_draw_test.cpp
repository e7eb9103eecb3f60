// Copying a CImage onto a device context: the painter is handed only the part of the picture
// that the paint can change, and the result is what a copy of the whole picture gives.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <functional>

#include "platform/image/image.h"
#include "platform/ui/qt/paint_bridge.h"

namespace {

// Every pixel a colour of its own, so that a pixel in the wrong place shows.
void FillDistinct(CImage& image, int width, int height)
{
    ASSERT_TRUE(image.Create(width, height, 24));
    for (int y = 0; y < height; ++y) {
        // At 61 x 47 the largest values are 60 * 3 = 180 and 46 * 5 = 230, so red and green fit a
        // byte and by themselves tell column and row.
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, RGB(x * 3, y * 5, (x + y) % 256));
    }
}

// The fields stand in the order of StretchBlt's arguments, so a case reads like the call.
struct Copy {
    int xDest, yDest, destWidth, destHeight, xSrc, ySrc, srcWidth, srcHeight;
};

// The painter's state before the copy: a clip, a shift of the origin, or neither.
using Prepare = std::function<void(QPainter&)>;

// Runs draw on a fresh grey target, after prepare has set the clip or origin that draw must
// respect. Two results made with the same prepare can differ only through their draw.
QImage Painted(const std::function<void(QPainter&)>& draw, const Prepare& prepare)
{
    QImage target(90, 70, QImage::Format_RGB32);
    target.fill(Qt::gray);
    QPainter painter(&target);
    prepare(painter);
    draw(painter);
    return target;
}

// StretchBlt cuts out a part of the picture and works out where it belongs; Qt's own copy from the
// whole picture is the measure. Whole targets are compared, so a pixel painted where grey should
// remain fails too.
TEST(CImageStretchBlt, GivesWhatACopyOfTheWholePictureGivesWhateverThePaintReaches)
{
    CImage image;
    FillDistinct(image, 61, 47);
    // A row of 61 pixels takes 183 bytes, padded to 184, hence the explicit stride. copy() gives
    // the reference pixels of its own instead of a view into the image's memory.
    const QImage whole =
        QImage(image.GetRow(0), 61, 47, qsizetype(image.GetRowStride()), QImage::Format_RGB888)
            .copy();
    struct Case {
        const char* name;
        Copy copy;
        Prepare prepare;
    };
    const Prepare nothing = [](QPainter&) {};
    // In the stretched case the clip spans x 31 to 71, which at scale 0.5 is 15.5 to 35.5 in the
    // source; with the margin StretchBlt hands over columns 14 to 36 and places them from x = 28.
    // The part reaching beyond the picture has only 20 x 20 real pixels, so the rest of its 40 x
    // 40 destination stays grey. The last case starts at x = 100 on a target 90 wide and must
    // still return TRUE.
    const Case cases[] = {
        {"one to one", {0, 0, 61, 47, 0, 0, 61, 47}, nothing},
        {"one to one within a clip",
         {0, 0, 61, 47, 0, 0, 61, 47},
         [](QPainter& p) { p.setClipRect(13, 7, 20, 11); }},
        {"a clip beyond the picture",
         {5, 5, 61, 47, 0, 0, 61, 47},
         [](QPainter& p) { p.setClipRect(40, 30, 100, 100); }},
        {"the origin moved up and left",
         {0, 0, 61, 47, 0, 0, 61, 47},
         [](QPainter& p) { p.translate(-25, -12); }},
        {"a part of the picture", {10, 4, 30, 20, 17, 9, 30, 20}, nothing},
        {"a part reaching beyond the picture", {0, 0, 40, 40, 41, 27, 40, 40}, nothing},
        {"stretched twice within a clip",
         {0, 0, 122, 94, 0, 0, 61, 47},
         [](QPainter& p) { p.setClipRect(31, 17, 40, 30); }},
        {"shrunk to a half", {3, 3, 30, 23, 0, 0, 61, 47}, nothing},
        {"outside the device", {100, 0, 61, 47, 0, 0, 61, 47}, nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Copy& k = c.copy;
        const QImage ours = Painted(
            [&](QPainter& painter) {
                DeviceContext dc;
                dc.painter = &painter;
                EXPECT_TRUE(image.StretchBlt(&dc, k.xDest, k.yDest, k.destWidth, k.destHeight,
                                             k.xSrc, k.ySrc, k.srcWidth, k.srcHeight, SRCCOPY));
            },
            c.prepare);
        // This draw keeps the painter's default composition mode while StretchBlt sets Source; for
        // a picture without alpha both give the same pixels.
        const QImage expected = Painted(
            [&](QPainter& painter) {
                painter.drawImage(QRect(k.xDest, k.yDest, k.destWidth, k.destHeight), whole,
                                  QRect(k.xSrc, k.ySrc, k.srcWidth, k.srcHeight));
            },
            c.prepare);
        EXPECT_EQ(ours, expected);
    }
}

TEST(CImageStretchBlt, RefusesWhatItDoesNotOfferAndDrawsNothingForRectanglesWithoutArea)
{
    CImage image;
    FillDistinct(image, 8, 8);
    QImage target(10, 10, QImage::Format_RGB32);
    target.fill(Qt::gray);
    // Taken before any drawing; Qt's implicit sharing separates the two images once target is
    // written to.
    const QImage untouched = target;
    QPainter painter(&target);
    DeviceContext dc;
    dc.painter = &painter;
    // Each of the four refused calls breaks one condition and keeps the others valid, so each
    // condition is tested by itself.
    EXPECT_FALSE(CImage().StretchBlt(&dc, 0, 0, 8, 8, 0, 0, 8, 8, SRCCOPY));
    EXPECT_FALSE(image.StretchBlt(&dc, 0, 0, 8, 8, 0, 0, 8, 8, 0x00EE0086));
    EXPECT_FALSE(image.StretchBlt(nullptr, 0, 0, 8, 8, 0, 0, 8, 8, SRCCOPY));
    DeviceContext noPainter;
    EXPECT_FALSE(image.StretchBlt(&noPainter, 0, 0, 8, 8, 0, 0, 8, 8, SRCCOPY));
    // A zero or negative size counts as success with nothing drawn, unlike the refusals above.
    EXPECT_TRUE(image.StretchBlt(&dc, 0, 0, 0, 8, 0, 0, 8, 8, SRCCOPY));
    EXPECT_TRUE(image.StretchBlt(&dc, 0, 0, -8, 8, 0, 0, 8, 8, SRCCOPY));
    EXPECT_TRUE(image.StretchBlt(&dc, 0, 0, 8, 8, 0, 0, 8, 0, SRCCOPY));
    painter.end();
    EXPECT_EQ(target, untouched);
}

}  // namespace
