#pragma once
// A document/view program started for a typing benchmark as its start-up starts it, with the
// program's document and either its own view or a view of the same program whose drawing is
// replaced by one QPainter::drawText of the whole line and one QFontMetrics::horizontalAdvance
// of it. The frame has a fixed size; the settings go to Qt's test folders, never the user's.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStandardPaths>
#include <QWidget>
#include <string_view>

#include "bench/typing.h"
#include "platform/core/code_page.h"
#include "platform/docview/view.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/qt/line_layout.h"
#include "platform/ui/qt/paint_bridge.h"
#include "platform/ui/qt/window_bridge.h"
#include "shell/document_startup.h"

namespace program_typing {

constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;

// What the benchmarks type, over and over.
constexpr auto kTyped = "Typed away, набранный текст; "_cp1251;

// A line drawn by Qt whole, giving the same pixels as a device context's TextOut: measured
// once, its cells filled with the window's base colour, then drawn once.
struct PlainLine {
    QPainter& painter;
    QFontMetrics metrics;
    QColor background;

    int Width(const QString& text) const { return metrics.horizontalAdvance(text); }
    void Draw(int x, int y, const QString& text, int width) const
    {
        painter.fillRect(QRect(x, y, width, metrics.height()), background);
        painter.drawText(x, y + metrics.ascent(), text);
    }
};

// View with its drawing done by Qt whole: Draw(view, line) paints the document's line as the
// program's view lays it out.
template <typename View, auto Draw>
class PlainView : public View {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    void OnDraw(CDC* pDC) override
    {
        QPainter& painter = *pDC->GetSafeHdc()->painter;
        const QWidget* client = this->m_hWnd->client();
        painter.setFont(client->font());
        painter.setPen(client->palette().color(QPalette::Text));
        Draw(*this, PlainLine{painter, QFontMetrics(client->font(), painter.device()),
                              client->palette().color(QPalette::Base)});
    }
};
template <typename View, auto Draw>
const CRuntimeClass PlainView<View, Draw>::classRecord{"PlainView", &View::classRecord,
                                                       CreateObjectOf<PlainView<View, Draw>>};

// The program started with Doc and View; text(doc) is the line that typing grows.
template <typename Doc, typename View, auto Text>
class Program {
public:
    Program()
    {
        QStandardPaths::setTestModeEnabled(true);
        CWinApp& app = *CurrentApp();
        if (!RunSingleDocument<Doc, View>(app)) std::abort();
        m_frame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
        m_frame->MoveWindow(0, 0, kFrameWidth, kFrameHeight);
        m_view = dynamic_cast<View*>(m_frame->GetActiveView());
        m_client = m_view->m_hWnd->client();
        m_view->SetFocus();
        QCoreApplication::processEvents();
    }
    ~Program()
    {
        CWinApp& app = *CurrentApp();
        m_frame->DestroyWindow();
        app.m_pDocManager.reset();
        app.m_pMainWnd = nullptr;
        QCoreApplication::processEvents();
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // One key of the typed text, pressed and released on the view as the desktop sends it.
    void TypeOne()
    {
        const std::string_view typed = kTyped.view();
        const char byte = typed[m_typed++ % typed.size()];
        const QString text = UnicodeOf(std::string_view(&byte, 1));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(m_client, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QCoreApplication::sendEvent(m_client, &release);
    }

    void CutBackTo(std::size_t length)
    {
        CString& text = Text(*m_view->GetDocument());
        text = text.Left(static_cast<int>(length));
        m_typed = length;
        m_view->Invalidate();
    }

    typing_bench::Typing Typing()
    {
        return {[this] { TypeOne(); }, typing_bench::RepaintOf(*m_view),
                [this](std::size_t length) { CutBackTo(length); }};
    }

private:
    CFrameWnd* m_frame = nullptr;
    View* m_view = nullptr;
    QWidget* m_client = nullptr;
    std::size_t m_typed = 0;
};

// The line as Qt's text.
inline QString Unicode(const CString& text)
{
    return UnicodeOf(
        std::string_view(text.GetString(), static_cast<std::size_t>(text.GetLength())));
}

}  // namespace program_typing
