// Serializer: one typed character appended to the record's long line and the view repainted,
// the line drawn at the top-left corner through the device context, beside the same repaint
// done by Qt whole.
#include "bench/program_typing.h"
#include "serializer/serializerdoc.h"
#include "serializer/serializerview.h"

namespace {
using program_typing::PlainLine;
using program_typing::PlainView;
using program_typing::Program;

CString& TextOf(CSerializerDoc& doc)
{
    return doc.m_data.m_strText;
}

// At the top-left corner, measured for its cells and drawn whole.
void DrawAtCorner(CSerializerView& view, const PlainLine& line)
{
    const QString text = program_typing::Unicode(view.GetDocument()->m_data.m_strText);
    line.Draw(0, 0, text, line.Width(text));
}

template <typename View>
void SerializerTyping(benchmark::State& state)
{
    Program<CSerializerDoc, View, TextOf> program;
    typing_bench::TimeTyping(state, program.Typing());
}

BENCHMARK(SerializerTyping<CSerializerView>)
    ->Name("Serializer/class_library")
    ->Apply(typing_bench::LineLengths);
BENCHMARK(SerializerTyping<PlainView<CSerializerView, DrawAtCorner>>)
    ->Name("Serializer/plain_qt")
    ->Apply(typing_bench::LineLengths);
}  // namespace
