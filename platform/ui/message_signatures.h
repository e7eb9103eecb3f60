#pragma once
// The handler signature of each window message, and how its parameters are unpacked.
// Included by wnd.h; add a message here before a map can take it.
#include "platform/core/geometry.h"
#include "platform/ui/messages.h"

class CWnd;
class CDC;
class CScrollBar;
CDC* DeviceContextFromHandle(HDC hDC);

namespace message_signatures {
inline CPoint PointOf(LPARAM lParam)
{
    return {static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),
            static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam)))};
}
inline CWnd* WindowOf(WPARAM wParam)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(wParam));
}
}  // namespace message_signatures

// void OnSomething()
template <UINT Message>
struct NoArguments {
    template <typename T>
    using Handler = void (T::*)();
    template <typename T>
    static LRESULT Call(T& t, Handler<T> h, WPARAM, LPARAM)
    {
        (t.*h)();
        return 0;
    }
};
template <>
struct MessageSignature<WM_PAINT> : NoArguments<WM_PAINT> {
};
template <>
struct MessageSignature<WM_DESTROY> : NoArguments<WM_DESTROY> {
};
template <>
struct MessageSignature<WM_CLOSE> : NoArguments<WM_CLOSE> {
};

// HCURSOR OnQueryDragIcon()
template <>
struct MessageSignature<WM_QUERYDRAGICON> {
    template <typename T>
    using Handler = HCURSOR (T::*)();
    template <typename T>
    static LRESULT Call(T& t, Handler<T> h, WPARAM, LPARAM)
    {
        return reinterpret_cast<LRESULT>((t.*h)());
    }
};

// void OnSysCommand(UINT nID, LPARAM lParam)
template <>
struct MessageSignature<WM_SYSCOMMAND> {
    template <typename T>
    using Handler = void (T::*)(UINT, LPARAM);
    template <typename T>
    static LRESULT Call(T& t, Handler<T> h, WPARAM w, LPARAM l)
    {
        (t.*h)(static_cast<UINT>(w), l);
        return 0;
    }
};

// void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags), and the same for the key messages
template <UINT Message>
struct KeyArguments {
    template <typename T>
    using Handler = void (T::*)(UINT, UINT, UINT);
    template <typename T>
    static LRESULT Call(T& t, Handler<T> h, WPARAM w, LPARAM l)
    {
        const auto flags = static_cast<std::uintptr_t>(l);
        (t.*h)(static_cast<UINT>(w), LOWORD(flags), HIWORD(flags));
        return 0;
    }
};
template <>
struct MessageSignature<WM_CHAR> : KeyArguments<WM_CHAR> {
};
template <>
struct MessageSignature<WM_SYSCHAR> : KeyArguments<WM_SYSCHAR> {
};
template <>
struct MessageSignature<WM_KEYDOWN> : KeyArguments<WM_KEYDOWN> {
};
template <>
struct MessageSignature<WM_KEYUP> : KeyArguments<WM_KEYUP> {
};

// void OnLButtonDown(UINT nFlags, CPoint point), and the same for the other mouse messages
template <UINT Message>
struct MouseArguments {
    template <typename T>
    using Handler = void (T::*)(UINT, CPoint);
    template <typename T>
    static LRESULT Call(T& t, Handler<T> h, WPARAM w, LPARAM l)
    {
        (t.*h)(static_cast<UINT>(w), message_signatures::PointOf(l));
        return 0;
    }
};
template <>
struct MessageSignature<WM_LBUTTONDOWN> : MouseArguments<WM_LBUTTONDOWN> {
};
template <>
struct MessageSignature<WM_LBUTTONUP> : MouseArguments<WM_LBUTTONUP> {
};
template <>
struct MessageSignature<WM_LBUTTONDBLCLK> : MouseArguments<WM_LBUTTONDBLCLK> {
};
template <>
struct MessageSignature<WM_RBUTTONDOWN> : MouseArguments<WM_RBUTTONDOWN> {
};
template <>
struct MessageSignature<WM_MOUSEMOVE> : MouseArguments<WM_MOUSEMOVE> {
};

// void OnSize(UINT nType, int cx, int cy)
template <>
struct MessageSignature<WM_SIZE> {
    template <typename T>
    using Handler = void (T::*)(UINT, int, int);
    template <typename T>
    static LRESULT Call(T& t, Handler<T> h, WPARAM w, LPARAM l)
    {
        const auto size = static_cast<std::uintptr_t>(l);
        (t.*h)(static_cast<UINT>(w), LOWORD(size), HIWORD(size));
        return 0;
    }
};

// int OnCreate(LPCREATESTRUCT): -1 makes the creation fail
template <>
struct MessageSignature<WM_CREATE> {
    template <typename T>
    using Handler = int (T::*)(LPCREATESTRUCT);
    template <typename T>
    static LRESULT Call(T& t, Handler<T> h, WPARAM, LPARAM l)
    {
        return (t.*h)(reinterpret_cast<LPCREATESTRUCT>(l));
    }
};

// void OnSetFocus(CWnd* pOldWnd), void OnKillFocus(CWnd* pNewWnd)
template <UINT Message>
struct FocusArguments {
    template <typename T>
    using Handler = void (T::*)(CWnd*);
    template <typename T>
    static LRESULT Call(T& t, Handler<T> h, WPARAM w, LPARAM)
    {
        (t.*h)(message_signatures::WindowOf(w));
        return 0;
    }
};
template <>
struct MessageSignature<WM_SETFOCUS> : FocusArguments<WM_SETFOCUS> {
};
template <>
struct MessageSignature<WM_KILLFOCUS> : FocusArguments<WM_KILLFOCUS> {
};

// void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar): lParam is the control
template <UINT Message>
struct ScrollArguments {
    template <typename T>
    using Handler = void (T::*)(UINT, UINT, CScrollBar*);
    template <typename T>
    static LRESULT Call(T& t, Handler<T> h, WPARAM w, LPARAM l)
    {
        CWnd* control = CWnd::FromHandle(reinterpret_cast<HWND>(l));
        (t.*h)(LOWORD(w), HIWORD(w), reinterpret_cast<CScrollBar*>(control));
        return 0;
    }
};
template <>
struct MessageSignature<WM_HSCROLL> : ScrollArguments<WM_HSCROLL> {
};
template <>
struct MessageSignature<WM_VSCROLL> : ScrollArguments<WM_VSCROLL> {
};

// BOOL OnEraseBkgnd(CDC* pDC)
template <>
struct MessageSignature<WM_ERASEBKGND> {
    template <typename T>
    using Handler = BOOL (T::*)(CDC*);
    template <typename T>
    static LRESULT Call(T& t, Handler<T> h, WPARAM w, LPARAM)
    {
        return (t.*h)(DeviceContextFromHandle(reinterpret_cast<HDC>(w)));
    }
};

// void OnContextMenu(CWnd* pWnd, CPoint pos)
template <>
struct MessageSignature<WM_CONTEXTMENU> {
    template <typename T>
    using Handler = void (T::*)(CWnd*, CPoint);
    template <typename T>
    static LRESULT Call(T& t, Handler<T> h, WPARAM w, LPARAM l)
    {
        (t.*h)(message_signatures::WindowOf(w), message_signatures::PointOf(l));
        return 0;
    }
};

// BOOL OnInitDialog(): TRUE lets the dialog put the focus on its first tab stop
template <>
struct MessageSignature<WM_INITDIALOG> {
    template <typename T>
    using Handler = BOOL (T::*)();
    template <typename T>
    static LRESULT Call(T& t, Handler<T> h, WPARAM, LPARAM)
    {
        return (t.*h)();
    }
};
