#pragma once
// What the desktop's window manager does for the program's windows. An X display may run none:
// then nobody minimises or maximises a window, and moving one by the keyboard is the program's
// own work. Internal to the class library.
#include <optional>

class QWidget;

namespace window_manager {

// Who carries out a move or size that the user asked for from the system menu.
enum class Mover {
    program,                  // the program itself, from the keyboard
    windowManagerByKeyboard,  // the window manager's keyboard move and size
    compositorByPointer,      // the compositor's move and size, which follow the pointer
};

struct Abilities {
    bool keepsWindowStates = true;  // minimises, maximises and restores a window when asked
    Mover mover = Mover::program;
};

// What the desktop the application runs on does now; asked afresh every time, since a window
// manager may start or end while the program runs.
Abilities OfDesktop();

// Asks the X window manager to move (or, with size, to size) window by the keyboard, as its own
// key binding for it would; false when there is nobody to ask.
bool RequestKeyboardMoveSize(QWidget* window, bool size);

// The abilities that OfDesktop answers while this object lives, for the tests of what the class
// library does on a desktop unlike the one the tests run on.
class Pretend {
public:
    explicit Pretend(Abilities abilities);
    ~Pretend();
    Pretend(const Pretend&) = delete;
    Pretend& operator=(const Pretend&) = delete;

private:
    std::optional<Abilities> m_before;
};

}  // namespace window_manager
