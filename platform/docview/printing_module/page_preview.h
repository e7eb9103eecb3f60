/*
 * Adapts Qt's preview widget to the interface that the rest of the program uses, so callers need
 * no Qt print support types.
 */
#pragma once
// The preview's pages on Qt's print preview widget, which draws them through a callback.
#include <QPrintPreviewWidget>

#include "platform/docview/qt/printing_backend.h"

namespace printing_module {
class PagePreview : public QPrintPreviewWidget, public printing::Preview {
public:
    // The printer is kept by reference and must outlive the preview.
    PagePreview(printing::Printer& printer, QWidget* parent, printing::PaintPages paint,
                std::function<void()> changed);

    QWidget* widget() override { return this; }
    void update() override { updatePreview(); }
    // The class name in front is needed: a bare currentPage() would call this override again
    // without end.
    int currentPage() const override { return QPrintPreviewWidget::currentPage(); }
    int pageCount() const override { return QPrintPreviewWidget::pageCount(); }
    void setCurrentPage(int page) override { QPrintPreviewWidget::setCurrentPage(page); }
    bool twoPages() const override { return viewMode() == FacingPagesView; }
    void setTwoPages(bool two) override { setViewMode(two ? FacingPagesView : SinglePageView); }
    void zoomIn() override { QPrintPreviewWidget::zoomIn(); }
    void zoomOut() override { QPrintPreviewWidget::zoomOut(); }
};
}  // namespace printing_module
