// The fractal at two window sizes, computed the plain way and by the program.
#include <benchmark/benchmark.h>

#include "bench/plain_loop.h"
#include "fractal/childview.h"

namespace {

void Fractal(benchmark::State& state, void (*compute)(CChildView&))
{
    CChildView view;
    view.m_rect = CRect(0, 0, int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        compute(view);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

void ComputeFractal(CChildView& view) { view.ComputeFractal(); }

void FractalReference(benchmark::State& state) { Fractal(state, ComputeFractalPlainLoop); }

void FractalCompute(benchmark::State& state) { Fractal(state, ComputeFractal); }

void WindowSizes(benchmark::internal::Benchmark* b)
{
    b->Args({800, 600})->Args({1920, 1080})->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FractalReference)->Apply(WindowSizes);
BENCHMARK(FractalCompute)->Apply(WindowSizes);

}  // namespace
