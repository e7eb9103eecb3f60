/*
 * Forwards the preview widget's paint and change signals to the callbacks it was built with.
 */
#include "platform/docview/printing_module/page_preview.h"

#include <QPainter>

printing_module::PagePreview::PagePreview(printing::Printer& printer, QWidget* parent,
                                          printing::PaintPages paint, std::function<void()> changed)
    : QPrintPreviewWidget(&printer.qt(), parent)
{
    connect(this, &QPrintPreviewWidget::paintRequested, this,
            [&printer, paint = std::move(paint)](QPrinter* device) {
                // Lives only for this one request; its destructor ends the painting once paint has
                // returned.
                QPainter painter(device);
                paint(printer, painter);
            });
    connect(this, &QPrintPreviewWidget::previewChanged, this,
            [changed = std::move(changed)] { changed(); });
}
