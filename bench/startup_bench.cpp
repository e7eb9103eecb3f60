// The programs' start-up beside plain Qt's: the time from starting a process until its first
// window has settled on an X server, that is, was mapped, drawn and given its icon, and then
// nothing more was drawn for a quiet interval. Writer and Fractal (frame programs) are beside a
// bare QMainWindow with the same bars (menu bar, tool bar, status bar), Starter (a dialog
// program) beside a bare QDialog with the same controls, each peer of its program's window
// size. The bench starts an X server of its own (Xvfb), runs the contenders in interleaved
// rounds (the order turns every round, so that a busy machine slows all alike) and prints the
// medians, their spread and the ratios. The programs' settings go to a scratch folder.
//   startup_bench [ROUNDS]
#include <filesystem>

#include "bench/x_screen.h"
#include "platform/core/testing/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace x_screen;

// Long enough that a second paint comes within it; shorter than a text cursor's blink.
constexpr double kQuiet = 250;

struct Contender {
    std::string name;
    std::vector<std::string> command;
    std::vector<double> times;
    std::vector<double> maps;
};

Settled Run(ScreenWatch& watch, const std::vector<std::string>& command)
{
    watch.Forget();
    const Clock::time_point start = Clock::now();
    const pid_t child = Start(command);
    const Settled settled = watch.UntilSettled(start, kQuiet);
    Stop(child);
    return settled;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 31;
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    const scratch::ScratchFolder folder("startup bench");
    const VirtualServer server;
    server.TakeProgramsStartedFrom(folder.Path().string());
    ScreenWatch watch(server.name());

    // Each program once, to learn its window's size for its bare peer and to warm the caches.
    std::vector<Contender> contenders;
    for (const auto& [program, peer] : {std::pair{"writer", "frame"}, std::pair{"fractal", "frame"},
                                        std::pair{"starter", "dialog"}}) {
        const std::vector<std::string> command{(bin / program).string()};
        const Size size = Run(watch, command).size;
        const std::string bare = std::string("bare ") + peer + " " + std::to_string(size.width) +
                                 "x" + std::to_string(size.height);
        contenders.push_back({program, command, {}, {}});
        contenders.push_back({bare,
                              {(bin / "bare_window").string(), peer, std::to_string(size.width),
                               std::to_string(size.height)},
                              {},
                              {}});
        Run(watch, contenders.back().command);
    }

    for (int round = 0; round < rounds; ++round) {
        for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
            Contender& contender = contenders[(turn + std::size_t(round)) % contenders.size()];
            const Settled settled = Run(watch, contender.command);
            contender.times.push_back(settled.lastChange);
            contender.maps.push_back(settled.mapped);
        }
    }

    std::printf(
        "Start-up on Xvfb, from starting the process to its first window settled (no "
        "drawing for %.0f ms after the last); the map in brackets\n",
        kQuiet);
    for (std::size_t i = 0; i < contenders.size(); i += 2) {
        const Contender& program = contenders[i];
        const Contender& bare = contenders[i + 1];
        for (const Contender* contender : {&program, &bare}) {
            PrintTimes(contender->name.c_str(), contender->times);
            std::printf("%-34s [%8.2f ms mapped]\n", "", Median(contender->maps));
        }
        std::printf("%-34s %8.3f x   (%d rounds, medians)\n", "ratio",
                    Median(program.times) / Median(bare.times), rounds);
        // The two ran in the same round: their ratio there is free of what changed on the
        // machine between rounds.
        std::vector<double> ratios;
        for (int round = 0; round < rounds; ++round)
            ratios.push_back(program.times[std::size_t(round)] / bare.times[std::size_t(round)]);
        PrintRatios("ratio within each round", ratios);
    }
    return 0;
}
