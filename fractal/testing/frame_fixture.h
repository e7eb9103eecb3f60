#pragma once
// Fractal started as the program starts, for the tests: the main frame up, its view, bars and
// menus within reach, and the frame closed again afterwards.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "fractal/childview.h"
#include "fractal/fractal.h"
#include "platform/testing/idle.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/qt/window_bridge.h"
#include "shell/mainfrm.h"
#include "shell/testing/frame_program_fixture.h"

class FractalFrame : public FrameProgram {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(theApp.InitInstance());
        frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        window = qobject_cast<QMainWindow*>(qt_bridge::WidgetOf(frame->m_hWnd));
        ASSERT_NE(window, nullptr);
        view = dynamic_cast<CChildView*>(frame->GetDlgItem(IDW_PANE_FIRST));
        ASSERT_NE(view, nullptr);
        // Small enough that computing the picture takes little time.
        window->resize(320, 260);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        testing_support::LetIdle();
    }

    void TearDown() override
    {
        if (theApp.m_pMainWnd) theApp.m_pMainWnd->DestroyWindow();
        testing_support::LetIdle();
    }

    QWidget* ViewClient() const { return view->m_hWnd->client(); }
    QToolBar* ToolBar() const { return window->findChild<QToolBar*>(); }
    CStatusBar* StatusBar() const
    {
        return dynamic_cast<CStatusBar*>(frame->GetControlBar(IDW_STATUS_BAR));
    }

    CMainFrame* frame = nullptr;
    CChildView* view = nullptr;
};
