// Mouse: one typed character appended to a long line and the view repainted, the line measured
// and drawn from the click point with the caret behind it through the device context, beside
// the same repaint done by Qt whole.
#include "bench/program_typing.h"
#include "mouse/mousedoc.h"
#include "mouse/mouseview.h"

namespace {
using program_typing::PlainLine;
using program_typing::PlainView;
using program_typing::Program;

CString& TextOf(CMouseDoc& doc)
{
    return doc.m_strText;
}

// From the click point, measured and drawn whole, with the same caret.
void DrawFromClick(CMouseView& view, const PlainLine& line)
{
    const QString text = program_typing::Unicode(view.GetDocument()->m_strText);
    const int width = line.Width(text);
    view.CreateSolidCaret(line.metrics.averageCharWidth() / 8, line.metrics.height());
    view.m_ptCaret = CPoint(view.m_nClickX + width, view.m_nClickY);
    view.SetCaretPos(view.m_ptCaret);
    view.ShowCaret();
    line.Draw(view.m_nClickX, view.m_nClickY, text, width);
}

template <typename View>
void MouseTyping(benchmark::State& state)
{
    Program<CMouseDoc, View, TextOf> program;
    typing_bench::TimeTyping(state, program.Typing());
}

BENCHMARK(MouseTyping<CMouseView>)->Name("Mouse/class_library")->Apply(typing_bench::LineLengths);
BENCHMARK(MouseTyping<PlainView<CMouseView, DrawFromClick>>)
    ->Name("Mouse/plain_qt")
    ->Apply(typing_bench::LineLengths);
}  // namespace
