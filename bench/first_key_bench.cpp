// The first character typed into a large Writer document beside the characters typed after it:
// the time each takes and the peak memory it adds. A document just opened from its file must
// take its first character as it takes the next ones, not by copying the whole text first.
// Each round opens the document in a process of its own, so that what one round leaves in
// memory never counts in the next; the medians are printed.
//   first_key_bench [MEGABYTES [ROUNDS]]
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/child_memory.h"
#include "platform/core/testing/scratch_folder.h"
#include "writer/writerdoc.h"

namespace {

using bench_support::InChildProcess;
using bench_support::kMiB;
using bench_support::StatusBytes;

// Characters typed after the first, each timed.
constexpr int kLaterKeys = 1000;

// The kernel starts the peak resident size again from the present one.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One character appended as Writer's view appends a typed one; its time in milliseconds.
double TypedKey(CWriterDoc& document)
{
    const auto start = std::chrono::steady_clock::now();
    document.m_strText += 'k';
    document.SetModifiedFlag();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

struct Round {
    double firstMs = -1;
    double firstPeak = -1;
    double laterMs = -1;
    double laterPeak = -1;
};

void Open(CWriterDoc& document, const std::string& path)
{
    if (!document.OnOpenDocument(path.c_str())) {
        std::fprintf(stderr, "first_key_bench: the document did not open\n");
        std::exit(1);
    }
}

// Each figure of a round in a child process of its own, the document opened afresh each time.
// Once the large document is open, a key is typed into a small one opened from warmPath: reading
// the large text pushed the code that a key runs out of the processor's caches, and the first
// key's time is to be what the large text costs it, not what bringing that code back costs.
Round MeasureRound(const std::string& path, const std::string& warmPath)
{
    const auto opened = [&](CWriterDoc& document) {
        Open(document, path);
        CWriterDoc warm;
        Open(warm, warmPath);
        TypedKey(warm);
    };
    Round round;
    round.firstMs = InChildProcess([&] {
        CWriterDoc document;
        opened(document);
        return TypedKey(document);
    });
    round.firstPeak = InChildProcess([&] {
        CWriterDoc document;
        opened(document);
        ResetPeak();
        const double before = StatusBytes("VmRSS");
        TypedKey(document);
        return StatusBytes("VmHWM") - before;
    });
    round.laterMs = InChildProcess([&] {
        CWriterDoc document;
        opened(document);
        TypedKey(document);
        std::vector<double> times;
        for (int key = 0; key < kLaterKeys; ++key)
            times.push_back(TypedKey(document));
        return Median(times);
    });
    round.laterPeak = InChildProcess([&] {
        CWriterDoc document;
        opened(document);
        TypedKey(document);
        ResetPeak();
        const double before = StatusBytes("VmRSS");
        for (int key = 0; key < kLaterKeys; ++key)
            TypedKey(document);
        return StatusBytes("VmHWM") - before;
    });
    return round;
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const long megabytes = argc > 1 ? std::max(1L, std::atol(argv[1])) : 1000;
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const scratch::ScratchFolder folder("first key bench");
    const std::string path = folder / "notes";
    const std::string warmPath = folder / "warm";
    for (const auto& [file, bytes] : {std::pair{path, std::size_t(megabytes) * 1'000'000},
                                      std::pair{warmPath, std::size_t(1000)}}) {
        CWriterDoc saved;
        saved.m_strText = CString(std::string(bytes, 'w'));
        if (!saved.OnSaveDocument(file.c_str())) return 1;
    }

    std::vector<double> firstMs, firstPeak, laterMs, laterPeak;
    for (int i = 0; i < rounds; ++i) {
        const Round round = MeasureRound(path, warmPath);
        firstMs.push_back(round.firstMs);
        firstPeak.push_back(round.firstPeak);
        laterMs.push_back(round.laterMs);
        laterPeak.push_back(round.laterPeak);
    }
    std::printf("A key typed into a Writer document of %ld MB just opened (%d rounds, medians)\n",
                megabytes, rounds);
    std::printf("%-28s %12.6f ms  peak memory growth %8.1f MiB\n", "first key", Median(firstMs),
                Median(firstPeak) / kMiB);
    std::printf("%-28s %12.6f ms  peak memory growth %8.1f MiB (all %d)\n", "each later key",
                Median(laterMs), Median(laterPeak) / kMiB, kLaterKeys);
    std::printf("%-28s %12.1f x\n", "first key / later key", Median(firstMs) / Median(laterMs));
    return 0;
}
