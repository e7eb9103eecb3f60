#pragma once
// The program's per-user settings file, $XDG_CONFIG_HOME/COMPANY/PROGRAM.conf (~/.config without
// the variable), opened only when it and the lock file beside it are regular files or not there
// yet. Like a document, a settings file that is a pipe, a device or a folder is never opened:
// reading a pipe would block the program, and writing would replace the device by a regular
// file; nor are settings whose lock cannot be made, which Qt would wait for without end. The
// program then runs with its defaults and keeps nothing, and says why on standard error, once
// for each file.
#include <QSettings>
#include <QString>

#include <memory>

namespace qt_bridge {

QString ProgramSettingsPath(const QString& organization, const QString& application);
// Tests keep the settings in a folder of their own; an empty folder is the user's again.
void SetProgramSettingsFolder(const QString& folder);

// Nothing when the file or its lock is there but not a regular file.
std::unique_ptr<QSettings> OpenProgramSettings(const QString& organization,
                                               const QString& application);

}  // namespace qt_bridge
