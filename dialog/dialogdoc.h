#pragma once
// CDialogDoc: Dialog's document, the text last taken over from the dialog. Its file holds nothing:
// Save writes an empty file and Open reads nothing from one.
#include "platform/core/cstring.h"
#include "platform/docview/document.h"

class CDialogDoc : public CDocument {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CDialogDoc();
    ~CDialogDoc() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
    const MessageMap* GetMessageMap() const override;
    BOOL OnNewDocument() override;

    CString m_strText;
};
