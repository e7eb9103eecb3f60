#pragma once
// The style of every program: Qt's own, but with the tool bars' overflow arrows looked up in the
// desktop's icon theme when one is first drawn instead of when a tool bar is made. Qt's tool bar
// asks for its arrows as it is built, and the first look-up reads the theme's index: a twentieth
// of a frame program's start-up, for an arrow that shows only on a bar too narrow for its
// buttons. The arrows look as they did.
#include <QStyle>

namespace qt_bridge {
// Makes the application's style the one above, around the style Qt chose for the desktop.
void InstallApplicationStyle();

// The style above around base (Qt's choice for the desktop when null), which it takes.
QStyle* ApplicationStyleAround(QStyle* base);
}  // namespace qt_bridge
