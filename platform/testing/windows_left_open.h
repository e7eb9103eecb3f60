#pragma once
// A window that a test leaves open would take the keyboard, the activation or the answers of the
// tests after it: a test that leaves one fails.

namespace testing_support {

// Adds to GoogleTest the check, after each test, that no top-level window is still shown; one
// that is, is named in the failure and closed.
void FailTestsThatLeaveWindowsOpen();

}  // namespace testing_support
