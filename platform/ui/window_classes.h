#pragma once
// Window classes: a name that says how a window of that kind is made and behaves. Programs
// name the classes of their frames and views here; the controls' classes come with the class
// library.
#include "platform/ui/wnd.h"

inline constexpr UINT CS_VREDRAW = 0x0001;
inline constexpr UINT CS_HREDRAW = 0x0002;
inline constexpr UINT CS_DBLCLKS = 0x0008;

// System colours, and the background brush of a window class. As in the desktop's class
// records, a brush is named by a system colour's index plus one (COLOR_WINDOW + 1 is the window
// colour), so that null stays "no background": the window paints all of itself.
inline constexpr int COLOR_WINDOW = 5;
struct ClassBackground;
using HBRUSH = const ClassBackground*;
HBRUSH ClassBrush(int nColorIndexPlusOne);

// The desktop's own cursors.
inline constexpr UINT IDC_ARROW = 32512;
inline constexpr UINT IDC_IBEAM = 32513;
inline constexpr UINT IDC_WAIT = 32514;
inline constexpr UINT IDC_CROSS = 32515;
HCURSOR LoadStandardCursor(UINT nIDCursor);

// The name of the class of plain windows (frames, views) with this class style, cursor,
// background and icon, registered the first time it is asked for. A child window of such a class
// is a widget painted through WM_PAINT, with a sunken edge for WS_EX_CLIENTEDGE or a line for
// WS_BORDER around its client area; a top-level one is a main window whose edges take control
// bars. Without CS_HREDRAW and CS_VREDRAW a resize repaints only what it uncovers.
const char* PlainWindowClass(UINT nClassStyle, HCURSOR hCursor = nullptr,
                             HBRUSH hbrBackground = nullptr, HICON hIcon = nullptr);
