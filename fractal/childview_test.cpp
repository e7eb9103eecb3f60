// Fractal's view in its frame: a double-click computes the picture at the client size, painting
// shows it 1:1 at the top-left on the window colour, and nothing else recomputes or scales it.
#include <QApplication>
#include <QPalette>

#include "fractal/testing/frame_fixture.h"

using testing_support::LetIdle;

namespace {
// What the view shows, grabbed from its client area.
QImage Shown(QWidget* client)
{
    // The conversion drops alpha, so that comparisons depend on red, green and blue alone.
    return client->grab().toImage().convertToFormat(QImage::Format_RGB888);
}

QColor WindowColor(QWidget* client)
{
    return client->palette().color(QPalette::Base);
}

QColor PixelOf(const CImage& image, int x, int y)
{
    // A COLORREF keeps red in its lowest byte, so the parts are taken out one by one.
    const COLORREF c = image.GetPixel(x, y);
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Where the shown picture and the image differ, as "x,y", or "" when every pixel of the image
// is shown in its place.
std::string FirstDifference(const QImage& shown, const CImage& image)
{
    // Compares just the area that picture and window have in common. A picture cut off by a
    // smaller window still passes, and so does an empty overlap; tests check the sizes separately.
    for (int y = 0; y < image.GetHeight() && y < shown.height(); ++y) {
        for (int x = 0; x < image.GetWidth() && x < shown.width(); ++x) {
            if (shown.pixelColor(x, y) != PixelOf(image, x, y))
                return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return "";
}

bool OnlyColor(const QImage& shown, QRect area, const QColor& color)
{
    // QRect's bottom() and right() are the last row and column inside the area, hence <=. An empty
    // area gives true.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shown.pixelColor(x, y) != color) return false;
        }
    }
    return true;
}

TEST_F(FractalFrame, ViewHasASunkenEdgeAndIsBlankInTheWindowColourUntilTheFirstDoubleClick)
{
    QWidget* client = ViewClient();
    CRect rect;
    view->GetClientRect(&rect);
    EXPECT_EQ(rect, view->m_rect) << "WM_SIZE keeps the client rectangle";
    EXPECT_EQ(QSize(rect.right, rect.bottom), client->size());
    CRect outer;
    view->GetWindowRect(&outer);
    // Two pixels on the left and two on the right make 4.
    EXPECT_EQ(outer.Width() - rect.Width(), 4) << "two pixels of sunken edge on each side";
    EXPECT_FALSE(view->GetStyle() & WS_BORDER);

    EXPECT_TRUE(view->m_image.IsNull());
    const QImage shown = Shown(client);
    EXPECT_TRUE(OnlyColor(shown, shown.rect(), WindowColor(client)));
}

TEST_F(FractalFrame, DoubleClickComputesAtTheClientSizeAndPaintsThePicture)
{
    QWidget* client = ViewClient();
    // A single click goes first, while the image is still null, so that it can be seen to compute
    // nothing.
    QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(20, 20));
    LetIdle();
    EXPECT_TRUE(view->m_image.IsNull()) << "a single click does nothing";

    QTest::mouseDClick(client, Qt::LeftButton, {}, QPoint(20, 20));
    LetIdle();
    ASSERT_FALSE(view->m_image.IsNull());
    EXPECT_EQ(view->m_image.GetWidth(), client->width());
    EXPECT_EQ(view->m_image.GetHeight(), client->height());
    // Counting from 0, entry 3 of the view's palette is RGB(255, 128, 192).
    EXPECT_EQ(PixelOf(view->m_image, 0, 0), QColor(255, 128, 192)) << "palette entry 3";

    const QImage shown = Shown(client);
    EXPECT_EQ(FirstDifference(shown, view->m_image), "") << "each pixel where it belongs";
}

// The window grows by 60 by 40 and then shrinks by 120 by 80, ending 60 by 40 below the computed
// size. The image must keep its size throughout; what changes is how much of it is visible.
TEST_F(FractalFrame, ResizingNeitherRecomputesNorScalesThePicture)
{
    QWidget* client = ViewClient();
    QTest::mouseDClick(client, Qt::LeftButton, {}, QPoint(5, 5));
    const QSize computed = client->size();
    // The pixel farthest from the origin, the first to be lost if the image were cut to the
    // smaller window.
    const COLORREF corner = view->m_image.GetPixel(computed.width() - 1, computed.height() - 1);

    window->resize(window->width() + 60, window->height() + 40);
    LetIdle();
    ASSERT_EQ(client->size(), computed + QSize(60, 40));
    EXPECT_EQ(view->m_rect, CRect(0, 0, computed.width() + 60, computed.height() + 40));
    EXPECT_EQ(view->m_image.GetWidth(), computed.width());
    EXPECT_EQ(view->m_image.GetHeight(), computed.height());
    QImage shown = Shown(client);
    EXPECT_EQ(FirstDifference(shown, view->m_image), "") << "the old picture at the top-left";
    const QColor background = WindowColor(client);
    // The strip to the right and the one below together cover everything outside the old picture;
    // they overlap in the 60 by 40 corner.
    EXPECT_TRUE(OnlyColor(shown, QRect(computed.width(), 0, 60, shown.height()), background));
    EXPECT_TRUE(OnlyColor(shown, QRect(0, computed.height(), shown.width(), 40), background));

    window->resize(window->width() - 120, window->height() - 80);
    LetIdle();
    EXPECT_EQ(view->m_image.GetWidth(), computed.width()) << "shrinking cuts the picture off";
    EXPECT_EQ(view->m_image.GetPixel(computed.width() - 1, computed.height() - 1), corner);
    shown = Shown(client);
    EXPECT_EQ(shown.size(), computed - QSize(60, 40));
    EXPECT_EQ(FirstDifference(shown, view->m_image), "");
}

TEST_F(FractalFrame, DoubleClickWithoutClientHeightLeavesAnEmptyImage)
{
    QTest::mouseDClick(ViewClient(), Qt::LeftButton, {}, QPoint(5, 5));
    // A picture must exist first, so that the null image at the end shows that the double-click
    // discarded it.
    ASSERT_FALSE(view->m_image.IsNull());

    // Squeezed to its edges, the view keeps no client area.
    CRect outer;
    view->GetWindowRect(&outer);
    // An outer height of 4 is used up by the two edges of 2 pixels each, which leaves a client
    // height of 0 at full width.
    view->MoveWindow(0, 0, outer.Width(), 4);
    ASSERT_EQ(view->m_rect.bottom, 0);
    ASSERT_GT(view->m_rect.right, 0);
    // With no client area there is nowhere to click, so the message is sent directly; SendMessage
    // returns after the handler has run.
    view->SendMessage(WM_LBUTTONDBLCLK, 0, 0);
    EXPECT_TRUE(view->m_image.IsNull());
}
}  // namespace
