#include "mouse/mousedoc.h"

#include "platform/core/archive.h"

const CRuntimeClass CMouseDoc::classRecord{"CMouseDoc", &CDocument::classRecord,
                                           CreateObjectOf<CMouseDoc>};

CMouseDoc::CMouseDoc()
{
    m_strText = "";
}

CMouseDoc::~CMouseDoc() = default;

void CMouseDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Nothing is stored: the file stays empty.
    } else {
        // Nothing is loaded: opening a file leaves the text and the view as they are.
    }
}

void CMouseDoc::AssertValid() const
{
    CDocument::AssertValid();
}

void CMouseDoc::Dump(CDumpContext& dc) const
{
    CDocument::Dump(dc);
}

const MessageMap* CMouseDoc::GetMessageMap() const
{
    static const MessageMap map{CDocument::GetMessageMap(), {}};
    return &map;
}

BOOL CMouseDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument()) return FALSE;
    return TRUE;
}
