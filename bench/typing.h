#pragma once
// One typed character and the repaint that it causes, timed on a window that is up on Qt's
// offscreen desktop. A benchmark gives the window's way of taking one character, of being
// repainted and of cutting its line back; the line is first typed to the benchmark's length and
// painted once, untimed, as a user's line has been by the time it is that long, and it is cut
// back to that length every few keys, untimed, so that the length timed is the one named.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <functional>

#include "platform/ui/wnd.h"

namespace typing_bench {

struct Typing {
    std::function<void()> typeOne;               // takes one character, as a key
    std::function<void()> repaint;               // paints what the character changed, at once
    std::function<void(std::size_t)> cutBackTo;  // leaves the first characters of the line
};

// Keys typed before the line is cut back.
inline constexpr int kKeysBetweenCuts = 50;

// The repaint of a window of the class library: its client area painted now, then whatever
// the paint left due (the caret's old and new places).
inline std::function<void()> RepaintOf(CWnd& window)
{
    return [&window] {
        window.UpdateWindow();
        QCoreApplication::processEvents();
    };
}

// Times typing.typeOne and typing.repaint on a line of state.range(0) characters.
inline void TimeTyping(benchmark::State& state, const Typing& typing)
{
    const auto length = static_cast<std::size_t>(state.range(0));
    for (std::size_t i = 0; i < length; ++i)
        typing.typeOne();
    typing.repaint();
    int keys = 0;
    for (auto _ : state) {
        typing.typeOne();
        typing.repaint();
        if (++keys == kKeysBetweenCuts) {
            state.PauseTiming();
            typing.cutBackTo(length);
            typing.repaint();
            keys = 0;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("keys");
}

// The line lengths of the typing benchmarks.
inline void LineLengths(benchmark::internal::Benchmark* b)
{
    b->Arg(100)->Arg(1'000)->Arg(10'000)->Arg(100'000)->UseRealTime()->Unit(
        benchmark::kMicrosecond);
}

}  // namespace typing_bench
