#pragma once
// Start-up of a document/view program: the single-document template makes the main frame with
// the program's document and view, from resource 128, as the command line asks: a new document,
// or the one in the file it names. The message loop then runs until the frame is closed.
#include "platform/core/object.h"
#include "platform/ui/winapp.h"
#include "shell/frame_startup.h"

namespace document_startup {
// After the platform is prepared: the recent-file list of four entries, the template of Doc,
// CMainFrame and View, the command line's document, and the main frame shown. FALSE when the
// template cannot be made or the command line's document cannot be made or opened.
BOOL ShowDocument(CWinApp& app, const CRuntimeClass* pDocClass, const CRuntimeClass* pViewClass);
}  // namespace document_startup

template <typename Doc, typename View>
BOOL RunSingleDocument(CWinApp& app)
{
    if (!frame_startup::PreparePlatform(app)) return FALSE;
    return document_startup::ShowDocument(app, RuntimeClass<Doc>(), RuntimeClass<View>());
}
