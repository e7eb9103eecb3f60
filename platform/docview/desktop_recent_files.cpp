#include "platform/docview/desktop_recent_files.h"

#include <QDateTime>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QUrl>

namespace {
constexpr int kLockPatienceMs = 2000;
constexpr const char* kBookmarkNamespace = "http://www.freedesktop.org/standards/desktop-bookmarks";
constexpr const char* kMimeNamespace = "http://www.freedesktop.org/standards/shared-mime-info";
constexpr const char* kMetadataOwner = "http://freedesktop.org";

// The first child element of parent called tag whose attribute has value; made and appended
// when there is none.
QDomElement ChildWith(QDomElement& parent, const QString& tag, const QString& attribute = {},
                      const QString& value = {})
{
    for (QDomElement child = parent.firstChildElement(tag); !child.isNull();
         child = child.nextSiblingElement(tag)) {
        if (attribute.isEmpty() || child.attribute(attribute) == value) return child;
    }
    QDomElement child = parent.ownerDocument().createElement(tag);
    if (!attribute.isEmpty()) child.setAttribute(attribute, value);
    parent.appendChild(child);
    return child;
}

// The command line as the format keeps it: quoted for the shell.
QString ShellQuoted(QString text)
{
    return "'" + text.replace("'", R"('\'')") + "'";
}

// The list as it is on disk, or a new one when there is none yet; null when it cannot be read.
QDomDocument ReadList(const QString& xbel)
{
    QDomDocument list;
    QFile file(xbel);
    if (!file.exists()) {
        list.appendChild(
            list.createProcessingInstruction("xml", R"(version="1.0" encoding="UTF-8")"));
        QDomElement root = list.createElement("xbel");
        root.setAttribute("version", "1.0");
        list.appendChild(root);
        return list;
    }
    if (!file.open(QIODevice::ReadOnly) || !list.setContent(&file) ||
        list.documentElement().tagName() != "xbel")
        return QDomDocument();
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
    if (!lock.tryLock(kLockPatienceMs)) return false;
    QDomDocument list = ReadList(xbel);
    if (list.isNull()) return false;

    QDomElement root = list.documentElement();
    if (!root.hasAttribute("xmlns:bookmark"))
        root.setAttribute("xmlns:bookmark", kBookmarkNamespace);
    if (!root.hasAttribute("xmlns:mime")) root.setAttribute("xmlns:mime", kMimeNamespace);
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    const QString path = QFileInfo(file).absoluteFilePath();
    QDomElement bookmark =
        ChildWith(root, "bookmark", "href", QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
    if (!bookmark.hasAttribute("added")) bookmark.setAttribute("added", now);
    bookmark.setAttribute("modified", now);
    bookmark.setAttribute("visited", now);
    QDomElement info = ChildWith(bookmark, "info");
    QDomElement metadata = ChildWith(info, "metadata", "owner", kMetadataOwner);
    QDomElement mimeType = ChildWith(metadata, "mime:mime-type");
    if (!mimeType.hasAttribute("type"))
        mimeType.setAttribute("type", QMimeDatabase().mimeTypeForFile(path).name());
    QDomElement applications = ChildWith(metadata, "bookmark:applications");
    QDomElement entry = ChildWith(applications, "bookmark:application", "name", application.name);
    entry.setAttribute("exec", ShellQuoted(application.exec));
    entry.setAttribute("modified", now);
    entry.setAttribute("count", entry.attribute("count", "0").toInt() + 1);

    QSaveFile replacement(xbel);
    return replacement.open(QIODevice::WriteOnly) && replacement.write(list.toByteArray(2)) >= 0 &&
           replacement.commit();
}
