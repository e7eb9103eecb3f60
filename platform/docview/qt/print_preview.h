#pragma once
// The print preview: the pages of a view shown in its frame in place of the view, with a bar of
// their own. Close, or Escape, brings the view back. For the document/view layer's own use.
#include "platform/docview/print_info.h"

class CFrameWnd;
class CView;

namespace printing {
// Shows the preview of the view's pages in its frame; nothing when one is shown already.
void StartPreview(CView& view, const CPrintInfo& info);
// Ends the view's preview at once, as its Close does; nothing when none is shown.
void EndPreview(const CView& view);
// Draws the pages of the preview up in frame again, after the printer changed.
void RedrawPreview(CFrameWnd& frame);
}  // namespace printing
