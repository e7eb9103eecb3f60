#pragma once
// The desktop's list of recently used files, shared by every program of the user's session
// (recently-used.xbel of the freedesktop.org bookmark format). Documents opened and saved enter
// it beside the program's own recent-file list, so that file choosers and launchers offer them.
#include <QString>

namespace desktop_recent_files {
// $XDG_DATA_HOME/recently-used.xbel, ~/.local/share/recently-used.xbel without the variable.
QString ListPath();

// The program that used a file, as the list names it: its command and the command line that
// opens a file with it (%f stands for the file).
struct Application {
    QString name;
    QString exec;
};

// Enters file, as used now by application, into the list at xbel, keeping every entry of other
// programs as it is. The list is changed under a lock and replaced whole, never written in
// place. False, with the list as it was, when it cannot be read (a file not in the format is
// left alone) or written.
bool Add(const QString& xbel, const QString& file, const Application& application);
}  // namespace desktop_recent_files
