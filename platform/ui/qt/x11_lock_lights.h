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
// The number of the keyboard's indicator that shows each light, by its name; none where the
// keyboard has no indicator of that name.
using LockIndicators = std::array<std::optional<int>, 3>;

// The lights on the core keyboard of display, all three from one reply of the server; all none
// off X.
LockLights ReadLockLights(_XDisplay* display);
// The lights on the keyboard of the X display that the application runs on; all none off X.
LockLights ApplicationLockLights();

LockIndicators ReadLockIndicators(_XDisplay* display);
// The lights that the state of the keyboard's indicators, one bit each, shows.
LockLights LightsOfIndicators(const LockIndicators& indicators, unsigned state);
// The state of the indicators that an event of the X connection tells, when it is the keyboard
// extension's notice that an indicator changed (its events are numbered from xkbEventBase).
std::optional<unsigned> IndicatorStateOfEvent(const void* xcbEvent, int xkbEventBase);

// From the first call on, follows the lights of the application's X display through the
// keyboard's indicator events, so that knowing them costs no request: the lights now, or none
// off X.
std::optional<LockLights> FollowedLockLights();
// Scroll Lock as the platform has it: a keymap whose Scroll Lock key locks no modifier never
// lights the indicator, so its press toggles the indicator by name, for every program.
void ScrollLockPressed();
