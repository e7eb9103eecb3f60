// A document's file name as Qt's file information makes it: absolute, and its last part the
// document's title. The rest of the document is in document.cpp.
#include "platform/docview/document.h"

#include <QFileInfo>

#include "platform/docview/document_manager.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/winapp.h"

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    const QFileInfo file(qt_bridge::ToQt(lpszPathName));
    m_strPathName = qt_bridge::FromQt(file.absoluteFilePath());
    SetTitle(qt_bridge::FromQt(file.fileName()));
    if (bAddToMRU) {
        if (CWinApp* app = CurrentApp())
            DocumentManager::Of(*app).AddToRecentFileList(m_strPathName);
    }
}
