#include "platform/ui/qt/x11_lock_lights.h"

#include <QGuiApplication>
// Xlib's names (Bool, None, KeyPress, ...) come after every Qt header.
#include <X11/XKBlib.h>

std::optional<bool> ReadLockLight(_XDisplay* display, LockLight light)
{
    if (!display) return std::nullopt;
    const char* name = light == LockLight::caps  ? "Caps Lock"
                       : light == LockLight::num ? "Num Lock"
                                                 : "Scroll Lock";
    const Atom atom = XInternAtom(display, name, True);  // Xlib keeps it after the first time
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
