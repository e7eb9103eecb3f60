#pragma once
// The lights of the lock keys as the X server keeps them: the one truth about Caps Lock,
// Num Lock and Scroll Lock on an X desktop, whichever window had the keyboard when they
// changed. Internal to the class library.
#include <optional>

struct _XDisplay;

enum class LockLight { caps, num, scroll };

// The light on the core keyboard of display; none when the keyboard has no such light.
std::optional<bool> ReadLockLight(_XDisplay* display, LockLight light);
// The light on the keyboard of the X display that the application runs on; none off X.
std::optional<bool> ApplicationLockLight(LockLight light);
