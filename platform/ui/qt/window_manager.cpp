#include "platform/ui/qt/window_manager.h"

#include <QGuiApplication>
#include <QWidget>
#include <memory>
#include <vector>
// Xlib's names (Bool, None, Window, ...) come after every Qt header.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace window_manager {
namespace {
std::optional<Abilities>& Pretended()
{
    static std::optional<Abilities> abilities;
    return abilities;
}

Display* X11Display()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

struct FreeX {
    void operator()(unsigned char* data) const { XFree(data); }
};

// The 32-bit items of a window's property of the given type; empty when it has none.
std::vector<unsigned long> Property(Display* display, Window window, const char* name, Atom type)
{
    const Atom property = XInternAtom(display, name, True);
    if (property == None) return {};
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* raw = nullptr;
    // Up to 4096 items: every atom a window manager names in _NET_SUPPORTED.
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actualType, &format,
                           &count, &after, &raw) != Success)
        return {};
    const std::unique_ptr<unsigned char, FreeX> data(raw);
    if (!data || actualType != type || format != 32) return {};
    // Xlib hands 32-bit items over as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data.get());
    return {items, items + count};
}

// The window that a running EWMH window manager names as its own, on itself and on the root;
// a name left behind by a window manager that has ended points nowhere or elsewhere.
bool WindowManagerRuns(Display* display)
{
    const Window root = DefaultRootWindow(display);
    const auto check = Property(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (check.empty()) return false;
    const auto own = Property(display, check.front(), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return !own.empty() && own.front() == check.front();
}

bool WindowManagerSupports(Display* display, const char* name)
{
    const Atom wanted = XInternAtom(display, name, True);
    if (wanted == None) return false;
    for (const unsigned long atom :
         Property(display, DefaultRootWindow(display), "_NET_SUPPORTED", XA_ATOM)) {
        if (atom == wanted) return true;
    }
    return false;
}
}  // namespace

Abilities OfDesktop()
{
    if (const auto& pretended = Pretended()) return *pretended;
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        return {true, Mover::compositorByPointer};
    Display* display = X11Display();
    // Off X (the offscreen platform too) the platform keeps the windows' states itself.
    if (!display) return {true, Mover::program};
    if (!WindowManagerRuns(display)) return {false, Mover::program};
    return {true, WindowManagerSupports(display, "_NET_WM_MOVERESIZE")
                      ? Mover::windowManagerByKeyboard
                      : Mover::program};
}

bool RequestKeyboardMoveSize(QWidget* window, bool size)
{
    Display* display = X11Display();
    if (!display || !window || !window->windowHandle()) return false;
    // The directions of _NET_WM_MOVERESIZE that start a move or size by the keyboard, and the
    // source of a request from an ordinary application.
    constexpr long kSizeKeyboard = 9;
    constexpr long kMoveKeyboard = 10;
    constexpr long kFromApplication = 1;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = static_cast<Window>(window->winId());
    event.xclient.message_type = XInternAtom(display, "_NET_WM_MOVERESIZE", False);
    event.xclient.format = 32;
    const QPoint pointer = window->mapToGlobal(window->rect().center());
    event.xclient.data.l[0] = pointer.x();
    event.xclient.data.l[1] = pointer.y();
    event.xclient.data.l[2] = size ? kSizeKeyboard : kMoveKeyboard;
    event.xclient.data.l[3] = 0;  // no button: the keyboard drives it
    event.xclient.data.l[4] = kFromApplication;
    const Status sent = XSendEvent(display, DefaultRootWindow(display), False,
                                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    return sent != 0;
}

Pretend::Pretend(Abilities abilities) : m_before(Pretended())
{
    Pretended() = abilities;
}

Pretend::~Pretend()
{
    Pretended() = m_before;
}

}  // namespace window_manager
