#pragma once
// A top-level window of a plain class, shown and holding the keyboard, for the tests that send
// keys to it and read the messages that its object Wnd keeps.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/window_classes.h"

template <typename Wnd>
class FocusedWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.CreateEx(0, PlainWindowClass(0), "Keys", WS_OVERLAPPEDWINDOW,
                                    CRect(0, 0, 300, 200), nullptr, 0));
        window.ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Client()->window()));
        window.SetFocus();
    }
    void TearDown() override { window.DestroyWindow(); }
    QWidget* Client() const { return window.m_hWnd->client(); }

    Wnd window;
};
