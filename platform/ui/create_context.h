#pragma once
// What a frame is made with when a document template makes it: the view to create in it and the
// document that view shows. The frame creates the view from its run-time class; the view joins
// the document when its window is created.
#include "platform/core/object.h"

class CDocument;
class CDocTemplate;
class CFrameWnd;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
    CDocTemplate* m_pNewDocTemplate = nullptr;
    CFrameWnd* m_pCurrentFrame = nullptr;
};
