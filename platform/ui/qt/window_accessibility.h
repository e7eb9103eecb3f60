#pragma once
// The accessibility interfaces of the class library's windows, as a screen reader reads them:
// a view is the text it draws (its caret's place among it, each change told as it is
// painted) or the picture it draws; a message box is an alert; the frame's middle, under its
// pane, is left out of what is read, and a child window's edge is only the place of what it
// shows; a tool bar's button for the buttons it has no room for is named; an icon control is
// the program's icon. Internal to the
// class library.
#include "platform/ui/qt/drawn_content.h"

class QWidget;
class WindowBridge;

namespace accessibility {

// Puts the interfaces before Qt's own; once, with the first window of the program.
void Install();

// What a paint of bridge's client area changed, told to whoever reads the window.
void ContentChanged(WindowBridge& bridge, const DrawnContent::Before& before);

// A top-level window's title changed: its views, named by it, are renamed.
void TitleChanged(QWidget* window);

}  // namespace accessibility
