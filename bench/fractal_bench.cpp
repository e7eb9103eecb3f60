// The fractal at two window sizes, computed the plain way and by the program, and the saving
// of a full-screen picture in each of the four formats, each beside Qt's writer of the format
// given the same pixels (Qt writes no GIF).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fractal/childview.h"
#include "fractal/testing/plain_loop.h"
#include "platform/core/testing/scratch_folder.h"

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

// A 1920 x 1080 picture, computed once, and a temporary folder for its files and for the
// desktop's list of recently used files that they enter, so that the user's stays as it is.
struct SavedPicture {
    SavedPicture()
    {
        view.m_rect = CRect(0, 0, 1920, 1080);
        view.ComputeFractal();
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    }

    CChildView view;
    scratch::ScratchFolder scratch{"fractal-bench"};
    const std::filesystem::path& folder = scratch.Path();
};

const SavedPicture& Picture()
{
    static const SavedPicture picture;
    return picture;
}

// The size of the file written last, beside the time: the formats trade one for the other.
void ReportFileSize(benchmark::State& state, const std::string& path)
{
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    if (!error) state.counters["file_bytes"] = double(bytes);
}

void SaveImage(benchmark::State& state, const char* extension)
{
    const SavedPicture& picture = Picture();
    const std::string path = (picture.folder / "fractal").string() + extension;
    for (auto _ : state) {
        if (FAILED(picture.view.m_image.Save(path.c_str()))) {
            return state.SkipWithError("the save failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * 1920 * 1080);
    ReportFileSize(state, path);
}

// The yardstick: Qt's writer of the format with its default settings, given the same pixels
// where they are, writing straight to the named file.
void QtSave(benchmark::State& state, const char* extension)
{
    const SavedPicture& picture = Picture();
    const CImage& image = picture.view.m_image;
    const QImage pixels(image.GetRow(0), image.GetWidth(), image.GetHeight(),
                        qsizetype(image.GetRowStride()), QImage::Format_RGB888);
    const std::string path = (picture.folder / "qt").string() + extension;
    for (auto _ : state) {
        if (!pixels.save(QString::fromStdString(path))) {
            return state.SkipWithError("Qt's writer failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * 1920 * 1080);
    ReportFileSize(state, path);
}

void SavingOptions(benchmark::internal::Benchmark* b)
{
    b->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(SaveImage, bmp, ".bmp")->Apply(SavingOptions);
BENCHMARK_CAPTURE(QtSave, bmp, ".bmp")->Apply(SavingOptions);
BENCHMARK_CAPTURE(SaveImage, jpg, ".jpg")->Apply(SavingOptions);
BENCHMARK_CAPTURE(QtSave, jpg, ".jpg")->Apply(SavingOptions);
BENCHMARK_CAPTURE(SaveImage, gif, ".gif")->Apply(SavingOptions);
BENCHMARK_CAPTURE(SaveImage, png, ".png")->Apply(SavingOptions);
BENCHMARK_CAPTURE(QtSave, png, ".png")->Apply(SavingOptions);

}  // namespace
