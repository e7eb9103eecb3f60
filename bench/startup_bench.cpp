// The programs' start-up beside plain Qt's: the time from starting a process to its first
// window mapped on an X server, for Writer (a frame program) and Starter (a dialog program),
// each beside a bare QMainWindow with a menu bar and a status bar of the same size. The bench
// starts an X server of its own (Xvfb), runs the four in interleaved rounds (the order turns
// every round, so that a busy machine slows all alike) and prints the medians and the ratios.
// The programs' settings go to a scratch folder, never the user's.
//   startup_bench [ROUNDS]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/testing/scratch_folder.h"
// Xlib's names come after every other header.
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "startup_bench: %s\n", what);
    std::exit(1);
}

pid_t Start(const std::vector<std::string>& command)
{
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    return child;
}

void Stop(pid_t child)
{
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// An X server of the bench's own, on the first free display, gone with the object.
class VirtualServer {
public:
    VirtualServer()
    {
        int ends[2];
        if (pipe(ends) != 0) Fail("no pipe");
        const std::string fd = std::to_string(ends[1]);
        m_server = fork();
        if (m_server == 0) {
            close(ends[0]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0",
                   "1280x1024x24", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ends[1]);
        // The server writes its display number when it takes connections.
        char number[16] = {};
        std::size_t got = 0;
        while (got < sizeof number - 1) {
            const ssize_t part = read(ends[0], number + got, 1);
            if (part <= 0 || number[got] == '\n') break;
            got += std::size_t(part);
        }
        close(ends[0]);
        if (got == 0) Fail("Xvfb did not start");
        m_name = ':';
        m_name.append(number, got);
    }
    ~VirtualServer() { Stop(m_server); }
    VirtualServer(const VirtualServer&) = delete;
    VirtualServer& operator=(const VirtualServer&) = delete;

    const std::string& name() const { return m_name; }

private:
    pid_t m_server = -1;
    std::string m_name;
};

struct Size {
    int width = 0;
    int height = 0;
};

// Watches the server's top-level windows being mapped (no window manager runs, so a
// program's window is a child of the root).
class MapWatch {
public:
    explicit MapWatch(const std::string& display) : m_display(XOpenDisplay(display.c_str()))
    {
        if (!m_display) Fail("cannot connect to the X server");
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }
    ~MapWatch() { XCloseDisplay(m_display); }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // Starts command and gives the milliseconds until its first window that is not an
    // override-redirect one (a menu, a tool tip) was mapped, and that window's size; the
    // process is ended then.
    double TimeToFirstWindow(const std::vector<std::string>& command, Size& size)
    {
        Forget();
        const Clock::time_point start = Clock::now();
        const pid_t child = Start(command);
        for (;;) {
            if (!XPending(m_display)) {
                pollfd watched{ConnectionNumber(m_display), POLLIN, 0};
                if (poll(&watched, 1, 20000) <= 0) {
                    Stop(child);
                    Fail(("no window came from " + command[0]).c_str());
                }
            }
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type != MapNotify || event.xmap.override_redirect) continue;
            const double milliseconds =
                std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            XWindowAttributes attributes;
            if (XGetWindowAttributes(m_display, event.xmap.window, &attributes))
                size = {attributes.width, attributes.height};
            Stop(child);
            return milliseconds;
        }
    }

private:
    // What the last process's windows reported on their way out.
    void Forget()
    {
        XSync(m_display, False);
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
        }
    }

    Display* m_display;
};

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Contender {
    std::string name;
    std::vector<std::string> command;
    std::vector<double> times;
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 81;
    const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
    const scratch::ScratchFolder folder("startup bench");
    const VirtualServer server;
    setenv("DISPLAY", server.name().c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);
    MapWatch watch(server.name());

    // Each program once, to learn its window's size for its bare peer and to warm the caches.
    std::vector<Contender> contenders;
    for (const char* program : {"writer", "starter"}) {
        const std::vector<std::string> command{(bin / program).string()};
        Size size;
        watch.TimeToFirstWindow(command, size);
        const std::string bare =
            "bare window " + std::to_string(size.width) + "x" + std::to_string(size.height);
        contenders.push_back({program, command, {}});
        contenders.push_back({bare,
                              {(bin / "bare_window").string(), std::to_string(size.width),
                               std::to_string(size.height)},
                              {}});
        watch.TimeToFirstWindow(contenders.back().command, size);
    }

    for (int round = 0; round < rounds; ++round) {
        for (std::size_t turn = 0; turn < contenders.size(); ++turn) {
            Contender& contender = contenders[(turn + std::size_t(round)) % contenders.size()];
            Size size;
            contender.times.push_back(watch.TimeToFirstWindow(contender.command, size));
        }
    }

    std::printf("Start-up on Xvfb, from starting the process to its first window mapped\n");
    for (std::size_t i = 0; i < contenders.size(); i += 2) {
        const Contender& program = contenders[i];
        const Contender& bare = contenders[i + 1];
        const double programMedian = Median(program.times);
        const double bareMedian = Median(bare.times);
        std::printf("%-28s %8.2f ms  min %8.2f\n", program.name.c_str(), programMedian,
                    *std::min_element(program.times.begin(), program.times.end()));
        std::printf("%-28s %8.2f ms  min %8.2f\n", bare.name.c_str(), bareMedian,
                    *std::min_element(bare.times.begin(), bare.times.end()));
        std::printf("%-28s %8.3f x   (%d rounds, medians)\n", "ratio", programMedian / bareMedian,
                    rounds);
    }
    return 0;
}
