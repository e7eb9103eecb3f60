#pragma once
// CSerializerDoc: Serializer's document. It holds one CData and hands every store and load of
// its file to it, so the file holds the stored record and nothing else.
#include "platform/docview/document.h"
#include "serializer/data.h"

class CSerializerDoc : public CDocument {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CSerializerDoc();
    ~CSerializerDoc() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    void Dump(CDumpContext& dc) const override;
    const MessageMap* GetMessageMap() const override;
    BOOL OnNewDocument() override;

    CData m_data;
};
