// A frame's menu bar, made from its CMenu. Each pop-up is filled from the menu's data every time
// it opens, after the frame has updated its items through the routing chain, so that enabling
// and check marks are the current ones.
#include <QMenu>
#include <QMenuBar>

#include "platform/ui/frame_widget.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/menu.h"
#include "platform/ui/qt_text.h"

namespace {
void FillPopup(QMenu* popup, CMenu* menu, QMainWindow* frame);

// A pop-up of the menu bar, or a pop-up inside a pop-up.
QMenu* MakePopup(const QString& title, CMenu* menu, QMainWindow* frame, QWidget* parent)
{
    auto* popup = new QMenu(title, parent);
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, menu, frame] {
        if (CFrameWnd* owner = FrameWidget::FrameOf(frame)) owner->OnInitMenuPopup(menu);
        FillPopup(popup, menu, frame);
    });
    QObject::connect(popup, &QMenu::aboutToHide, popup, [frame] {
        if (CFrameWnd* owner = FrameWidget::FrameOf(frame)) owner->OnExitMenuLoop();
    });
    FillPopup(popup, menu, frame);
    return popup;
}

void FillPopup(QMenu* popup, CMenu* menu, QMainWindow* frame)
{
    // The submenus made last time go with their actions.
    for (QAction* action : popup->actions()) {
        if (QMenu* inner = action->menu()) inner->deleteLater();
    }
    popup->clear();
    for (const CMenu::Item& item : menu->items()) {
        if (item.flags & MF_SEPARATOR) {
            popup->addSeparator();
            continue;
        }
        // Qt shows what follows a tab right-aligned, as the key hint; it is no shortcut.
        const QString text = ToQt(item.text);
        QAction* action;
        if (item.popup) {
            action = popup->addMenu(MakePopup(text, item.popup.get(), frame, popup));
        } else {
            action = popup->addAction(text);
            const UINT id = item.id;
            QObject::connect(action, &QAction::triggered, frame,
                             [frame, id] { PostCommand(frame, id, 0); });
            QObject::connect(action, &QAction::hovered, frame, [frame, id] {
                if (CFrameWnd* owner = FrameWidget::FrameOf(frame)) owner->OnMenuSelect(id);
            });
        }
        action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        action->setCheckable(item.flags & MF_CHECKED);
        action->setChecked(item.flags & MF_CHECKED);
    }
}
}  // namespace

void BuildMenuBar(QMainWindow* frame, CMenu* menu)
{
    auto* bar = new QMenuBar(frame);
    // The menu stays in the frame's window, wherever the desktop would like menus to be.
    bar->setNativeMenuBar(false);
    for (const CMenu::Item& item : menu->items()) {
        const QString text = ToQt(item.text);
        if (item.popup) {
            bar->addMenu(MakePopup(text, item.popup.get(), frame, bar));
        } else if (!(item.flags & MF_SEPARATOR)) {
            QAction* action = bar->addAction(text);
            const UINT id = item.id;
            QObject::connect(action, &QAction::triggered, frame,
                             [frame, id] { PostCommand(frame, id, 0); });
        }
    }
    frame->setMenuBar(bar);
}
