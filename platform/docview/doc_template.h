#pragma once
// Document templates: how a program's documents are made and shown. A template names the
// resources of the document type (menu, keys, icon and the type's string) and the run-time
// classes of the document, its frame and its view, and makes them together. The single-document
// template keeps one document and one frame for the program's life: New and Open reuse them.
#include <memory>

#include "platform/core/cstring.h"
#include "platform/ui/cmd_target.h"

class CDocument;
class CFrameWnd;

class CDocTemplate : public CCmdTarget {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    // The fields of the document type's string, separated by line feeds in this order.
    enum DocStringIndex {
        windowTitle,     // the main window's title
        docName,         // the name of a new document; empty: "Untitled"
        fileNewName,     // the type's name
        filterName,      // the file dialog's filter text
        filterExt,       // the file extension of the filter
        regFileTypeId,   // the type's identifier for registration
        regFileTypeName  // the type's readable name
    };
    // The field of the type's string; FALSE when the string has no such field or it is empty.
    BOOL GetDocString(CString& rString, DocStringIndex index) const;

    // What opening (or making new) a document came to.
    enum class Outcome { opened, cancelled, failed };

    // A new document when lpszPathName is null, else the document read from that file.
    // Null when the user cancelled or the document could not be made or read; the user has
    // then been told why.
    CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE);
    virtual Outcome OpenDocument(LPCTSTR lpszPathName, BOOL bMakeVisible, CDocument** ppDoc) = 0;

    virtual CDocument* GetOnlyDocument() const = 0;
    // Asks about each modified document; FALSE when the user cancels or a save fails.
    virtual BOOL SaveAllModified() = 0;
    virtual void CloseAllDocuments(BOOL bEndSession) = 0;
    // The template lets go of the document and deletes it.
    virtual void RemoveDocument(CDocument* pDoc) = 0;

    // Gives the document its template and the default title of a new document.
    void InitDocument(CDocument* pDoc) const;
    void SetDefaultTitle(CDocument* pDoc) const;

    UINT GetResourceId() const { return m_nIDResource; }

protected:
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);

    // A new document object of the template's class, or null.
    CDocument* CreateNewDocument() const;
    // A new frame with a view on pDoc, loaded from the template's resources; null when it cannot
    // be made (the frame has then deleted itself).
    CFrameWnd* CreateNewFrame(CDocument* pDoc) const;
    // Makes the frame's view active, lets each view of the document take it in, puts the title
    // into the caption and, with bMakeVisible, shows the frame.
    void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible) const;

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CString m_strDocStrings;
};

class CSingleDocTemplate : public CDocTemplate {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;

    // The first call makes the document and its frame; every later one asks first whether a
    // change may be lost, then makes the same document new or reads the file into it.
    Outcome OpenDocument(LPCTSTR lpszPathName, BOOL bMakeVisible, CDocument** ppDoc) override;
    CDocument* GetOnlyDocument() const override { return m_pOnlyDoc.get(); }
    BOOL SaveAllModified() override;
    void CloseAllDocuments(BOOL bEndSession) override;
    void RemoveDocument(CDocument* pDoc) override;

private:
    std::unique_ptr<CDocument> m_pOnlyDoc;
};
