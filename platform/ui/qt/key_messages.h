#pragma once
// The key messages of a key event as the platform sends them: the virtual key of the key, the
// flags of WM_KEYDOWN and WM_KEYUP, and which keys are down. Internal to the class library.
#include "platform/core/types.h"

class QKeyEvent;

// The virtual key of the key, or 0: a Latin letter as the keyboard's layout has it, any other
// key of the typing block by its place on the keyboard (so that under a Russian layout a letter
// has the code of the Latin letter on its key and punctuation its OEM code, as the platform's
// layouts have them), the keypad and the named keys by what they do. A key event that does not
// say where its key is (one made by a program) is told by its Qt key alone.
UINT VirtualKeyOfKey(const QKeyEvent& event);

// lParam of WM_KEYDOWN: the repeat count, the scan code, the extended-key bit and, on
// auto-repeat, the previous-state bit.
LPARAM KeyDownFlags(const QKeyEvent& event);
// lParam of WM_KEYUP: a count of one, the scan code and extended bit, previous state and
// transition set.
LPARAM KeyUpFlags(const QKeyEvent& event);

// The keys whose WM_KEYDOWN was sent and whose WM_KEYUP was not yet, whichever window had them.
void KeyWentDown(UINT vk);
// Whether the key's WM_KEYDOWN was sent; it is up from now on.
bool KeyWentUp(UINT vk);
// Whether no key but Shift, Ctrl and Alt is down.
bool OnlyModifiersDown();
