#pragma once
// The state of the keys. The low bit of GetKeyState is the toggle of Caps Lock, Num Lock and
// Scroll Lock: on an X desktop the keyboard's lights, which the server keeps whichever program
// had the keyboard; elsewhere the lock state that came with the last key (Scroll Lock, which
// no key event carries, as its key toggles it), followed from the moment TrackLockKeys is first
// called (a status bar does so).
#include "platform/core/types.h"

class QKeyEvent;

using SHORT = std::int16_t;

SHORT GetKeyState(int nVirtKey);
void TrackLockKeys();

// The locks as a key event of the desktop's keyboard tells them, where the X server does not:
// the modifier state that comes with the key, before the key's own change.
struct SeenLocks {
    bool caps = false;
    bool num = false;
    bool scroll = false;
    bool operator==(const SeenLocks&) const = default;
};
void FollowLockKeys(SeenLocks& locks, const QKeyEvent& key);
