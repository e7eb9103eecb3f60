#pragma once
// Temporary files that must not outlive the process when it is told to end. A file that is
// remembered here is removed by a handler of SIGTERM, SIGINT, SIGHUP (its terminal closed) and
// SIGQUIT, which then lets the signal end the process as it would have. The handler is
// installed as files are remembered, and only for a signal whose action is the default one: a
// program that ignores a signal or handles it itself keeps doing so.
#include <string>

namespace temporary_files {

// Remembers the file name in the folder open as folder (a descriptor that stays open until the
// file is forgotten; a name relative to it fits wherever the folder is) and returns a ticket
// for Forget; -1 when the record is full or the name too long, and then the file is only left
// behind by a signal.
int Remember(int folder, const std::string& name);

// Forgets the file of the ticket; -1 is no ticket.
void Forget(int ticket);

}  // namespace temporary_files
