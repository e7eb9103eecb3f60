#pragma once
// The smallest document, view and frame of the document/view library's tests: a note whose file
// holds its text as it stands, read and written through the archive. The document counts how
// often it is read and asked about its changes, and otherwise does what every document does.
#include <string>

#include "platform/core/archive.h"
#include "platform/docview/document.h"
#include "platform/docview/view.h"
#include "platform/ui/frame_wnd.h"

inline constexpr UINT kNoteId = 30;

class CNoteDoc : public CDocument {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    static inline int s_reads = 0;
    static inline int s_questions = 0;

    BOOL OnOpenDocument(LPCTSTR lpszPathName) override
    {
        ++s_reads;
        return CDocument::OnOpenDocument(lpszPathName);
    }
    BOOL SaveModified() override
    {
        ++s_questions;
        return CDocument::SaveModified();
    }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.Write(m_text.data(), static_cast<UINT>(m_text.size()));
            return;
        }
        m_text.assign(static_cast<std::size_t>(ar.GetBytesLeft()), '\0');
        ar.Read(m_text.data(), static_cast<UINT>(m_text.size()));
    }
    void DeleteContents() override { m_text.clear(); }

    std::string m_text;
};
inline const CRuntimeClass CNoteDoc::classRecord{"CNoteDoc", &CDocument::classRecord,
                                                 CreateObjectOf<CNoteDoc>};

class CNoteView : public CView {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }
    void OnDraw(CDC*) override {}
};
inline const CRuntimeClass CNoteView::classRecord{"CNoteView", &CView::classRecord,
                                                  CreateObjectOf<CNoteView>};

class CNoteFrame : public CFrameWnd {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }
};
inline const CRuntimeClass CNoteFrame::classRecord{"CNoteFrame", &CFrameWnd::classRecord,
                                                   CreateObjectOf<CNoteFrame>};
