#pragma once
// Message maps: each class that takes messages holds one ordered table of entries, chained to
// its base class's table. Dispatch walks the class's own table first, in order, then the
// base's, and so on up the chain; the first entry that matches runs.
//
// Entries are made with the builders of namespace msg, which check the handler's signature
// against the message at compile time:
//
//     msg::On<WM_PAINT>(&CStarterDlg::OnPaint)
//     msg::Notification(BN_CLICKED, IDC_BUTTON1, &CStarterDlg::OnButton1)
//     msg::Command(ID_FILE_SAVE, &CChildView::OnFileSave)
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/core/types.h"
#include "platform/ui/messages.h"

class CCmdTarget;
class CCmdUI;

// One message in flight; a handler's result goes back in result.
struct MessageCall {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LRESULT result = 0;
};

struct MessageEntry {
    UINT message;      // the window message, or WM_COMMAND for commands and notifications
    int code = 0;      // WM_COMMAND only: the notification code, or CN_UPDATE_COMMAND_UI
    UINT idFirst = 0;  // WM_COMMAND only: the command or control identifiers it takes
    UINT idLast = 0;
    std::function<void(CCmdTarget&, MessageCall&)> call;

    bool TakesCommand(UINT id, int nCode) const
    {
        return message == WM_COMMAND && code == nCode && idFirst <= id && id <= idLast;
    }
};

struct MessageMap {
    const MessageMap* base;
    std::vector<MessageEntry> entries;

    // The first entry for a window message other than WM_COMMAND, searching up the chain.
    const MessageEntry* FindMessage(UINT message) const;
    // The first entry for command id with the notification code, searching up the chain.
    const MessageEntry* FindCommand(UINT id, int code) const;
};

// How a message's parameters become a handler's arguments, and its result the message's:
// one specialisation per message, in message_signatures.h.
template <UINT Message>
struct MessageSignature;

namespace msg {

// A window message, its handler's signature fixed by the message.
template <UINT Message, typename T, typename Handler>
MessageEntry On(Handler T::*handler)
{
    using Expected = typename MessageSignature<Message>::template Handler<T>;
    static_assert(std::is_same_v<Handler T::*, Expected>,
                  "the handler's signature does not fit this message");
    return {Message, 0, 0, 0, [handler](CCmdTarget& target, MessageCall& call) {
                call.result = MessageSignature<Message>::Call(static_cast<T&>(target), handler,
                                                              call.wParam, call.lParam);
            }};
}

// A notification with its code from the control with that identifier: void OnSomething().
template <typename T>
MessageEntry Notification(UINT code, UINT id, void (T::*handler)())
{
    return {WM_COMMAND, static_cast<int>(code), id, id,
            [handler](CCmdTarget& target, MessageCall&) { (static_cast<T&>(target).*handler)(); }};
}

// A command from a menu, an accelerator or a tool-bar button: void OnSomething().
template <typename T>
MessageEntry Command(UINT id, void (T::*handler)())
{
    return Notification(0, id, handler);
}

// A run of commands with neighbouring identifiers: void OnSomething(UINT id).
template <typename T>
MessageEntry CommandRange(UINT first, UINT last, void (T::*handler)(UINT))
{
    return {WM_COMMAND, CN_COMMAND, first, last, [handler](CCmdTarget& target, MessageCall& call) {
                (static_cast<T&>(target).*handler)(static_cast<UINT>(call.wParam));
            }};
}

// The question whether a command is enabled (checked, ...): void OnUpdateSomething(CCmdUI*).
template <typename T>
MessageEntry UpdateCommandUI(UINT id, void (T::*handler)(CCmdUI*))
{
    return {WM_COMMAND, CN_UPDATE_COMMAND_UI, id, id,
            [handler](CCmdTarget& target, MessageCall& call) {
                (static_cast<T&>(target).*handler)(reinterpret_cast<CCmdUI*>(call.lParam));
            }};
}

}  // namespace msg
