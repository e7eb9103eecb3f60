// A view that draws a picture is read as that picture, named with its size as the last paint
// showed it.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "platform/image/image.h"
#include "platform/ui/dc.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/testing/screen_reader.h"
#include "platform/ui/window_classes.h"
#include "platform/ui/winapp.h"

namespace {
// Paints its picture at full size from the client's top left corner, and nothing while m_image is
// null, so one window can be read both without a picture and with one.
class PictureWnd : public CWnd {
public:
    CImage m_image;

    void OnPaint()
    {
        CPaintDC dc(this);
        if (!m_image.IsNull())
            m_image.StretchBlt(dc.m_hDC, 0, 0, m_image.GetWidth(), m_image.GetHeight(), 0, 0,
                               m_image.GetWidth(), m_image.GetHeight(), SRCCOPY);
    }
    const MessageMap* GetMessageMap() const override
    {
        // Static, because the caller gets a pointer to the map that must outlive this call.
        static const MessageMap map{CWnd::GetMessageMap(),
                                    {msg::On<WM_PAINT>(&PictureWnd::OnPaint)}};
        return &map;
    }
};

TEST(PictureViewAccessibility, IsAPictureNamedWithTheSizeItShows)
{
    const ListeningReader listening;
    ASSERT_EQ(CurrentApp(), nullptr);
    // The expected accessible names below begin with this name.
    const CWinApp app("Fractal");
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, PlainWindowClass(0), "Host", WS_OVERLAPPEDWINDOW,
                              CRect(0, 0, 400, 300), nullptr, 0));
    PictureWnd view;
    ASSERT_TRUE(view.CreateEx(0, PlainWindowClass(0), nullptr, WS_CHILD | WS_VISIBLE,
                              CRect(0, 0, 300, 200), &host, 1));
    host.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qt_bridge::WidgetOf(host.m_hWnd)));
    QApplication::processEvents();
    QWidget* client = view.m_hWnd->client();
    // The same interface is questioned again once the picture is there, so the new name must show
    // on an object that a reader already holds.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(client);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::Graphic);
    EXPECT_EQ(reader->text(QAccessible::Name), "Fractal picture, nothing drawn yet");

    // Forgets what was heard so far, so that only a renaming from here on can end the wait below.
    ListeningReader::Told().clear();
    ASSERT_TRUE(view.m_image.Create(256, 128, 24));
    view.Invalidate();
    // Invalidate only asks for a paint; waiting runs the event loop, which delivers it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ListeningReader::Heard("QWidget: renamed"); }));
    EXPECT_EQ(reader->role(), QAccessible::Graphic);
    EXPECT_EQ(reader->text(QAccessible::Name), "Fractal picture, 256 by 128 pixels");
    ASSERT_NE(reader->imageInterface(), nullptr);
    EXPECT_EQ(reader->imageInterface()->imageSize(), QSize(256, 128));
    // The picture is drawn at 0, 0 of the client, so its screen position is the client's own
    // corner.
    EXPECT_EQ(reader->imageInterface()->imagePosition(), client->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(reader->textInterface(), nullptr);

    view.DestroyWindow();
    host.DestroyWindow();
}
}  // namespace
