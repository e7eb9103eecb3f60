#pragma once
// CDocument: the data that a program's views show, with its title, its file and whether it has
// changed since it was last saved or opened. The document template makes it; the File commands
// reach it: Save and Save As through its own map, New and Open through the template, which calls
// OnNewDocument and OnOpenDocument. Serialize alone says what the document's file holds.
#include <vector>

#include "platform/core/cstring.h"
#include "platform/ui/cmd_target.h"

class CArchive;
class CDocTemplate;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CDocument();
    ~CDocument() override;

    // The title is what the frame's caption shows: "Untitled" for a new document, the file's
    // name for one that was saved or opened.
    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    // The full path of the document's file; empty until it is saved or opened. Setting it
    // makes the file's name the title and, with bAddToMRU, puts the file on the recent-file list.
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);

    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    // The views that show the document, in the order they joined it.
    const std::vector<CView*>& GetViews() const { return m_viewList; }
    void AddView(CView* pView);
    void RemoveView(CView* pView);
    // Tells every view but pSender that the document changed (CView::OnUpdate).
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // A new, empty, unchanged document with no file.
    virtual BOOL OnNewDocument();
    // Reads the file into the document through Serialize. FALSE, after telling the user what
    // went wrong with which file, when it cannot be read; the document is then as it was.
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    // Writes the document to the file through Serialize. The file is replaced only by a whole
    // document: FALSE, after telling the user, when it cannot be written; the old file, if any,
    // is then untouched and the document stays modified.
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    // Closes the document's frames and the document itself, which is deleted.
    virtual void OnCloseDocument();
    // Empties the document's data; called before it is read or made new.
    virtual void DeleteContents();

    // The question before a change would be lost: Yes saves first (FALSE when that save is
    // cancelled or fails), No discards, Cancel keeps everything (FALSE). TRUE without asking
    // when nothing changed.
    virtual BOOL SaveModified();
    // Save, or Save As for a document without a file. FALSE when cancelled or failed.
    BOOL DoFileSave();
    // Saves under lpszPathName, or under a name the user chooses when it is null or bReplace
    // asks for the Save As dialog. FALSE when cancelled or failed.
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);

    const MessageMap* GetMessageMap() const override;

    // The File menu's Save and Save As.
    void OnFileSave();
    void OnFileSaveAs();

private:
    friend class CDocTemplate;
    // Puts the title into the caption of each frame that shows the document.
    void UpdateFrameTitles() const;

    CString m_strTitle;
    CString m_strPathName;
    BOOL m_bModified = FALSE;
    CDocTemplate* m_pDocTemplate = nullptr;
    std::vector<CView*> m_viewList;
};
