#pragma once
// The desktop's list of recently used files, shared by every program of the user's session
// (recently-used.xbel of the freedesktop.org bookmark format). Documents opened and saved enter
// it beside the program's own recent-file list, and so do the pictures the programs save, so
// that file choosers and launchers offer them.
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

// Enters file into the list of ListPath() as used now by the running program, under its
// installed command; opensFile: the entry's command line opens the file with the program (a
// document), else it only starts the program (a picture that the program saved and never
// reads). The program goes on whether the list could be changed or not.
void AddForThisProgram(const QString& file, bool opensFile);
}  // namespace desktop_recent_files
