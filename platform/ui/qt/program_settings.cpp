#include "platform/ui/qt/program_settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <iostream>
#include <set>

#include "platform/core/file_kind.h"

namespace qt_bridge {
namespace {
QString& SettingsFolder()
{
    static QString folder;
    return folder;
}
}  // namespace

void SetProgramSettingsFolder(const QString& folder)
{
    SettingsFolder() = folder;
}

// The path Qt's settings use for the company and the program, named here so that it is looked
// at before Qt opens it: Qt reads the file as soon as its settings object is made.
QString ProgramSettingsPath(const QString& organization, const QString& application)
{
    const QString folder =
        SettingsFolder().isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            : SettingsFolder();
    return QDir(folder).filePath(organization + "/" + application + ".conf");
}

std::unique_ptr<QSettings> OpenProgramSettings(const QString& organization,
                                               const QString& application)
{
    const QString path = ProgramSettingsPath(organization, application);
    // Qt's settings write under a lock file beside theirs, and wait for good for one that
    // cannot be made.
    for (const QString& file : {path, path + ".lock"}) {
        const FileKind kind = KindOfFile(QFile::encodeName(file).toStdString());
        if (kind == FileKind::absent || kind == FileKind::regular) continue;
        static std::set<QString> toldOf;
        if (toldOf.insert(file).second)
            std::cerr << "The settings are not read or kept: " << file.toStdString() << " is "
                      << (kind == FileKind::folder ? "a folder" : "not a regular file") << ".\n";
        return nullptr;
    }
    return std::make_unique<QSettings>(path, QSettings::NativeFormat);
}

}  // namespace qt_bridge
