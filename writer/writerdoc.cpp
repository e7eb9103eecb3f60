/*
 * Keeps the text in one string that Serialize writes or reads according to the archive's mode,
 * leaving the remaining work to CDocument.
 */
#include "writer/writerdoc.h"

#include "platform/core/archive.h"

const CRuntimeClass CWriterDoc::classRecord{"CWriterDoc", &CDocument::classRecord,
                                            CreateObjectOf<CWriterDoc>};

CWriterDoc::CWriterDoc()
{
    m_strText = "";
}

CWriterDoc::~CWriterDoc() = default;

void CWriterDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strText;
    } else {
        ar >> m_strText;
    }
}

void CWriterDoc::AssertValid() const
{
    CDocument::AssertValid();
}

void CWriterDoc::Dump(CDumpContext& dc) const
{
    CDocument::Dump(dc);
}

const MessageMap* CWriterDoc::GetMessageMap() const
{
    static const MessageMap map{CDocument::GetMessageMap(), {}};
    return &map;
}

BOOL CWriterDoc::OnNewDocument()
{
    // If the base refuses, the old text stays and no view is told.
    if (!CDocument::OnNewDocument()) return FALSE;
    m_strText = "";
    // Null excludes no view; the text is already empty when they update.
    UpdateAllViews(nullptr);
    return TRUE;
}
