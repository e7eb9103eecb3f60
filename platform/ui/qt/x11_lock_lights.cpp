#include "platform/ui/qt/x11_lock_lights.h"

#include <QGuiApplication>
// Xlib's names (Bool, None, KeyPress, ...) come after every Qt header.
#include <X11/XKBlib.h>

std::optional<bool> ReadLockLight(_XDisplay* display, LockLight light)
{
    if (!display) return std::nullopt;
    // The three names are asked for together, in one round trip to the server, which a status
    // bar's first paint waits for; Xlib keeps them after the first time.
    char caps[] = "Caps Lock";
    char num[] = "Num Lock";
    char scroll[] = "Scroll Lock";
    char* names[] = {caps, num, scroll};
    Atom atoms[3] = {None, None, None};
    XInternAtoms(display, names, 3, True, atoms);
    const Atom atom = atoms[static_cast<int>(light)];
    int index = 0;
    Bool on = False;
    if (atom == None || !XkbGetNamedIndicator(display, atom, &index, &on, nullptr, nullptr))
        return std::nullopt;
    return on != False;
}

std::optional<bool> ApplicationLockLight(LockLight light)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return ReadLockLight(x11 ? x11->display() : nullptr, light);
}
