#pragma once
// The state of the keys. The low bit of GetKeyState is the toggle of Caps Lock, Num Lock and
// Scroll Lock: on an X desktop the keyboard's lights, which the server keeps whichever program
// had the keyboard; elsewhere the lock keys as the program has seen them, followed from the
// moment TrackLockKeys is first called (a status bar does so).
#include "platform/core/types.h"

using SHORT = std::int16_t;

SHORT GetKeyState(int nVirtKey);
void TrackLockKeys();
