#include "platform/testing/windows_left_open.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <memory>

namespace testing_support {
namespace {

class WindowsLeftOpen : public ::testing::EmptyTestEventListener {
    // Runs before the result is printed (GoogleTest tells the listeners of a test's end in the
    // reverse of their order), so the failure is reported with the test.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible()) continue;
            ADD_FAILURE() << "the test left a window open: " << window->metaObject()->className()
                          << " \"" << window->windowTitle().toStdString() << '"';
            window->close();
            if (window->isVisible()) window->hide();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

void FailTestsThatLeaveWindowsOpen()
{
    // GoogleTest owns its listeners.
    ::testing::UnitTest::GetInstance()->listeners().Append(
        std::make_unique<WindowsLeftOpen>().release());
}

}  // namespace testing_support
