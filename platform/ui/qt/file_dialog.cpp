#include "platform/ui/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <cstring>
#include <limits>
#include <memory>

#include "platform/ui/messages.h"
#include "platform/ui/qt/modal_owner.h"
#include "platform/ui/qt/program_settings.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/winapp.h"
#include "platform/ui/wnd.h"

namespace {

// "Bitmap image\0*.bmp;*.dib\0...\0\0" as Qt's name filters: "Bitmap image (*.bmp *.dib)".
QStringList NameFilters(LPCTSTR filter)
{
    QStringList filters;
    if (filter == nullptr) return filters;
    while (*filter != '\0') {
        const char* patterns = filter + std::strlen(filter) + 1;
        if (*patterns == '\0') break;  // a description without patterns ends the list
        filters.append(qt_bridge::ToQt(filter) + " (" +
                       qt_bridge::ToQt(patterns).replace(';', ' ') + ")");
        filter = patterns + std::strlen(patterns) + 1;
    }
    return filters;
}

// A question or warning over the dialog, its text plain whatever the file's name holds.
QMessageBox::StandardButton AskOver(QFileDialog& dialog, const QString& text,
                                    QMessageBox::StandardButtons buttons)
{
    QMessageBox box(QMessageBox::Warning, dialog.windowTitle(), QString(), buttons, &dialog);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (buttons & QMessageBox::No) box.setDefaultButton(QMessageBox::No);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The folder where the user last chose a file in this program, kept in the program's settings.
// A program without a settings key (a test of the class library) keeps none.
class LastFolder {
public:
    LastFolder()
    {
        const CWinApp* app = CurrentApp();
        if (app && !app->m_strRegistryKey.IsEmpty())
            m_settings = qt_bridge::OpenProgramSettings(qt_bridge::ToQt(app->m_strRegistryKey),
                                                        qt_bridge::ToQt(app->m_strAppName));
    }

    // Empty when none is kept or it has gone since.
    QString Read() const
    {
        if (!m_settings) return {};
        const QString folder = m_settings->value(kKey).toString();
        return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
    }

    void Keep(const QString& chosenFile)
    {
        if (!m_settings) return;
        m_settings->setValue(kKey, QFileInfo(chosenFile).absolutePath());
        m_settings->sync();
    }

private:
    static constexpr const char* kKey = "File Dialogs/Last Folder";
    std::unique_ptr<QSettings> m_settings;
};

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName,
                         DWORD dwFlags, LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(lpszDefExt)
{
    if (lpszFilter != nullptr) {
        std::string filter(lpszFilter);
        for (char& ch : filter) {
            if (ch == '|') ch = '\0';
        }
        // However the text ends, the list ends: a filter without its closing "||" is read no
        // further than its last byte.
        filter.append(2, '\0');
        m_strFilter = CString(std::move(filter));
        m_ofn.lpstrFilter = m_strFilter.GetString();
    }
    m_ofn.hwndOwner = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    m_ofn.lpstrDefExt = lpszDefExt ? m_strDefExt.GetString() : nullptr;
    m_ofn.Flags = dwFlags;
    SetFile(lpszFileName);
}

INT_PTR CFileDialog::DoModal()
{
    const ModalOwner owner(qt_bridge::WidgetOf(m_ofn.hwndOwner));
    // The desktop's own dialog where the platform offers one (a platform theme of GNOME or KDE,
    // the desktop portal), with the user's bookmarks; Qt's own widgets where it offers none.
    QFileDialog dialog(owner.widget());
    if (m_bOpenFileDialog) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode((m_ofn.Flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                             : QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The question about replacing a file is asked below, in plain text.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    // Named here: Qt gives its default title to its own widgets only, not to the desktop's dialog.
    dialog.setWindowTitle(m_ofn.lpstrTitle != nullptr ? qt_bridge::ToQt(m_ofn.lpstrTitle)
                          : m_bOpenFileDialog        ? QString("Open")
                                                     : QString("Save As"));
    LastFolder lastFolder;
    if (m_ofn.lpstrInitialDir != nullptr) {
        dialog.setDirectory(qt_bridge::ToQt(m_ofn.lpstrInitialDir));
    } else if (const QString folder = lastFolder.Read(); !folder.isEmpty()) {
        dialog.setDirectory(folder);
    }
    const QStringList filters = NameFilters(m_ofn.lpstrFilter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const bool inRange = m_ofn.nFilterIndex >= 1 && m_ofn.nFilterIndex <= DWORD(filters.size());
        dialog.selectNameFilter(filters[inRange ? qsizetype(m_ofn.nFilterIndex) - 1 : 0]);
    }
    if (m_ofn.lpstrDefExt != nullptr && *m_ofn.lpstrDefExt != '\0') {
        dialog.setDefaultSuffix(qt_bridge::ToQt(m_ofn.lpstrDefExt));
    }
    if (m_ofn.lpstrFile != nullptr && *m_ofn.lpstrFile != '\0')
        dialog.selectFile(qt_bridge::ToQt(m_ofn.lpstrFile));
    dialog.setWindowModality(Qt::ApplicationModal);

    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
        const QString chosen = dialog.selectedFiles().front();
        const CString path = qt_bridge::FromQt(chosen);
        // A character that the code page lacks would turn into '?' and name another file. The
        // name is checked as the dialog returns it, the desktop's dialog too, which knows
        // nothing of code pages; the dialog comes up again where the name was chosen.
        const bool spelled = qt_bridge::ToQt(path) == chosen;
        if (!spelled || path.GetLength() >= std::numeric_limits<WORD>::max()) {
            const QString reason =
                spelled ? QString("The name is too long.")
                        : QString("The name has characters that this program cannot store in "
                                  "a file name: %1")
                              .arg(qt_bridge::CharactersOutsideCodePage(chosen));
            AskOver(dialog, QString("%1\n%2\nChoose another name.").arg(chosen, reason),
                    QMessageBox::Ok);
            dialog.setDirectory(QFileInfo(chosen).absolutePath());
            continue;
        }
        // No keeps the dialog up for another name.
        if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) &&
            QFileInfo::exists(chosen) &&
            AskOver(dialog,
                    QString("%1 already exists.\nDo you want to replace it?")
                        .arg(QFileInfo(chosen).fileName()),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
            continue;
        }
        SetFile(path);
        lastFolder.Keep(chosen);
        m_ofn.nFilterIndex = DWORD(filters.indexOf(dialog.selectedNameFilter()) + 1);
        return IDOK;
    }
}

void CFileDialog::SetFile(const CString& path)
{
    const std::string& bytes = path.bytes();
    m_fileName.assign(bytes.begin(), bytes.end());
    m_fileName.push_back('\0');
    m_ofn.lpstrFile = m_fileName.data();
    m_ofn.nMaxFile = DWORD(m_fileName.size());
    const std::size_t slash = bytes.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t period = bytes.rfind('.');
    const bool hasExtension =
        period != std::string::npos && period >= nameStart && period + 1 < bytes.size();
    m_ofn.nFileOffset = WORD(nameStart);
    m_ofn.nFileExtension = hasExtension ? WORD(period + 1) : WORD(0);
}
