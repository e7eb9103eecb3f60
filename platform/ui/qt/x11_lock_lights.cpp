#include "platform/ui/qt/x11_lock_lights.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <cstring>
#include <memory>

#include "platform/ui/idle_changes.h"
// Xlib's names (Bool, None, KeyPress, ...) come after every Qt header.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace {
struct FreeKeyboard {
    void operator()(XkbDescPtr keyboard) const { XkbFreeKeyboard(keyboard, 0, True); }
};

Display* ApplicationDisplay()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// The lights of the application's display, kept from the keyboard's notices.
class FollowedLights : public QAbstractNativeEventFilter {
public:
    explicit FollowedLights(Display* display) : m_display(display)
    {
        int opcode = 0;
        int error = 0;
        int major = XkbMajorVersion;
        int minor = XkbMinorVersion;
        if (!XkbQueryExtension(display, &opcode, &m_eventBase, &error, &major, &minor)) return;
        // Selected before the state is read, so that no change falls between the two.
        XkbSelectEvents(display, XkbUseCoreKbd, XkbIndicatorStateNotifyMask,
                        XkbIndicatorStateNotifyMask);
        m_indicators = ReadLockIndicators(display);
        unsigned state = 0;
        XkbGetIndicatorState(display, XkbUseCoreKbd, &state);
        m_lights = LightsOfIndicators(m_indicators, state);
        m_scrollKeyLocks = XkbKeysymToModifiers(display, XK_Scroll_Lock) != 0;
        qGuiApp->installNativeEventFilter(this);
    }
    ~FollowedLights() override
    {
        if (qGuiApp) qGuiApp->removeNativeEventFilter(this);
    }

    const LockLights& lights() const { return m_lights; }

    void ScrollLockPressed()
    {
        const auto scroll = static_cast<std::size_t>(LockLight::scroll);
        if (m_scrollKeyLocks || !m_lights[scroll]) return;
        // The server tells the new state back through the notice, as for any other change.
        char name[] = "Scroll Lock";
        XkbSetNamedIndicator(m_display, XInternAtom(m_display, name, True), True,
                             !*m_lights[scroll], False, nullptr);
        XFlush(m_display);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t") return false;
        if (const auto state = IndicatorStateOfEvent(message, m_eventBase)) {
            const LockLights lights = LightsOfIndicators(m_indicators, *state);
            if (lights != m_lights) idle_changes::Note();
            m_lights = lights;
        }
        return false;
    }

private:
    Display* m_display;
    int m_eventBase = -1;
    LockIndicators m_indicators;
    LockLights m_lights;
    bool m_scrollKeyLocks = true;
};

std::unique_ptr<FollowedLights>& Followed()
{
    static std::unique_ptr<FollowedLights> followed;
    return followed;
}
}  // namespace

LockIndicators ReadLockIndicators(_XDisplay* display)
{
    LockIndicators indicators;
    if (!display) return indicators;
    // The three names are asked for together, in one round trip; then which indicator has which.
    char caps[] = "Caps Lock";
    char num[] = "Num Lock";
    char scroll[] = "Scroll Lock";
    char* names[] = {caps, num, scroll};
    Atom atoms[3] = {None, None, None};
    XInternAtoms(display, names, 3, True, atoms);
    const std::unique_ptr<XkbDescRec, FreeKeyboard> keyboard(XkbAllocKeyboard());
    if (!keyboard) return indicators;
    keyboard->device_spec = XkbUseCoreKbd;
    if (XkbGetNames(display, XkbIndicatorNamesMask, keyboard.get()) != Success || !keyboard->names)
        return indicators;
    for (int index = 0; index < XkbNumIndicators; ++index) {
        for (std::size_t light = 0; light < indicators.size(); ++light) {
            if (atoms[light] != None && keyboard->names->indicators[index] == atoms[light])
                indicators[light] = index;
        }
    }
    return indicators;
}

LockLights LightsOfIndicators(const LockIndicators& indicators, unsigned state)
{
    LockLights lights;
    for (std::size_t light = 0; light < lights.size(); ++light) {
        if (indicators[light]) lights[light] = (state >> *indicators[light] & 1u) != 0;
    }
    return lights;
}

std::optional<unsigned> IndicatorStateOfEvent(const void* xcbEvent, int xkbEventBase)
{
    // The keyboard extension's events share one event number, the first byte without the bit
    // of a sent event; the second byte says which one. An indicator-state notice has the state
    // of all indicators in the 32-bit word at byte 12, in the connection's byte order (the
    // client's own, as the server answers each client in its order).
    const auto* bytes = static_cast<const unsigned char*>(xcbEvent);
    if (xkbEventBase < 0 || (bytes[0] & 0x7F) != xkbEventBase ||
        bytes[1] != XkbIndicatorStateNotify)
        return std::nullopt;
    std::uint32_t state = 0;
    std::memcpy(&state, bytes + 12, sizeof state);
    return state;
}

LockLights ReadLockLights(_XDisplay* display)
{
    if (!display) return {};
    const LockIndicators indicators = ReadLockIndicators(display);
    unsigned state = 0;
    if (XkbGetIndicatorState(display, XkbUseCoreKbd, &state) != Success) return {};
    return LightsOfIndicators(indicators, state);
}

LockLights ApplicationLockLights()
{
    return ReadLockLights(ApplicationDisplay());
}

std::optional<LockLights> FollowedLockLights()
{
    Display* display = ApplicationDisplay();
    if (!display) return std::nullopt;
    if (!Followed()) Followed() = std::make_unique<FollowedLights>(display);
    return Followed()->lights();
}

void ScrollLockPressed()
{
    if (Followed()) Followed()->ScrollLockPressed();
}
