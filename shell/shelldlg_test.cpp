// The dialog shell: the About item and the painting of the minimised window.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "platform/testing/first_paint.h"
#include "platform/testing/modal.h"
#include "platform/ui/menu.h"
#include "platform/ui/qt/paint_bridge.h"
#include "platform/ui/qt/window_bridge.h"
#include "shell/testing/shell_test_resources.h"

using testing_support::WhenModal;

namespace {
// The system menu's items while the dialog runs, as "text|text|-|text" ('-' a separator).
std::string SystemMenuWith(const char* aboutText)
{
    string_resources::Table& strings = ShellTestResources().strings;
    const string_resources::Table saved = strings;
    if (aboutText) {
        strings[IDS_ABOUTBOX] = aboutText;
    } else {
        strings.erase(IDS_ABOUTBOX);
    }
    CShellTestDlg dlg;
    std::string items;
    const auto modalAnswer = WhenModal([&](QWidget* dialog) {
        for (const CMenu::Item& item : dlg.GetSystemMenu(FALSE)->items()) {
            if (!items.empty()) items += '|';
            items += (item.flags & MF_SEPARATOR) ? "-" : item.text.GetString();
        }
        dialog->close();
    });
    dlg.DoModal();
    strings = saved;
    return items;
}

TEST(ShellDialog, AboutItemFollowsASeparatorOnlyWhenItsTextExists)
{
    EXPECT_EQ(SystemMenuWith("&About Shell..."), "&Move|&Close\tAlt+F4|-|&About Shell...");
    EXPECT_EQ(SystemMenuWith(""), "&Move|&Close\tAlt+F4");
    EXPECT_EQ(SystemMenuWith(nullptr), "&Move|&Close\tAlt+F4");
}

TEST(ShellDialog, IconIsTheWindowsIconAndItsDragIcon)
{
    CShellTestDlg dlg;
    HICON big = nullptr, small = nullptr;
    LRESULT dragIcon = 0;
    QImage shown;
    // The window appears with its icon.
    const testing_support::FirstPaintWatch firstPaint([&](QWidget& window) {
        if (!qobject_cast<QDialog*>(&window)) return false;
        shown = window.windowIcon().pixmap(32).toImage();
        return true;
    });
    const auto modalAnswer = WhenModal([&](QWidget* dialog) {
        big = dlg.GetIcon(TRUE);
        small = dlg.GetIcon(FALSE);
        dragIcon = dlg.SendMessage(WM_QUERYDRAGICON);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        dialog->close();
    });
    dlg.DoModal();
    ASSERT_NE(dlg.m_hAppIcon, nullptr);
    EXPECT_EQ(big, dlg.m_hAppIcon);
    EXPECT_EQ(small, dlg.m_hAppIcon);
    EXPECT_EQ(reinterpret_cast<HICON>(dragIcon), dlg.m_hAppIcon);
    EXPECT_EQ(shown, qt_bridge::IconPicture(dlg.m_hAppIcon, 32).toImage());
}

constexpr QRgb kTile = qRgb(0x20, 0x80, 0x20);

// The top-left corner of the box around every pixel of the colour.
QPoint TopLeftOf(const QImage& image, QRgb colour)
{
    QPoint corner(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) | 0xFF000000u) != colour || qAlpha(image.pixel(x, y)) != 255)
                continue;
            corner.setX(std::min(corner.x(), x));
            corner.setY(std::min(corner.y(), y));
        }
    }
    return corner;
}

// Where the minimised dialog draws its icon for a client area of the given size: the top-left
// corner of the icon's picture, found in a painting of the client area onto a larger canvas.
QPoint IconPlaceFor(QSize client)
{
    CShellTestDlg dlg;
    QPoint place(-1000, -1000);
    const auto modalAnswer = WhenModal([&](QWidget* dialog) {
        // A hidden window keeps exactly the size it is given, also none at all.
        dialog->hide();
        dialog->setMinimumSize(0, 0);
        dialog->resize(client);
        dialog->setWindowState(Qt::WindowMinimized);

        constexpr int kMargin = 40;
        QImage canvas(client + QSize(2 * kMargin, 2 * kMargin), QImage::Format_RGB32);
        canvas.fill(Qt::magenta);
        QPainter painter(&canvas);
        painter.translate(kMargin, kMargin);
        dlg.m_hWnd->PaintInto(painter);
        painter.end();

        // The icon's tile colour, painted opaque, marks where the picture landed.
        const QImage icon = qt_bridge::IconPicture(dlg.m_hAppIcon, 32).toImage();
        const QPoint inCanvas = TopLeftOf(canvas, kTile);
        const QPoint inIcon = TopLeftOf(icon, kTile);
        place = inCanvas - inIcon - QPoint(kMargin, kMargin);
        dlg.EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    return place;
}
}  // namespace

TEST(ShellDialog, MinimisedPaintingCentresTheIconTruncatingTowardZero)
{
    EXPECT_EQ(IconPlaceFor(QSize(0, 0)), QPoint(-15, -15));
    EXPECT_EQ(IconPlaceFor(QSize(33, 33)), QPoint(1, 1));
}
