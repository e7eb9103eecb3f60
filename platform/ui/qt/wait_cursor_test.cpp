// The wait cursor around long work: it shows from the request until the event loop runs again,
// which it does only when the work is done.
#include "platform/ui/wait_cursor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <thread>

namespace {

bool WaitCursorShows()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST(WaitCursor, ShowsFromTheRequestUntilTheEventLoopRuns)
{
    for (const int requests : {1, 3}) {
        SCOPED_TRACE(requests);
        ASSERT_FALSE(WaitCursorShows());
        for (int i = 0; i < requests; ++i)
            ShowWaitCursorUntilIdle();
        EXPECT_TRUE(WaitCursorShows());
        QCoreApplication::processEvents();
        // However often the work asked for it, one turn of the loop takes it away.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST(WaitCursor, WorkOffTheUserInterfaceThreadShowsNone)
{
    std::thread([] { ShowWaitCursorUntilIdle(); }).join();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
