// The accessibility interface of a frame's menu items. Qt's own reads an item's whole text as
// its name, key hint and all, and binds it to its mnemonic only, since the accelerator table
// and not the item's shortcut sends the command. This one splits the text at the tab.
#include "platform/ui/qt/menu_item_accessible.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>

#include "platform/ui/qt/dialog_keys.h"

namespace {
// The name of the dynamic property that ReadAsMenuItem sets on an action and MenuItemFactory looks
// for; an action without it is left to Qt's own interface.
constexpr char kReadAsMenuItem[] = "readAsMenuItem";

// The text before the tab, with the mnemonic's mark taken out as the desktop reads it.
QString NameOf(const QString& text)
{
    return WithoutMnemonicMarks(text.section('\t', 0, 0));
}

// The mnemonic comes first and the hint last, an order that text() relies on when it takes the
// last entry as the accelerator. For "&Open\tCtrl+O" the list is Alt+O, Ctrl+O; without the tab
// part it is Alt+O alone, and a text with neither gives an empty list.
QStringList KeyBindingsOf(const QString& text)
{
    QStringList bindings;
    const QKeySequence mnemonic = QKeySequence::mnemonic(text.section('\t', 0, 0));
    if (!mnemonic.isEmpty()) bindings << mnemonic.toString(QKeySequence::NativeText);
    const QString hint = text.section('\t', 1).trimmed();
    if (!hint.isEmpty()) bindings << hint;
    return bindings;
}

// One menu item as a screen reader sees it, computed afresh from the action and its menu or menu
// bar at each question, so that a changed text, state or submenu needs no notice here. The owner
// is the accessible parent, and the item's submenu, if it has one, its only child.
class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    MenuItemAccessible(QAction* action, QWidget* owner) : m_action(action), m_owner(owner) {}

    // Both halves are needed: the action may be deleted before its menu, or the menu before the
    // action.
    bool isValid() const override { return m_action && m_owner; }
    QObject* object() const override { return m_action; }
    QWindow* window() const override
    {
        // A menu bar inside a frame usually has no native window of its own, so the nearest
        // ancestor that has one answers for it.
        if (!m_owner) return nullptr;
        if (QWindow* own = m_owner->windowHandle()) return own;
        const QWidget* native = m_owner->nativeParentWidget();
        return native ? native->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_owner.data());
    }
    QAccessibleInterface* child(int index) const override
    {
        // Only index 0 exists, and only while the action has a submenu.
        return index == 0 && Popup() ? QAccessible::queryAccessibleInterface(Popup()) : nullptr;
    }
    int childCount() const override { return Popup() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child && Popup() && child->object() == Popup() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point is in screen coordinates, as the popup's rectangle is. A point on the item
        // itself gives null, since the item is not its own child.
        QAccessibleInterface* popup = child(0);
        return popup && popup->rect().contains(x, y) ? popup : nullptr;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (!m_action) return {};
        if (kind == QAccessible::Name) return NameOf(m_action->text());
        // The key that sends the command, or else the mnemonic.
        if (kind == QAccessible::Accelerator) {
            const QStringList bindings = KeyBindingsOf(m_action->text());
            return bindings.isEmpty() ? QString() : bindings.back();
        }
        return {};
    }
    // The text belongs to the action, so a change asked for by a screen reader is ignored.
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        // The geometry comes in the owner's coordinates and is moved to the screen's at the end.
        // An owner that is gone fails both casts and gives an empty rectangle, so the last line
        // has an owner to ask.
        QRect place;
        if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data())) {
            place = bar->actionGeometry(m_action);
        } else if (auto* menu = qobject_cast<QMenu*>(m_owner.data())) {
            place = menu->actionGeometry(m_action);
        } else {
            return {};
        }
        return QRect(m_owner->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::Role role() const override
    {
        return m_action && m_action->isSeparator() ? QAccessible::Separator
                                                   : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // Must come first: everything below reads through both pointers.
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        if (!m_owner->testAttribute(Qt::WA_WState_Visible) || !m_action->isVisible())
            state.invisible = true;
        QAction* active = nullptr;
        if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data())) active = bar->activeAction();
        if (auto* menu = qobject_cast<QMenu*>(m_owner.data())) active = menu->activeAction();
        // The item that its bar or menu has highlighted counts as focused, though the keyboard
        // focus of the widgets may lie elsewhere.
        state.focused = active == m_action;
        state.hotTracked = m_owner->style()->styleHint(QStyle::SH_Menu_MouseTracking) != 0;
        state.disabled = m_action->isSeparator() || !m_action->isEnabled();
        state.checkable = m_action->isCheckable();
        state.checked = m_action->isChecked();
        state.hasPopup = Popup() != nullptr;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast to the second base has to be made here, because the caller gets a bare void
        // pointer and the two bases lie at different addresses in the object.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    // One action at most: an item with a submenu offers to show it, another item offers to be
    // pressed, and a separator offers nothing.
    QStringList actionNames() const override
    {
        if (!m_action || m_action->isSeparator()) return {};
        return {Popup() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString& name) override
    {
        // A disabled item does nothing, whichever action is named.
        if (!isValid() || !m_action->isEnabled()) return;
        if (name == pressAction()) {
            m_action->trigger();
        } else if (name == showMenuAction() && Popup()) {
            // Showing works as a toggle: an open submenu is hidden, and a closed one is reached by
            // making its item the active one of the bar or menu.
            if (Popup()->isVisible()) {
                Popup()->hide();
            } else if (auto* bar = qobject_cast<QMenuBar*>(m_owner.data())) {
                bar->setActiveAction(m_action);
            } else if (auto* menu = qobject_cast<QMenu*>(m_owner.data())) {
                menu->setActiveAction(m_action);
            }
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override
    {
        // An action that the item does not offer has no keys, so asking a submenu's item for the
        // press action's keys gives an empty list.
        if (!m_action || !actionNames().contains(name)) return {};
        return KeyBindingsOf(m_action->text());
    }

private:
    QMenu* Popup() const { return m_action ? m_action->menu() : nullptr; }

    // Guarded pointers, since the interface may be asked after Qt has deleted the action or the
    // widget; they then read as null.
    QPointer<QAction> m_action;
    QPointer<QWidget> m_owner;
};

// Qt calls this with an object's class name and goes on looking elsewhere when it gets null. That
// is the answer for other objects, for unmarked actions and for actions that are in no menu or
// menu bar. An interface returned from here belongs to Qt, which deletes it.
QAccessibleInterface* MenuItemFactory(const QString& className, QObject* object)
{
    auto* action = qobject_cast<QAction*>(object);
    if (className != QLatin1String("QAction") || !action ||
        !action->property(kReadAsMenuItem).toBool()) {
        return nullptr;
    }
    // An action may also sit in other widgets, such as a tool bar, which are passed over. With
    // several menus the first one found becomes the owner and gives the item its parent and place.
    for (QObject* associated : action->associatedObjects()) {
        if (qobject_cast<QMenu*>(associated) || qobject_cast<QMenuBar*>(associated))
            return new MenuItemAccessible(action, static_cast<QWidget*>(associated));
    }
    return nullptr;
}
}  // namespace

void ReadAsMenuItem(QAction* action)
{
    // The initializer of a local static runs once, so the factory is installed at the first marked
    // action and not again for each later one.
    static const bool installed = [] {
        QAccessible::installFactory(MenuItemFactory);
        return true;
    }();
    static_cast<void>(installed);
    action->setProperty(kReadAsMenuItem, true);
}
