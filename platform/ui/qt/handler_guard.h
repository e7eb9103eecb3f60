#pragma once
// The one guard around every way from Qt into a program's handlers (a message, the idle update,
// a menu about to show, a menu item highlighted): a failure that escapes the handlers is told to
// the user and goes no further, so that it never unwinds through Qt. Internal to the class
// library.
#include <functional>
#include <optional>

#include "platform/core/cstring.h"

// The text that tells of step's failure, or nothing when it succeeded.
std::optional<CString> FailureOf(const std::function<void()>& step);
// Tells the user of a failure that FailureOf found.
void ReportFailure(const CString& text);
// Runs step and tells the user of its failure.
void RunGuarded(const std::function<void()>& step);
// The same for a step that runs whenever the program is idle: a failure that repeats each time
// is told once, not again at every idle moment (the report itself makes one). The step says
// whether it did anything: one that found nothing to do leaves the last failure standing.
void RunGuardedWhenIdle(const std::function<bool()>& step);
