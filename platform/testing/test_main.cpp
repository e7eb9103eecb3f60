// The main of every test binary: a QApplication on the offscreen platform (unless the caller
// chose another) with settings in the test folder of QStandardPaths, then GoogleTest, with every
// test checked for the windows it leaves open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>

#include "platform/testing/windows_left_open.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // Settings go to a folder of the tests' own, never to the user's.
    QStandardPaths::setTestModeEnabled(true);
    testing::InitGoogleTest(&argc, argv);
    testing_support::FailTestsThatLeaveWindowsOpen();
    return RUN_ALL_TESTS();
}
