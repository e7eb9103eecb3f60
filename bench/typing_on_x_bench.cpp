// Typing end to end on an X server: the time from a key pressed and released through XTEST to
// the last drawing it brings on the screen (nothing drawn for a quiet interval after it), for
// Writer with a document of 1,000 and 1,000,000 characters beside a plain Qt window with the
// same bars whose widget draws only the visible part of a line as long (visible_line_window).
// Each round starts each contender afresh, lets its window settle and types a few keys into
// it; the order turns every round. The medians, their spread and the ratios are printed.
//   typing_on_x_bench [ROUNDS]
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "bench/x_screen.h"
#include "platform/core/testing/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace x_screen;

constexpr double kSettle = 250;  // for the first window
constexpr double kQuiet = 30;    // after a key: far longer than a key's drawing takes
constexpr int kWarmKeys = 3;     // typed first, not timed
constexpr int kTimedKeys = 20;

// A document of Writer: the text's length in the archive's encoding, then its characters.
void WriteDocument(const fs::path& path, std::uint32_t length)
{
    std::ofstream file(path, std::ios::binary);
    const auto put = [&](auto value) {
        for (std::size_t i = 0; i < sizeof value; ++i)
            file.put(char((value >> (8 * i)) & 0xFF));
    };
    put(std::uint8_t{0xFF});
    if (length < 0xFFFE) {
        put(std::uint16_t(length));
    } else {
        put(std::uint16_t{0xFFFF});
        put(length);
    }
    file << std::string(length, 'x');
}

struct Contender {
    std::string name;
    std::vector<std::string> command;
    std::vector<double> times;
    std::vector<double> roundMedians;  // of each round's keys
};

void Round(ScreenWatch& watch, Contender& contender)
{
    watch.Forget();
    const pid_t child = Start(contender.command);
    const Settled window = watch.UntilSettled(Clock::now(), kSettle);
    watch.PointInto(window.window);
    std::vector<double> times;
    for (int key = 0; key < kWarmKeys + kTimedKeys; ++key) {
        const Clock::time_point pressed = watch.Type(XK_a);
        const Settled drawn = watch.UntilSettled(pressed, kQuiet, false);
        if (drawn.changes == 0) {
            Stop(child);
            Fail(("nothing drawn for a key in " + contender.name).c_str());
        }
        if (key >= kWarmKeys) times.push_back(drawn.lastChange);
    }
    Stop(child);
    contender.times.insert(contender.times.end(), times.begin(), times.end());
    contender.roundMedians.push_back(Median(times));
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    const scratch::ScratchFolder folder("typing bench");
    const VirtualServer server;
    server.TakeProgramsStartedFrom(folder.Path().string());
    ScreenWatch watch(server.name());

    std::vector<Contender> contenders;
    for (const std::uint32_t length : {1000u, 1000000u}) {
        const fs::path document = folder / ("text" + std::to_string(length));
        WriteDocument(document, length);
        contenders.push_back(
            {"writer " + std::to_string(length), {(bin / "writer").string(), document}, {}, {}});
        contenders.push_back({"visible line " + std::to_string(length),
                              {(bin / "visible_line_window").string(), std::to_string(length)},
                              {},
                              {}});
    }
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t turn = 0; turn < contenders.size(); ++turn)
            Round(watch, contenders[(turn + std::size_t(round)) % contenders.size()]);
    }

    std::printf(
        "Typing on Xvfb, from an XTEST key's press and release to the last drawing it "
        "brings (%d keys in each of %d rounds)\n",
        kTimedKeys, rounds);
    for (std::size_t i = 0; i < contenders.size(); i += 2) {
        const Contender& writer = contenders[i];
        const Contender& peer = contenders[i + 1];
        PrintTimes(writer.name.c_str(), writer.times);
        PrintTimes(peer.name.c_str(), peer.times);
        std::printf("%-34s %8.3f x   (medians)\n", "ratio",
                    Median(writer.times) / Median(peer.times));
        // Writer and its peer ran next to each other in each round: the ratio within a round
        // is free of what changed on the machine between rounds.
        std::vector<double> ratios;
        for (std::size_t round = 0; round < writer.roundMedians.size(); ++round)
            ratios.push_back(writer.roundMedians[round] / peer.roundMedians[round]);
        PrintRatios("ratio within each round", ratios);
    }
    return 0;
}
