// One typed character appended to a long line and the window repainted: through the class
// library's TextOut and GetTextExtent (the line centred as Key draws it, and from its start with
// the caret behind it as Mouse draws it), beside the same repaint done with one QPainter::drawText
// of the whole line and one QFontMetrics::horizontalAdvance of it.
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <string_view>

#include "bench/typing.h"
#include "platform/core/code_page.h"
#include "platform/ui/dc.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/resources.h"
#include "platform/ui/window_classes.h"

namespace {
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// What the benchmarks type, over and over.
constexpr auto kTyped = "Typed away, набранный текст; "_cp1251;

char NextCharacter(std::size_t& typed)
{
    const std::string_view text = kTyped.view();
    return text[typed++ % text.size()];
}

enum class Layout { Centred, FromStartWithCaret };
// How the line is drawn and measured: through a device context, or by Qt whole.
enum class Drawing { ClassLibrary, PlainQt };

// A top-level window of the class library that draws its one line.
class LineWnd : public CWnd {
public:
    LineWnd(Layout layout, Drawing drawing) : m_layout(layout), m_drawing(drawing)
    {
        CreateEx(0,
                 PlainWindowClass(CS_HREDRAW | CS_VREDRAW, LoadStandardCursor(IDC_ARROW),
                                  ClassBrush(COLOR_WINDOW + 1)),
                 "Line", WS_OVERLAPPEDWINDOW, CRect(0, 0, kWidth, kHeight), nullptr, 0);
        ShowWindow(SW_SHOW);
    }
    ~LineWnd() override { DestroyWindow(); }

    void TypeOne()
    {
        const char typed = NextCharacter(m_typed);
        m_text += typed;
        m_unicode +=
            QChar(static_cast<char16_t>(code_page::ToUnicode(static_cast<unsigned char>(typed))));
        Invalidate();
    }

    void CutBackTo(std::size_t length)
    {
        m_text = m_text.Left(static_cast<int>(length));
        m_unicode.truncate(static_cast<qsizetype>(length));
        m_typed = length;
        Invalidate();
    }

    void OnPaint()
    {
        if (m_drawing == Drawing::PlainQt) return PaintPlain();
        CPaintDC dc(this);
        if (m_layout == Layout::Centred) {
            CRect client;
            GetClientRect(&client);
            const CSize extent = dc.GetTextExtent(m_text);
            dc.TextOut(client.Width() / 2 - extent.cx / 2, client.Height() / 2 - extent.cy / 2,
                       m_text);
        } else {
            TEXTMETRIC tm;
            dc.GetTextMetrics(&tm);
            const CSize extent = dc.GetTextExtent(m_text);
            CreateSolidCaret(tm.tmAveCharWidth / 8, tm.tmHeight);
            SetCaretPos(CPoint(extent.cx, 0));
            ShowCaret();
            dc.TextOut(0, 0, m_text);
        }
    }

    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{CWnd::GetMessageMap(), {msg::On<WM_PAINT>(&LineWnd::OnPaint)}};
        return &map;
    }

private:
    // The same paint with one measure and one drawing of the whole line by Qt.
    void PaintPlain()
    {
        QWidget* client = m_hWnd->client();
        QPainter painter(client);
        const QFontMetrics metrics(client->font());
        const int width = metrics.horizontalAdvance(m_unicode);
        const QPoint start = m_layout == Layout::Centred
                                 ? QPoint(client->width() / 2 - width / 2,
                                          client->height() / 2 - metrics.height() / 2)
                                 : QPoint(0, 0);
        painter.drawText(start + QPoint(0, metrics.ascent()), m_unicode);
    }

    Layout m_layout;
    Drawing m_drawing;
    CString m_text;
    QString m_unicode;
    std::size_t m_typed = 0;
};

void TypeIntoLine(benchmark::State& state, Layout layout, Drawing drawing)
{
    LineWnd window(layout, drawing);
    typing_bench::TimeTyping(state,
                             {[&window] { window.TypeOne(); }, typing_bench::RepaintOf(window),
                              [&window](std::size_t length) { window.CutBackTo(length); }});
}

using typing_bench::LineLengths;
BENCHMARK_CAPTURE(TypeIntoLine, centred, Layout::Centred, Drawing::ClassLibrary)
    ->Apply(LineLengths);
BENCHMARK_CAPTURE(TypeIntoLine, centred_plain_qt, Layout::Centred, Drawing::PlainQt)
    ->Apply(LineLengths);
BENCHMARK_CAPTURE(TypeIntoLine, caret, Layout::FromStartWithCaret, Drawing::ClassLibrary)
    ->Apply(LineLengths);
BENCHMARK_CAPTURE(TypeIntoLine, start_plain_qt, Layout::FromStartWithCaret, Drawing::PlainQt)
    ->Apply(LineLengths);
}  // namespace
