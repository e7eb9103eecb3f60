// Key: one typed character appended to a long line and the view repainted, the line centred
// through the device context's TextOut and GetTextExtent, beside the same repaint done by Qt
// whole.
#include "bench/program_typing.h"
#include "key/keydoc.h"
#include "key/keyview.h"

namespace {
using program_typing::PlainLine;
using program_typing::PlainView;
using program_typing::Program;

CString& TextOf(CKeyDoc& doc)
{
    return doc.m_strText;
}

// Centred on the client area, measured and drawn whole.
void DrawCentred(CKeyView& view, const PlainLine& line)
{
    const QString text = program_typing::Unicode(view.GetDocument()->m_strText);
    CRect rect;
    view.GetClientRect(&rect);
    const int width = line.Width(text);
    line.Draw(rect.Width() / 2 - width / 2, rect.Height() / 2 - line.metrics.height() / 2, text,
              width);
}

template <typename View>
void KeyTyping(benchmark::State& state)
{
    Program<CKeyDoc, View, TextOf> program;
    typing_bench::TimeTyping(state, program.Typing());
}

BENCHMARK(KeyTyping<CKeyView>)->Name("Key/class_library")->Apply(typing_bench::LineLengths);
BENCHMARK(KeyTyping<PlainView<CKeyView, DrawCentred>>)
    ->Name("Key/plain_qt")
    ->Apply(typing_bench::LineLengths);
}  // namespace
