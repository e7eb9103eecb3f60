#pragma once
// Window classes: a name that says how a window of that kind is made and behaves. The
// controls register theirs with the class library; programs register their own for frames
// and views.
#include <functional>

#include "platform/ui/wnd.h"

inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;

class QWidget;

struct WindowClassInfo {
    UINT style = 0;
    // Makes the widget of a new window and its bridge; parent is null for a top-level window.
    std::function<WindowBridge*(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle)> create;
};

void RegisterWindowClass(const char* name, WindowClassInfo info);
const WindowClassInfo* FindWindowClass(const char* name);

// Makes a window of the class that cs names with the position and size that cs gives, not
// yet attached to any object; null when the class is unknown.
HWND CreateWindowOfClass(const CREATESTRUCT& cs, QWidget* parent);
