#pragma once
// Lets the event loop run until it has nothing left to do and waits, as a program's loop does
// between inputs: posted commands are carried out and whatever updates itself when the program
// is idle (the frames' tool bars and status bars) has done so.
namespace testing_support {

void LetIdle();

}  // namespace testing_support
