#include "platform/docview/qt/print_preview.h"

#include <QBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include "platform/docview/qt/print_job.h"
#include "platform/docview/qt/printing_module_loader.h"
#include "platform/docview/view.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/control_bar.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/window_classes.h"

namespace {
// The identifier the view keeps while the preview is the frame's pane.
constexpr int kPaneSaved = IDW_PANE_FIRST + 1;

// The Close button, whose prompt the status bar shows while the mouse rests on it.
class CloseButton : public QPushButton {
public:
    CloseButton(CFrameWnd* frame, QWidget* parent) : QPushButton("&Close", parent), m_frame(frame)
    {
    }

protected:
    void enterEvent(QEnterEvent* event) override
    {
        m_frame->OnMenuSelect(IDS_PREVIEW_CLOSE);
        QPushButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        m_frame->OnMenuSelect(0);
        QPushButton::leaveEvent(event);
    }

private:
    CFrameWnd* m_frame;
};

// The frame's pane while the preview is up: the bar and the pages. It stands in for the view as
// the frame's active view, so the commands still reach the view and its document.
class PreviewPane : public CWnd {
public:
    PreviewPane(CView& view, const CPrintInfo& info, printing::Printer& printer)
        : m_view(view), m_info(info), m_printer(printer)
    {
    }

    BOOL Start(CFrameWnd& frame)
    {
        if (!Create(
                PlainWindowClass(0, LoadStandardCursor(IDC_ARROW), ClassBrush(COLOR_WINDOW + 1)),
                nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &frame, IDW_PANE_FIRST))
            return FALSE;
        BuildContent(frame);
        m_view.SetDlgCtrlID(kPaneSaved);
        m_view.ShowWindow(SW_HIDE);
        // Whatever changes what the view shows invalidates it: the pages are drawn again, once
        // the change is done with, so that they are always those that Print prints.
        auto* redraw = new QTimer(m_preview->widget());
        redraw->setSingleShot(true);
        redraw->setInterval(0);
        QObject::connect(redraw, &QTimer::timeout, m_preview->widget(), [this] { Redraw(); });
        m_view.m_hWnd->OnInvalidated([redraw = QPointer<QTimer>(redraw)] {
            if (redraw) redraw->start();
        });
        frame.SetActiveView(this);
        frame.RecalcLayout();
        m_preview->widget()->setFocus();
        return TRUE;
    }

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, const MessageEntry** pFound) override
    {
        return CWnd::OnCmdMsg(nID, nCode, pExtra, pFound) ||
               m_view.OnCmdMsg(nID, nCode, pExtra, pFound);
    }

    void PostNcDestroy() override { delete this; }

    CView& view() const { return m_view; }

    // Draws the pages again from the document and the printer as they are now.
    void Redraw() { m_preview->update(); }

    // Puts the view back as the frame's pane, at once; deletes this pane.
    void Finish()
    {
        CView& view = m_view;
        CFrameWnd* frame = view.GetParentFrame();
        if (view.m_hWnd) view.m_hWnd->OnInvalidated({});
        view.SetDlgCtrlID(IDW_PANE_FIRST);
        DestroyWindow();  // deletes this pane
        view.ShowWindow(SW_SHOW);
        if (frame) {
            frame->OnMenuSelect(0);
            frame->SetActiveView(&view);
            frame->RecalcLayout();
        }
    }

private:
    void BuildContent(CFrameWnd& frame)
    {
        QWidget* client = m_hWnd->client();
        auto* column = new QVBoxLayout(client);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* bar = new QWidget(client);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(4, 2, 4, 2);
        m_preview = &printing::SuiteBackend().backend->makePreview(
            m_printer, client,
            [this](printing::Printer& printer, QPainter& painter) {
                CPrintInfo pageInfo = m_info;
                printing::DrawPages(m_view, pageInfo, printer, painter);
            },
            [this] { UpdateButtons(); });
        QWidget* pages = m_preview->widget();
        column->addWidget(bar);
        column->addWidget(pages, 1);

        auto* print = new QPushButton("&Print...", bar);
        m_next = new QPushButton("&Next Page", bar);
        m_previous = new QPushButton("Pre&v Page", bar);
        m_pages = new QPushButton("&Two Page", bar);
        auto* zoomIn = new QPushButton("Zoom &In", bar);
        auto* zoomOut = new QPushButton("Zoom &Out", bar);
        auto* close = new CloseButton(&frame, bar);
        for (QPushButton* button : {print, m_next, m_previous, m_pages, zoomIn, zoomOut,
                                    static_cast<QPushButton*>(close)}) {
            button->setFocusPolicy(Qt::TabFocus);
            row->addWidget(button);
        }
        row->addStretch(1);

        QObject::connect(print, &QPushButton::clicked, pages, [this] {
            End();
            m_view.SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
        });
        QObject::connect(m_next, &QPushButton::clicked, pages,
                         [this] { m_preview->setCurrentPage(m_preview->currentPage() + 1); });
        QObject::connect(m_previous, &QPushButton::clicked, pages,
                         [this] { m_preview->setCurrentPage(m_preview->currentPage() - 1); });
        QObject::connect(m_pages, &QPushButton::clicked, pages, [this] {
            const bool two = !m_preview->twoPages();
            m_preview->setTwoPages(two);
            m_pages->setText(two ? "&One Page" : "&Two Page");
        });
        QObject::connect(zoomIn, &QPushButton::clicked, pages, [this] { m_preview->zoomIn(); });
        QObject::connect(zoomOut, &QPushButton::clicked, pages, [this] { m_preview->zoomOut(); });
        QObject::connect(close, &QPushButton::clicked, pages, [this] { End(); });
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), client);
        escape->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(escape, &QShortcut::activated, pages, [this] { End(); });
    }

    void UpdateButtons()
    {
        m_next->setEnabled(m_preview->currentPage() < m_preview->pageCount());
        m_previous->setEnabled(m_preview->currentPage() > 1);
    }

    // Finishes once the click or key that ended the preview is done with, since the pane's own
    // widgets are delivering it; the pending finish goes with the pane if it finishes sooner.
    void End()
    {
        QTimer::singleShot(0, m_preview->widget(), [this] { Finish(); });
    }

    CView& m_view;
    CPrintInfo m_info;
    printing::Printer& m_printer;
    // Owned by the pane's widget, as its other children.
    printing::Preview* m_preview = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_previous = nullptr;
    QPushButton* m_pages = nullptr;
};
}  // namespace

namespace {
// The preview up in frame, or null.
PreviewPane* PreviewIn(const CFrameWnd& frame)
{
    return dynamic_cast<PreviewPane*>(frame.GetDlgItem(IDW_PANE_FIRST));
}

// The preview up in the view's frame for that view, or null.
PreviewPane* PreviewOf(const CView& view)
{
    CFrameWnd* frame = view.GetParentFrame();
    PreviewPane* pane = frame ? PreviewIn(*frame) : nullptr;
    return pane && &pane->view() == &view ? pane : nullptr;
}
}  // namespace

void printing::EndPreview(const CView& view)
{
    if (PreviewPane* pane = PreviewOf(view)) pane->Finish();
}

void printing::RedrawPreview(CFrameWnd& frame)
{
    if (PreviewPane* pane = PreviewIn(frame)) pane->Redraw();
}

void printing::StartPreview(CView& view, const CPrintInfo& info)
{
    CFrameWnd* frame = view.GetParentFrame();
    if (!frame || frame->GetActiveView() != &view) return;
    printing::Printer* printer = UsablePrinter();
    if (!printer) return;
    auto* pane = new PreviewPane(view, info, *printer);
    // A pane that cannot be created has deleted itself.
    pane->Start(*frame);
}
