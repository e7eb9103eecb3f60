#include "serializer/data.h"

#include "platform/core/archive.h"
#include "platform/ui/dc.h"

// Serializable: the class can be made and read by its name, schema 0.
const CRuntimeClass CData::classRecord{"CData", &CObject::classRecord, CreateObjectOf<CData>, 0};

CData::CData()
{
    m_strText = "";
}

CData::~CData() = default;

void CData::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_strText;
    } else {
        ar >> m_strText;
    }
}

void CData::AddText(CString text)
{
    m_strText += text;
}

void CData::Draw(CDC* pDC)
{
    pDC->TextOut(0, 0, m_strText);
}
