#pragma once
// Handles of the window system. Each is an opaque pointer to an object of the class library's
// bridge to Qt; programs only pass them around and compare them with null.
#include "platform/core/types.h"

class WindowBridge;
struct IconImage;
struct DeviceContext;

using HWND = WindowBridge*;
using HICON = const IconImage*;
using HCURSOR = HICON;
using HDC = DeviceContext*;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;

constexpr WPARAM MAKEWPARAM(WORD low, WORD high)
{
    return MAKELONG(low, high);
}
constexpr LPARAM MAKELPARAM(WORD low, WORD high)
{
    return static_cast<LPARAM>(MAKELONG(low, high));
}
