#pragma once
// CWriterDoc: Writer's document, the typed text as a plain member. New empties it; the file
// holds the text as one stored string.
#include "platform/core/cstring.h"
#include "platform/docview/document.h"

class CWriterDoc : public CDocument {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CWriterDoc();
    ~CWriterDoc() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
    const MessageMap* GetMessageMap() const override;
    BOOL OnNewDocument() override;

    CString m_strText;
};
