#pragma once
// Fractal started as the program starts, for the tests: the main frame up, its view, bars and
// menus within reach, and the frame closed again afterwards.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "fractal/childview.h"
#include "fractal/fractal.h"
#include "platform/testing/idle.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/status_bar.h"
#include "shell/mainfrm.h"

// One item of a menu as the user sees it while it is open.
struct ItemSeen {
    QString text;  // "-" for a separator
    bool enabled;
    bool checked;

    bool operator==(const ItemSeen&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ItemSeen& item)
{
    return out << '"' << item.text.toStdString() << '"' << (item.enabled ? "" : " greyed")
               << (item.checked ? " checked" : "");
}

class FractalFrame : public ::testing::Test {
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

    QMenu* Menu(const QString& title) const
    {
        for (QAction* action : window->menuBar()->actions()) {
            if (action->text() == title) return action->menu();
        }
        return nullptr;
    }

    // Opens the pop-up as the user does, takes what it shows and closes it again.
    std::vector<ItemSeen> Open(const QString& title) const
    {
        QMenu* menu = Menu(title);
        if (!menu) return {};
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        std::vector<ItemSeen> seen;
        for (QAction* action : menu->actions()) {
            seen.push_back(action->isSeparator() ? ItemSeen{"-", true, false}
                                                 : ItemSeen{action->text(), action->isEnabled(),
                                                            action->isChecked()});
        }
        menu->hide();
        return seen;
    }

    // Chooses the item with that text from the pop-up, as a click on it does.
    void Choose(const QString& title, const QString& item) const
    {
        QMenu* menu = Menu(title);
        ASSERT_NE(menu, nullptr) << title.toStdString();
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == item) chosen = action;
        }
        ASSERT_NE(chosen, nullptr) << item.toStdString();
        chosen->trigger();
        menu->hide();
        testing_support::LetIdle();
    }

    CMainFrame* frame = nullptr;
    QMainWindow* window = nullptr;
    CChildView* view = nullptr;
};
