#include "key/keydoc.h"

#include "platform/core/archive.h"

const CRuntimeClass CKeyDoc::classRecord{"CKeyDoc", &CDocument::classRecord,
                                         CreateObjectOf<CKeyDoc>};

CKeyDoc::CKeyDoc()
{
    m_strText = "";
}

CKeyDoc::~CKeyDoc() = default;

void CKeyDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Nothing is stored: the file stays empty.
    } else {
        // Nothing is loaded: opening a file leaves the text as it is.
    }
}

void CKeyDoc::AssertValid() const
{
    CDocument::AssertValid();
}

void CKeyDoc::Dump(CDumpContext& dc) const
{
    CDocument::Dump(dc);
}

const MessageMap* CKeyDoc::GetMessageMap() const
{
    static const MessageMap map{CDocument::GetMessageMap(), {}};
    return &map;
}

BOOL CKeyDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument()) return FALSE;
    return TRUE;
}
