#include "platform/ui/qt/desktop_recent_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QUrl>

#include <optional>

#include "platform/core/file_kind.h"
#include "platform/ui/program_options.h"
#include "platform/ui/qt/lock_waiting.h"
#include "platform/ui/qt/xml_tree.h"

namespace {
constexpr int kLockPatienceMs = 2000;
constexpr const char* kBookmarkNamespace = "http://www.freedesktop.org/standards/desktop-bookmarks";
constexpr const char* kMimeNamespace = "http://www.freedesktop.org/standards/shared-mime-info";
constexpr const char* kMetadataOwner = "http://freedesktop.org";

// The command line as the format keeps it: quoted for the shell.
QString ShellQuoted(QString text)
{
    return "'" + text.replace("'", R"('\'')") + "'";
}

// The list as it is on disk, or a new one when there is none yet; nothing when it cannot be read.
// A pipe or a device in the list's place is never opened: reading a pipe would wait for good.
std::optional<xml_tree::Document> ReadList(const QString& xbel)
{
    QFile file(xbel);
    const FileKind kind = KindOfFile(QFile::encodeName(xbel).toStdString());
    if (kind == FileKind::folder || kind == FileKind::special) return std::nullopt;
    if (kind == FileKind::absent) {
        xml_tree::Node root = xml_tree::Node::MakeElement("xbel");
        root.SetAttribute("version", "1.0");
        return xml_tree::Document{{std::move(root)}};
    }
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    std::optional<xml_tree::Document> list = xml_tree::Read(file);
    if (list && list->Root().name != "xbel") return std::nullopt;
    return list;
}
}  // namespace

// The folder is read from the environment as the base-directory rules say (an unset or relative
// XDG_DATA_HOME means ~/.local/share), so that it is the one other programs of the session use.
QString desktop_recent_files::ListPath()
{
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const QDir folder = QDir::isAbsolutePath(dataHome)
                            ? QDir(dataHome)
                            : QDir(QDir::home().filePath(".local/share"));
    return folder.filePath("recently-used.xbel");
}

bool desktop_recent_files::Add(const QString& xbel, const QString& file,
                               const Application& application)
{
    if (!QDir().mkpath(QFileInfo(xbel).absolutePath())) return false;
    // Programs of ours wait for one another; what others write is merged, as the list is read
    // again under the lock.
    QLockFile lock(xbel + ".lock");
    if (!WaitForLock(lock, kLockPatienceMs)) return false;
    std::optional<xml_tree::Document> list = ReadList(xbel);
    if (!list) return false;

    xml_tree::Node& root = list->Root();
    if (!root.HasAttribute("xmlns:bookmark"))
        root.SetAttribute("xmlns:bookmark", kBookmarkNamespace);
    if (!root.HasAttribute("xmlns:mime")) root.SetAttribute("xmlns:mime", kMimeNamespace);
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    const QString path = QFileInfo(file).absoluteFilePath();
    xml_tree::Node& bookmark =
        root.ChildWith("bookmark", "href", QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    if (!bookmark.HasAttribute("added")) bookmark.SetAttribute("added", now);
    bookmark.SetAttribute("modified", now);
    bookmark.SetAttribute("visited", now);
    xml_tree::Node& metadata =
        bookmark.ChildWith("info").ChildWith("metadata", "owner", kMetadataOwner);
    xml_tree::Node& mimeType = metadata.ChildWith("mime:mime-type");
    if (!mimeType.HasAttribute("type"))
        mimeType.SetAttribute("type", QMimeDatabase().mimeTypeForFile(path).name());
    xml_tree::Node& entry = metadata.ChildWith("bookmark:applications")
                                .ChildWith("bookmark:application", "name", application.name);
    entry.SetAttribute("exec", ShellQuoted(application.exec));
    entry.SetAttribute("modified", now);
    entry.SetAttribute("count", QString::number(entry.AttributeValue("count", "0").toInt() + 1));

    QSaveFile replacement(xbel);
    return replacement.open(QIODevice::WriteOnly) &&
           replacement.write(xml_tree::Written(*list)) >= 0 && replacement.commit();
}

void desktop_recent_files::AddForThisProgram(const QString& file, bool opensFile)
{
    const QString command = QString::fromStdString(
        RegisteredProgramIdentity(
            QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString())
            .command);
    Add(ListPath(), file, {command, opensFile ? command + " %f" : command});
}
