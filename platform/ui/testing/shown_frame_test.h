#pragma once
// A test whose frame, of the given class and loaded from the test frame's resources, is up and
// active before each case and destroyed after it.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPointer>
#include <QTest>

#include "platform/testing/idle.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/testing/test_frame.h"

template <class Frame>
class ShownFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new Frame;  // deletes itself with its window
        ASSERT_TRUE(frame->LoadFrame(kTestFrameId));
        window = qobject_cast<QMainWindow*>(qt_bridge::WidgetOf(frame->m_hWnd));
        ASSERT_NE(window, nullptr);
        frame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        testing_support::LetIdle();
    }

    void TearDown() override
    {
        if (window) frame->DestroyWindow();
        testing_support::LetIdle();
    }

    Frame* frame = nullptr;
    QPointer<QMainWindow> window;
};
