// A frame's menu bar, made from its CMenu. Each pop-up is filled from the menu's data every time
// it opens, after the frame has updated its items through the routing chain, so that enabling
// and check marks are the current ones.
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "platform/ui/frame_wnd.h"
#include "platform/ui/menu.h"
#include "platform/ui/qt/frame_widget.h"
#include "platform/ui/qt/handler_guard.h"
#include "platform/ui/qt/menu_item_accessible.h"
#include "platform/ui/qt/qt_text.h"

namespace {
// Greyed items are highlighted like any other, by the mouse and by the arrow keys, so that
// they show their prompt; only choosing one does nothing.
class GreyedItemsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (element == CE_MenuItem && item && (item->state & State_Selected) &&
            !(item->state & State_Enabled)) {
            // Some styles highlight enabled items only: the highlight goes under the grey text.
            painter->fillRect(item->rect,
                              item->palette.brush(QPalette::Active, QPalette::Highlight));
            QStyleOptionMenuItem unselected(*item);
            unselected.state &= ~State_Selected;
            QProxyStyle::drawControl(element, &unselected, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};
}  // namespace

QStyle* qt_bridge::MenuStyle()
{
    static QPointer<GreyedItemsStyle> style;
    if (!style) {
        style = new GreyedItemsStyle;
        style->setParent(qApp);  // goes with the application, after every menu
    }
    return style;
}

namespace {
// An item of the menu bar or of a pop-up, read as a menu item from the start.
QAction* MenuItemAction(const QString& text, QWidget* menu)
{
    auto* action = new QAction(text, menu);
    ReadAsMenuItem(action);
    menu->addAction(action);
    return action;
}

void FillPopup(QMenu* popup, CMenu* menu, QMainWindow* frame);

// A pop-up of the menu bar, or a pop-up inside a pop-up.
QMenu* MakePopup(const QString& title, CMenu* menu, QMainWindow* frame, QWidget* parent)
{
    auto* popup = new QMenu(title, parent);
    ReadAsMenuItem(popup->menuAction());
    popup->setStyle(qt_bridge::MenuStyle());
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, menu, frame] {
        if (CFrameWnd* owner = FrameWidget::FrameOf(frame))
            RunGuarded([owner, menu] { owner->OnInitMenuPopup(menu); });
        FillPopup(popup, menu, frame);
    });
    QObject::connect(popup, &QMenu::aboutToHide, popup, [frame] {
        if (CFrameWnd* owner = FrameWidget::FrameOf(frame))
            RunGuarded([owner] { owner->OnExitMenuLoop(); });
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
        const QString text = qt_bridge::ToQt(item.text);
        QAction* action;
        if (item.popup) {
            action = popup->addMenu(MakePopup(text, item.popup.get(), frame, popup));
        } else {
            action = MenuItemAction(text, popup);
            const UINT id = item.id;
            QObject::connect(action, &QAction::triggered, frame,
                             [frame, id] { qt_bridge::PostCommand(frame, id, 0); });
            QObject::connect(action, &QAction::hovered, frame, [frame, id] {
                if (CFrameWnd* owner = FrameWidget::FrameOf(frame))
                    RunGuarded([owner, id] { owner->OnMenuSelect(id); });
            });
        }
        action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        action->setCheckable(item.flags & MF_CHECKED);
        action->setChecked(item.flags & MF_CHECKED);
    }
}
}  // namespace

void qt_bridge::BuildMenuBar(QMainWindow* frame, CMenu* menu)
{
    auto* bar = new QMenuBar(frame);
    // The menu stays in the frame's window, wherever the desktop would like menus to be.
    bar->setNativeMenuBar(false);
    for (const CMenu::Item& item : menu->items()) {
        const QString text = qt_bridge::ToQt(item.text);
        if (item.popup) {
            bar->addMenu(MakePopup(text, item.popup.get(), frame, bar));
        } else if (!(item.flags & MF_SEPARATOR)) {
            QAction* action = MenuItemAction(text, bar);
            const UINT id = item.id;
            QObject::connect(action, &QAction::triggered, frame,
                             [frame, id] { qt_bridge::PostCommand(frame, id, 0); });
        }
    }
    frame->setMenuBar(bar);
}
