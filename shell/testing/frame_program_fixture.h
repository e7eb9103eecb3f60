#pragma once
// What the tests of every frame program share: the main window's menus as the user sees them
// while they are open, and their items chosen as a click chooses them.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <ostream>
#include <vector>

#include "platform/testing/idle.h"
#include "platform/testing/qstring_printing.h"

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

class FrameProgram : public ::testing::Test {
protected:
    QMenu* Menu(const QString& title) const
    {
        for (QAction* action : window->menuBar()->actions()) {
            if (action->text() == title) return action->menu();
        }
        return nullptr;
    }

    // What the pop-up shows while it is open: its items' texts, "-" for a separator.
    QStringList Items(const QString& title) const
    {
        QStringList texts;
        for (const ItemSeen& item : ItemsSeen(title))
            texts << item.text;
        return texts;
    }

    // The same with each item's state: greyed, checked.
    std::vector<ItemSeen> ItemsSeen(const QString& title) const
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

    // Chooses the item with that text from the pop-up, as a click on it does, and lets the
    // program carry the command out.
    void Choose(const QString& item, const QString& title = "&File")
    {
        QMenu* menu = Menu(title);
        ASSERT_NE(menu, nullptr) << title.toStdString();
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->text() == item) chosen = action;
        }
        ASSERT_NE(chosen, nullptr) << item.toStdString();
        ASSERT_TRUE(chosen->isEnabled()) << item.toStdString();
        // The menu closes and the desktop gives the frame back the activation that the open
        // menu had; then the command is carried out.
        menu->hide();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        chosen->trigger();
        testing_support::LetIdle();
    }

    QMainWindow* window = nullptr;
};
