// The message loop of a thread: however it ends, ExitInstance runs, where settings are written.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/ui/winapp.h"

namespace {
class CountingThread : public CWinThread {
public:
    int ExitInstance() override
    {
        ++exits;
        return 7;
    }
    int exits = 0;
};

TEST(MessageLoop, ExitInstanceRunsWhenTheLoopEndsAndTheLoopsOwnCodeWinsOverItsCode)
{
    for (const int loopCode : {0, 3}) {
        CountingThread thread;
        QTimer::singleShot(0, [loopCode] { QCoreApplication::exit(loopCode); });
        EXPECT_EQ(thread.Run(), loopCode == 0 ? 7 : loopCode);
        EXPECT_EQ(thread.exits, 1) << loopCode;
    }
}
}  // namespace
