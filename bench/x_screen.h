#pragma once
// What the benchmarks on an X server of their own share: the server (Xvfb), the processes they
// start on it, and a watch on what the server shows: the top-level windows mapped, every
// drawing anywhere on the screen (the damage extension on the root window), the windows'
// icons set, and keys sent as a keyboard would (XTEST). The bench's end point is the screen
// settled: nothing drawn for a quiet interval after the last change.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
// Xlib's names come after every other header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

namespace x_screen {

using Clock = std::chrono::steady_clock;

[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "bench: %s\n", what);
    std::exit(1);
}

inline double MillisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

inline pid_t Start(const std::vector<std::string>& command)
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

inline void Stop(pid_t child)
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

    // The programs started from now on draw on this server alone, and keep their settings, data
    // and runtime files in the folder, never the user's.
    void TakeProgramsStartedFrom(const std::string& folder) const
    {
        setenv("DISPLAY", m_name.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder + "/data").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }

private:
    pid_t m_server = -1;
    std::string m_name;
};

struct Size {
    int width = 0;
    int height = 0;
};

// What the screen did from a start until it settled, in milliseconds from the start.
struct Settled {
    double mapped = 0;      // the first top-level window that is no menu or tool tip
    double lastChange = 0;  // the last drawing or icon set before the quiet interval
    int changes = 0;        // drawings and icons set
    Window window = 0;
    Size size;
};

class ScreenWatch {
public:
    explicit ScreenWatch(const std::string& display) : m_display(XOpenDisplay(display.c_str()))
    {
        if (!m_display) Fail("cannot connect to the X server");
        int error = 0;
        if (!XDamageQueryExtension(m_display, &m_damageEvent, &error))
            Fail("the X server has no damage extension");
        int major = 0;
        int minor = 0;
        int xtestEvent = 0;
        if (!XTestQueryExtension(m_display, &xtestEvent, &error, &major, &minor))
            Fail("the X server has no XTEST extension");
        const Window root = DefaultRootWindow(m_display);
        // No window manager runs, so a program's window is a child of the root.
        XSelectInput(m_display, root, SubstructureNotifyMask);
        XDamageCreate(m_display, root, XDamageReportRawRectangles);
        m_icon = XInternAtom(m_display, "_NET_WM_ICON", False);
        XSync(m_display, False);
    }
    ~ScreenWatch() { XCloseDisplay(m_display); }
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // Drops what came before: the last process's windows on their way out, earlier drawing.
    void Forget()
    {
        XSync(m_display, False);
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
        }
    }

    // Waits from start until a window is mapped (when mapped asks for one) and then nothing
    // changes on the screen for quiet milliseconds.
    Settled UntilSettled(Clock::time_point start, double quiet, bool mapped = true)
    {
        Settled settled;
        bool seenMap = !mapped;
        Clock::time_point last = start;
        for (;;) {
            if (!XPending(m_display)) {
                const double idle = MillisecondsBetween(last, Clock::now());
                const int wait = seenMap ? std::max(0, int(quiet - idle)) : 20000;
                pollfd watched{ConnectionNumber(m_display), POLLIN, 0};
                if (poll(&watched, 1, wait) <= 0) {
                    if (!seenMap) Fail("no window came");
                    settled.lastChange = MillisecondsBetween(start, last);
                    return settled;
                }
            }
            XEvent event;
            XNextEvent(m_display, &event);
            const Clock::time_point now = Clock::now();
            if (event.type == MapNotify && !event.xmap.override_redirect && !seenMap) {
                seenMap = true;
                settled.mapped = MillisecondsBetween(start, now);
                settled.window = event.xmap.window;
                XSelectInput(m_display, settled.window, PropertyChangeMask);
                XWindowAttributes attributes;
                if (XGetWindowAttributes(m_display, settled.window, &attributes))
                    settled.size = {attributes.width, attributes.height};
                last = now;
            } else if (event.type == m_damageEvent + XDamageNotify ||
                       (event.type == PropertyNotify && event.xproperty.atom == m_icon)) {
                ++settled.changes;
                last = now;
            }
        }
    }

    // Puts the pointer over the middle of window, whose keys then go to it (without a window
    // manager the focus follows the pointer).
    void PointInto(Window window)
    {
        XWindowAttributes attributes;
        XGetWindowAttributes(m_display, window, &attributes);
        XWarpPointer(m_display, None, window, 0, 0, 0, 0, attributes.width / 2,
                     attributes.height / 2);
        XSync(m_display, False);
    }

    // Presses and releases the key of keysym as a keyboard does; the time of the press.
    Clock::time_point Type(KeySym keysym)
    {
        const KeyCode code = XKeysymToKeycode(m_display, keysym);
        Forget();
        const Clock::time_point start = Clock::now();
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
        XFlush(m_display);
        return start;
    }

private:
    Display* m_display;
    int m_damageEvent = 0;
    Atom m_icon = None;
};

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The value that share of values lies below (0.25: the lower quartile).
inline double Quantile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::size_t(share * double(values.size() - 1))];
}

// The median and the spread (the quartiles) of a contender's times, as one line.
inline void PrintTimes(const char* name, const std::vector<double>& times)
{
    std::printf("%-34s %8.2f ms  (quartiles %.2f to %.2f)\n", name, Median(times),
                Quantile(times, 0.25), Quantile(times, 0.75));
}

// The median and the quartiles of ratios, one of each round, as one line.
inline void PrintRatios(const char* name, const std::vector<double>& ratios)
{
    std::printf("%-34s %8.3f x   (quartiles %.3f to %.3f, %zu rounds)\n", name, Median(ratios),
                Quantile(ratios, 0.25), Quantile(ratios, 0.75), ratios.size());
}

}  // namespace x_screen
