/*
 * Leaves the file format to the record: Serialize passes the archive to m_data for both storing
 * and loading. The framework creates the document through classRecord.
 */
#include "serializer/serializerdoc.h"

const CRuntimeClass CSerializerDoc::classRecord{"CSerializerDoc", &CDocument::classRecord,
                                                CreateObjectOf<CSerializerDoc>};

CSerializerDoc::CSerializerDoc() = default;

CSerializerDoc::~CSerializerDoc() = default;

void CSerializerDoc::Serialize(CArchive& ar)
{
    m_data.Serialize(ar);
}

void CSerializerDoc::AssertValid() const
{
    CDocument::AssertValid();
}

void CSerializerDoc::Dump(CDumpContext& dc) const
{
    CDocument::Dump(dc);
}

const MessageMap* CSerializerDoc::GetMessageMap() const
{
    static const MessageMap map{CDocument::GetMessageMap(), {}};
    return &map;
}

BOOL CSerializerDoc::OnNewDocument()
{
    // Only the base class is reset. m_data keeps its text, so New does not clear it.
    if (!CDocument::OnNewDocument()) return FALSE;
    return TRUE;
}
