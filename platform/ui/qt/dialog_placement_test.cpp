// Where a dialog comes up and stays: inside the screen's work area, and on the screen when a
// window manager iconifies it though it has no minimise box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>

#include "platform/testing/idle.h"
#include "platform/testing/modal.h"
#include "platform/ui/testing/shown_frame_test.h"
#include "platform/ui/testing/test_dialog.h"

using testing_support::LetIdle;
using testing_support::WhenModal;

namespace {
class DialogPlacement : public ShownFrameTest<CTestFrame> {};

// The frame stands where its client area, and the test dialog counted from it, reaches past
// the work area's edges, or just inside them.
TEST_F(DialogPlacement, ADialogComesUpInsideTheWorkArea)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        QPoint frameAt;
        bool pulled;
    };
    const Case cases[] = {
        {"near the bottom-right corner", area.bottomRight() - QPoint(40, 30), true},
        {"past the top-left corner", area.topLeft() - QPoint(300, 200), true},
        {"inside", area.topLeft() + QPoint(20, 20), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window->move(c.frameAt);
        LetIdle();
        const QPoint wanted = window->mapToGlobal(QPoint(0, window->menuBar()->height()));
        QRect placed;
        CDialog owned(kTestDialogId, frame);
        const auto modalAnswer = WhenModal([&placed](QWidget* dialog) {
            placed = dialog->frameGeometry();
            dialog->close();
        });
        owned.DoModal();
        EXPECT_TRUE(area.contains(placed)) << "at " << placed.x() << ", " << placed.y() << " "
                                           << placed.width() << " x " << placed.height();
        EXPECT_EQ(placed.topLeft() != wanted, c.pulled);
    }
}

TEST(IconifiedDialog, ADialogWithoutAMinimiseBoxComesBack)
{
    CTestDlg dlg;
    bool cameBack = false;
    const auto modalAnswer = WhenModal([&cameBack](QWidget* dialog) {
        // As a window manager that ignores the dialog's frame iconifies it.
        dialog->setWindowState(dialog->windowState() | Qt::WindowMinimized);
        cameBack = testing_support::WaitFor(
            [dialog] { return !dialog->isMinimized() && dialog->isVisible(); });
        dialog->close();
    });
    dlg.DoModal();
    EXPECT_TRUE(cameBack);
}
}  // namespace
