#include "platform/ui/qt/key_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <optional>

#include "platform/ui/qt/x11_lock_lights.h"
#include "platform/ui/virtual_keys.h"

namespace {
// The locks as their keys have toggled them, where the window system cannot tell.
bool capsLock = false;
bool numLock = false;
bool scrollLock = false;

// The server's lights as last read while the watcher below runs: a lock changes with a key, or
// while another program has the keyboard, so they are read again after the next key or focus
// event, not on every update of the status bar.
std::optional<LockLights> lastLights;

class LockKeyWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::FocusIn:
            case QEvent::WindowActivate:
            case QEvent::ApplicationStateChange:
                lastLights.reset();
                break;
            default:
                break;
        }
        // A key from the desktop reaches its window first, and then each widget it is offered
        // to; it counts once, at the window.
        if (event->type() != QEvent::KeyPress || !watched->isWindowType()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat()) return false;
        switch (key->key()) {
            case Qt::Key_CapsLock:
                capsLock = !capsLock;
                break;
            case Qt::Key_NumLock:
                numLock = !numLock;
                break;
            case Qt::Key_ScrollLock:
                scrollLock = !scrollLock;
                break;
            default:
                break;
        }
        return false;
    }
};

QPointer<LockKeyWatcher> watcher;

LockLights CurrentLights()
{
    if (!watcher) return ApplicationLockLights();
    if (!lastLights) lastLights = ApplicationLockLights();
    return *lastLights;
}
}  // namespace

void TrackLockKeys()
{
    if (watcher || !qApp) return;
    watcher = new LockKeyWatcher(qApp);
    qApp->installEventFilter(watcher);
}

SHORT GetKeyState(int nVirtKey)
{
    const auto light = [](LockLight which, bool seen) -> SHORT {
        return CurrentLights()[static_cast<std::size_t>(which)].value_or(seen) ? 1 : 0;
    };
    switch (nVirtKey) {
        case VK_CAPITAL:
            return light(LockLight::caps, capsLock);
        case VK_NUMLOCK:
            return light(LockLight::num, numLock);
        case VK_SCROLL:
            return light(LockLight::scroll, scrollLock);
        default:
            return 0;
    }
}
