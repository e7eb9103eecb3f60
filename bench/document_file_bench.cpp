// Opening and saving a Writer document of 1 MB and 100 MB beside what plain Qt and POSIX do
// with the same file: QFile::readAll for the open, write, fsync and rename for the save. The
// two sides run in interleaved rounds (which goes first alternates), so that a busy machine
// slows both alike; the medians and their ratio are printed. Each side's peak memory is
// measured once for the large document, in a child process of its own, as its growth over the
// resident size it started with.
//   document_file_bench [ROUNDS]
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/child_memory.h"
#include "platform/core/testing/scratch_folder.h"
#include "writer/writerdoc.h"

namespace {

using bench_support::InChildProcess;
using bench_support::kMiB;
using bench_support::StatusBytes;

// The peak growth of the resident size while work runs, in a child process; -1 if it failed.
double PeakGrowth(const std::function<bool()>& work)
{
    return InChildProcess([&work] {
        const double before = StatusBytes("VmRSS");
        return work() ? StatusBytes("VmHWM") - before : -1;
    });
}

double Milliseconds(const std::function<bool()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    if (!work()) {
        std::fprintf(stderr, "document_file_bench: a measured step failed\n");
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Side {
    const char* name;
    std::function<bool()> work;
};

// Times ours and the peer in interleaved rounds and prints both medians, their ratio and,
// when asked, each side's peak memory beside the document's size.
void Compare(const char* what, double documentBytes, int rounds, const Side& ours, const Side& peer,
             bool withPeak)
{
    std::vector<double> oursTimes;
    std::vector<double> peerTimes;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            oursTimes.push_back(Milliseconds(ours.work));
            peerTimes.push_back(Milliseconds(peer.work));
        } else {
            peerTimes.push_back(Milliseconds(peer.work));
            oursTimes.push_back(Milliseconds(ours.work));
        }
    }
    const double oursMedian = Median(oursTimes);
    const double peerMedian = Median(peerTimes);
    std::printf("%-24s %-34s %9.3f ms  min %9.3f\n", what, ours.name, oursMedian,
                *std::min_element(oursTimes.begin(), oursTimes.end()));
    std::printf("%-24s %-34s %9.3f ms  min %9.3f\n", "", peer.name, peerMedian,
                *std::min_element(peerTimes.begin(), peerTimes.end()));
    std::printf("%-24s %-34s %9.3f x   (%d rounds, medians)\n", "", "ratio",
                oursMedian / peerMedian, rounds);
    if (withPeak) {
        const double oursPeak = PeakGrowth(ours.work);
        const double peerPeak = PeakGrowth(peer.work);
        std::printf("%-24s %-34s %9.1f MiB ours, %.1f MiB peer, document %.1f MiB\n", "",
                    "peak memory growth", oursPeak / kMiB, peerPeak / kMiB, documentBytes / kMiB);
    }
    std::fflush(stdout);
}

bool PlainSave(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".new";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t written = write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            close(fd);
            return false;
        }
        done += std::size_t(written);
    }
    const bool synced = fsync(fd) == 0;
    return close(fd) == 0 && synced && rename(temporary.c_str(), path.c_str()) == 0;
}

void Measure(const scratch::ScratchFolder& folder, const char* size, std::size_t bytes, int rounds)
{
    CWriterDoc saved;
    saved.m_strText = CString(std::string(bytes, 'w'));
    const std::string path = folder / (std::string("opened ") + size);
    if (!saved.OnSaveDocument(path.c_str())) std::exit(1);
    const std::string fileBytes = scratch::Contents(path);

    // A file already read once, as a document just saved or opened again is: both sides read
    // from the page cache.
    const Side open{"CDocument::OnOpenDocument", [&path, bytes] {
                        CWriterDoc document;
                        return document.OnOpenDocument(path.c_str()) &&
                               document.m_strText.bytes().size() == bytes;
                    }};
    const Side readAll{"QFile::readAll", [&path, &fileBytes] {
                           QFile file(QString::fromStdString(path));
                           if (!file.open(QIODevice::ReadOnly)) return false;
                           return file.readAll().size() == qsizetype(fileBytes.size());
                       }};
    // The peak is told apart from the resident size's noise only for a large document.
    Compare((std::string("open ") + size).c_str(), double(bytes), rounds, open, readAll,
            bytes >= 100'000'000);

    const std::string oursPath = folder / (std::string("saved ") + size);
    const std::string peerPath = folder / (std::string("written ") + size);
    const Side save{"CDocument::OnSaveDocument",
                    [&saved, &oursPath] { return saved.OnSaveDocument(oursPath.c_str()); }};
    const Side plain{"write, fsync, rename",
                     [&peerPath, &fileBytes] { return PlainSave(peerPath, fileBytes); }};
    Compare((std::string("save ") + size).c_str(), double(bytes), rounds, save, plain, false);
    if (scratch::Contents(oursPath) != fileBytes) {
        std::fprintf(stderr, "document_file_bench: the saved file is not what the peer wrote\n");
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 0;
    const scratch::ScratchFolder folder("document file bench");
    std::printf("Writer's document opened and saved beside plain Qt and POSIX\n");
    Measure(folder, "1 MB", 1'000'000, rounds ? rounds : 1001);
    Measure(folder, "100 MB", 100'000'000, rounds ? rounds : 21);
    return 0;
}
