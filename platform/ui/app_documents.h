#pragma once
// What the application knows of its documents: the commands that make, open and keep them, and
// the questions a closing main frame asks. The document/view layer provides it; an application
// without documents has none, and these commands then do nothing.
#include "platform/core/types.h"
#include "platform/ui/cmd_target.h"

class AppDocuments : public CCmdTarget {
public:
    ~AppDocuments() override = default;

    virtual void OnFileNew() = 0;
    virtual void OnFileOpen() = 0;
    virtual void OnFilePrintSetup() = 0;
    // Asks about every modified document; FALSE when the user cancels or a save fails.
    virtual BOOL SaveAllModified() = 0;
    virtual void CloseAllDocuments(BOOL bEndSession) = 0;
    // Writes what lasts between runs (the recent-file list) to the settings.
    virtual void SaveSettings() = 0;
};
