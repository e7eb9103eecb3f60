#pragma once
// CData: Serializer's one piece of data, a text that grows by appended strings, draws itself at
// the top-left corner of a device context, and stores itself into an archive as one string and
// loads itself from there.
#include "platform/core/cstring.h"
#include "platform/core/object.h"

class CDC;

class CData : public CObject {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    CData();
    ~CData() override;

    void Serialize(CArchive& ar) override;

    void AddText(CString text);
    void Draw(CDC* pDC);

    CString m_strText;
};
