#include "dialog/dialogdoc.h"

#include "platform/core/archive.h"

const CRuntimeClass CDialogDoc::classRecord{"CDialogDoc", &CDocument::classRecord,
                                            CreateObjectOf<CDialogDoc>};

CDialogDoc::CDialogDoc()
{
    m_strText = "";
}

CDialogDoc::~CDialogDoc() = default;

void CDialogDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Nothing is stored: the file stays empty.
    } else {
        // Nothing is loaded: opening a file leaves the text as it is.
    }
}

void CDialogDoc::AssertValid() const
{
    CDocument::AssertValid();
}

void CDialogDoc::Dump(CDumpContext& dc) const
{
    CDocument::Dump(dc);
}

const MessageMap* CDialogDoc::GetMessageMap() const
{
    static const MessageMap map{CDocument::GetMessageMap(), {}};
    return &map;
}

BOOL CDialogDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument()) return FALSE;
    return TRUE;
}
