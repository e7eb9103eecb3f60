#pragma once
// A modal window that no answer waits for would keep the test in its modal run until the test's
// time runs out: it fails the test at once, named by its title and text, and is closed.

namespace testing_support {

// Watches the dialogs and modal windows shown: one that is then run modally while no answer
// waits for a modal window fails the test that showed it.
void FailModalWindowsThatNoAnswerAwaits();

}  // namespace testing_support
