#pragma once
// The registry of window classes: each name maps to how a window of that class is made, its Qt
// widget and the bridge that turns the widget's events into messages. The controls register
// theirs when the registry is first used; plain windows register theirs when first asked for.
#include <functional>

#include "platform/ui/window_classes.h"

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
