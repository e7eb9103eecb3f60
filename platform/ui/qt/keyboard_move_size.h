#pragma once
// Moving and sizing a window by the keyboard, as the system menu's Move and Size do. Where the
// program does it itself, the arrows move the window (for Size, the first arrow along each axis
// picks the edge that the next ones move), Return or a mouse click keeps the place, Escape puts
// the window back where it was; until then no key, nor the click, reaches any window of the
// program. Internal to the class library.
class QWidget;

namespace keyboard_move_size {

// Starts moving (with size, sizing) window by whoever the desktop has for it: the window
// manager's keyboard move, the compositor's, or the program's own. Returns at once.
void Start(QWidget* window, bool size);

// True while the program's own move or size runs.
bool Running();

}  // namespace keyboard_move_size
