// The main of every test binary: a QApplication on the offscreen platform (unless the caller
// chose another) with Qt's own file dialogs, settings in the test folder of QStandardPaths and
// the desktop's data in a folder of its own, then GoogleTest, with every test checked for the
// windows it leaves open and for modal windows that no answer waits for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/testing/unanswered_modals.h"
#include "platform/testing/windows_left_open.h"

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The tests type names into Qt's own file dialog, also where the caller chose a platform or
    // a platform theme that offers the desktop's dialogs, which no test can drive.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    // Settings go to a folder of the tests' own, never to the user's.
    QStandardPaths::setTestModeEnabled(true);
    // So does the desktop's list of recently used files, which the documents opened enter.
    const QTemporaryDir dataHome;
    setenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()).constData(), 1);
    testing::InitGoogleTest(&argc, argv);
    testing_support::FailTestsThatLeaveWindowsOpen();
    testing_support::FailModalWindowsThatNoAnswerAwaits();
    return RUN_ALL_TESTS();
}
