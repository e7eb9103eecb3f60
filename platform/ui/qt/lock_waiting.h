#pragma once
// Waiting for a lock file that programs of ours take around a change of a shared list. Qt's own
// wait tries again after ever longer pauses, so that a program among several busy ones may find
// the lock taken at each of its few tries and give up while the others take turns; this one tries
// often and keeps its place in the race.
#include <QLockFile>

// True once lock is held; false after patienceMs, or at once, with a line on standard error,
// when the lock file cannot be made at all (a folder or a special file in its place, a folder
// that may not be written).
bool WaitForLock(QLockFile& lock, int patienceMs);
