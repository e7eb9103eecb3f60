#pragma once
// The lights of the lock keys as the X server keeps them: the one truth about Caps Lock,
// Num Lock and Scroll Lock on an X desktop, whichever window had the keyboard when they
// changed. Internal to the class library.
#include <array>
#include <optional>

struct _XDisplay;

enum class LockLight { caps, num, scroll };

// Each light by its LockLight; none for a light the keyboard does not have.
using LockLights = std::array<std::optional<bool>, 3>;

// The lights on the core keyboard of display, all three from one reply of the server; all none
// off X.
LockLights ReadLockLights(_XDisplay* display);
// The lights on the keyboard of the X display that the application runs on; all none off X.
LockLights ApplicationLockLights();
