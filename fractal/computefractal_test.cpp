#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

#include "fractal/childview.h"
#include "fractal/complex.h"
#include "fractal/testing/plain_loop.h"

namespace {

// Twelve significant digits: the last bits of the maths functions do not count here.
std::string Show(const CComplex& z)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.12g%+.12gi", z.Real(), z.Imag());
    return text;
}

// What a view holds after computing a picture of width x height pixels whose top-left pixel
// lies on `topLeft`, one unit per pixel: "empty", or the colour of a one-pixel picture. The
// view holds an older picture first, which the computation has to replace.
std::string Picture(int width, int height, CComplex topLeft = CComplex(-1.5, 0.5))
{
    CChildView view;
    view.m_rect = CRect(0, 0, 2, 2);
    view.ComputeFractal();
    view.m_rect = CRect(0, 0, width, height);
    view.m_xMin = topLeft.Real();
    view.m_xMax = topLeft.Real() + 1.0;
    view.m_yMax = topLeft.Imag();
    view.m_yMin = topLeft.Imag() - 1.0;
    view.ComputeFractal();
    if (view.m_image.IsNull()) {
        return "empty";
    }
    if (view.m_image.GetWidth() != 1 || view.m_image.GetHeight() != 1) {
        return "not one pixel";
    }
    const COLORREF c = view.m_image.GetPixel(0, 0);
    return "rgb(" + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
           std::to_string(GetBValue(c)) + ")";
}

TEST(CChildView, EdgeCasesOfTheComputation)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<std::string()> outcome;
        const char* expected;
    };
    const Case cases[] = {
        {"Log takes the logarithm of the squared modulus",
         [] { return Show(Log(CComplex(std::exp(1.0), 0.0))); }, "2+0i"},
        {"zero to any power is one, also negative zero",
         [] { return Show(Pow(CComplex(-0.0, 0.0), CComplex(-2.5, 3.0))); }, "1+0i"},
        {"the top-left point's first step",
         [] {
             const CComplex z;
             return Show((Pow(z, z) + z * z * z) + CComplex(-1.5, 0.5));
         },
         "-0.5+0.5i"},
        {"a one-pixel picture escapes on the third step: entry 3", [] { return Picture(1, 1); },
         "rgb(255,128,192)"},
        {"-1 stays at 0 for all 256 steps: entry 0",
         [] { return Picture(1, 1, CComplex(-1.0, 0.0)); }, "rgb(128,0,0)"},
        {"a norm of exactly 4 ends the orbit: 1 reaches 2 in one step",
         [] { return Picture(1, 1, CComplex(1.0, 0.0)); }, "rgb(255,0,0)"},
        {"a NaN norm ends the orbit after one step",
         [nan] { return Picture(1, 1, CComplex(nan, 0.0)); }, "rgb(255,0,0)"},
        {"no width", [] { return Picture(0, 5); }, "empty"},
        {"no height", [] { return Picture(5, 0); }, "empty"},
        {"too large to create: nothing is computed", [] { return Picture(INT_MAX, INT_MAX); },
         "empty"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.outcome(), c.expected) << c.name;
    }
}

// "" when both pictures are the same, else where they first differ.
std::string Difference(const CImage& a, const CImage& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) {
        return "sizes differ";
    }
    for (int y = 0; y < a.GetHeight(); ++y) {
        for (int x = 0; x < a.GetWidth(); ++x) {
            if (a.GetPixel(x, y) != b.GetPixel(x, y)) {
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + " differs";
            }
        }
    }
    return "";
}

TEST(CChildView, ComputeFractalGivesThePictureOfThePlainLoop)
{
    const CSize sizes[] = {{1, 1}, {1, 97}, {89, 1}, {37, 23}, {301, 203}, {64, 480}};
    for (const CSize& size : sizes) {
        CChildView program, plain;
        program.m_rect = plain.m_rect = CRect(0, 0, size.cx, size.cy);
        program.ComputeFractal();
        ComputeFractalPlainLoop(plain);
        ASSERT_FALSE(program.m_image.IsNull());
        EXPECT_EQ(Difference(program.m_image, plain.m_image), "") << size.cx << "x" << size.cy;
    }
}

// The computation blocks the event loop; the wait cursor shows from its start until the loop
// runs again. A picture of no pixels takes no time and shows none.
TEST(CChildView, TheComputationShowsTheWaitCursorUntilTheEventLoopRuns)
{
    const struct {
        CSize size;
        bool waits;
    } cases[] = {{{37, 23}, true}, {{0, 5}, false}, {{5, 0}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.cx << "x" << c.size.cy);
        CChildView view;
        view.m_rect = CRect(0, 0, c.size.cx, c.size.cy);
        view.ComputeFractal();
        const QCursor* cursor = QGuiApplication::overrideCursor();
        EXPECT_EQ(cursor && cursor->shape() == Qt::WaitCursor, c.waits);
        QCoreApplication::processEvents();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST(CChildView, TwoComputationsGiveTheSamePicture)
{
    CChildView first, second;
    first.m_rect = second.m_rect = CRect(0, 0, 257, 199);
    first.ComputeFractal();
    second.ComputeFractal();
    second.ComputeFractal();
    EXPECT_EQ(Difference(first.m_image, second.m_image), "");
}

}  // namespace
