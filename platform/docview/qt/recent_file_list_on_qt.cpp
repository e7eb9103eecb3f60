// The recent-file list in the per-user settings, through Qt's settings file: read, and changed
// under a lock on what another program of the same name may have stored since. The list's menu
// is in recent_file_list.cpp.
#include "platform/docview/recent_file_list.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <algorithm>
#include <climits>
#include <optional>

#include "platform/ui/qt/lock_waiting.h"
#include "platform/ui/qt/program_settings.h"
#include "platform/ui/qt/qt_text.h"

namespace {
// Where the list lives in the settings: "Recent File List/File1" ... "File4".
constexpr const char* kSection = "Recent File List";

// How long a change of the list waits for another program's change to end; after that it is
// made all the same, since a lost entry is better than a program that hangs.
constexpr int kLockPatienceMs = 3000;

QString EntryKey(int index)
{
    return QString("%1/File%2").arg(kSection).arg(index + 1);
}

// An entry longer than a path can be names no file, and would only cost its size again in the
// menu: a damaged settings file must not take the program's memory.
bool IsPath(const QString& entry)
{
    return !entry.isEmpty() && entry.size() < PATH_MAX && entry.toUtf8().size() < PATH_MAX;
}

// The list as the settings hold it now, each file once.
std::vector<CString> StoredList(const QSettings& settings, int size)
{
    std::vector<CString> files;
    for (int i = 0; i < size; ++i) {
        const QString path = settings.value(EntryKey(i)).toString();
        if (!IsPath(path)) continue;
        const CString entry = qt_bridge::FromQt(path);
        if (std::find(files.begin(), files.end(), entry) == files.end()) files.push_back(entry);
    }
    return files;
}
}  // namespace

void CRecentFileList::ReadList()
{
    const auto settings = qt_bridge::OpenProgramSettings(qt_bridge::ToQt(m_organization),
                                                         qt_bridge::ToQt(m_application));
    m_files = settings ? StoredList(*settings, m_nSize) : std::vector<CString>{};
}

// Another program of the same name may have changed the list since it was read. Every change
// is stored as it is made, so the stored list is the newest there is, also of this list's own
// entries: it is what the change is made on, unless the settings cannot be read. The lock beside
// the settings file keeps two programs from reading the same list and each storing its own
// change alone. Settings that cannot be kept leave the change to this program alone.
void CRecentFileList::Store(const std::function<void(std::vector<CString>&)>& change)
{
    const auto settings = qt_bridge::OpenProgramSettings(qt_bridge::ToQt(m_organization),
                                                         qt_bridge::ToQt(m_application));
    std::optional<QLockFile> lock;
    if (settings) {
        // The settings' folder is made with the first settings; the lock is needed before them.
        QDir().mkpath(QFileInfo(settings->fileName()).absolutePath());
        lock.emplace(settings->fileName() + ".recent-files.lock");
        [[maybe_unused]] const bool locked = WaitForLock(*lock, kLockPatienceMs);
        settings->sync();
    }
    std::vector<CString> files = settings && settings->status() == QSettings::NoError
                                     ? StoredList(*settings, m_nSize)
                                     : m_files;
    change(files);
    if (GetSize() < static_cast<int>(files.size())) files.resize(static_cast<std::size_t>(m_nSize));
    m_files = std::move(files);
    if (!settings) return;

    settings->remove(kSection);
    for (int i = 0; i < GetCount(); ++i)
        settings->setValue(EntryKey(i), qt_bridge::ToQt(m_files[static_cast<std::size_t>(i)]));
    settings->sync();
}
