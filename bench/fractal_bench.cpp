// The fractal at two window sizes, computed the plain way and by the program, and the saving
// of a full-screen picture in each of the four formats.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

void ComputeFractal(CChildView& view)
{
    view.ComputeFractal();
}

void FractalReference(benchmark::State& state)
{
    Fractal(state, ComputeFractalPlainLoop);
}

void FractalCompute(benchmark::State& state)
{
    Fractal(state, ComputeFractal);
}

void WindowSizes(benchmark::internal::Benchmark* b)
{
    b->Args({800, 600})->Args({1920, 1080})->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FractalReference)->Apply(WindowSizes);
BENCHMARK(FractalCompute)->Apply(WindowSizes);

}  // namespace

namespace {

// A 1920 x 1080 picture, computed once, and a temporary folder for its files.
struct SavedPicture {
    SavedPicture()
    {
        view.m_rect = CRect(0, 0, 1920, 1080);
        view.ComputeFractal();
        std::string pattern = (std::filesystem::temp_directory_path() / "fractal-bench-XXXXXX");
        folder = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~SavedPicture()
    {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    CChildView view;
    std::filesystem::path folder;
};

const SavedPicture& Picture()
{
    static const SavedPicture picture;
    return picture;
}

void SaveImage(benchmark::State& state, const char* extension)
{
    const SavedPicture& picture = Picture();
    if (picture.folder.empty()) return state.SkipWithError("no temporary folder");
    const std::string path = (picture.folder / "fractal").string() + extension;
    for (auto _ : state) {
        if (FAILED(picture.view.m_image.Save(path.c_str()))) {
            return state.SkipWithError("the save failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * 1920 * 1080);
}

void SavingOptions(benchmark::internal::Benchmark* b)
{
    b->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(SaveImage, bmp, ".bmp")->Apply(SavingOptions);
BENCHMARK_CAPTURE(SaveImage, jpg, ".jpg")->Apply(SavingOptions);
BENCHMARK_CAPTURE(SaveImage, gif, ".gif")->Apply(SavingOptions);
BENCHMARK_CAPTURE(SaveImage, png, ".png")->Apply(SavingOptions);

}  // namespace
