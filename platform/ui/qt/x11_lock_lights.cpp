#include "platform/ui/qt/x11_lock_lights.h"

#include <QGuiApplication>
#include <memory>
// Xlib's names (Bool, None, KeyPress, ...) come after every Qt header.
#include <X11/XKBlib.h>

namespace {
struct FreeKeyboard {
    void operator()(XkbDescPtr keyboard) const { XkbFreeKeyboard(keyboard, 0, True); }
};
}  // namespace

LockLights ReadLockLights(_XDisplay* display)
{
    LockLights lights;
    if (!display) return lights;
    // The three names are asked for together, in one round trip that Xlib keeps the answer of;
    // then which light has which name, and the state of every light in one word.
    char caps[] = "Caps Lock";
    char num[] = "Num Lock";
    char scroll[] = "Scroll Lock";
    char* names[] = {caps, num, scroll};
    Atom atoms[3] = {None, None, None};
    XInternAtoms(display, names, 3, True, atoms);
    const std::unique_ptr<XkbDescRec, FreeKeyboard> keyboard(XkbAllocKeyboard());
    if (!keyboard) return lights;
    keyboard->device_spec = XkbUseCoreKbd;
    unsigned state = 0;
    if (XkbGetNames(display, XkbIndicatorNamesMask, keyboard.get()) != Success ||
        !keyboard->names || XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success)
        return lights;
    for (int index = 0; index < XkbNumIndicators; ++index) {
        for (std::size_t light = 0; light < lights.size(); ++light) {
            if (atoms[light] != None && keyboard->names->indicators[index] == atoms[light])
                lights[light] = (state >> index & 1u) != 0;
        }
    }
    return lights;
}

LockLights ApplicationLockLights()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return ReadLockLights(x11 ? x11->display() : nullptr);
}
