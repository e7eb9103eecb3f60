#pragma once
// The state of the keys as the program has seen them. The low bit of GetKeyState is the toggle
// of Caps Lock, Num Lock and Scroll Lock. The lock keys are followed from the moment
// TrackLockKeys is first called (a status bar does so), and on an X11 desktop every key event
// also carries the true state of Caps Lock and Num Lock.
#include "platform/core/types.h"

using SHORT = std::int16_t;

SHORT GetKeyState(int nVirtKey);
void TrackLockKeys();
