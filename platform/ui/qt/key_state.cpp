#include "platform/ui/qt/key_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "platform/ui/idle_changes.h"
#include "platform/ui/qt/x11_lock_lights.h"
#include "platform/ui/virtual_keys.h"

namespace {
// The modifiers that an xkb keymap locks with Caps Lock and Num Lock, in the modifier state of
// a key event of X11 and Wayland alike.
constexpr quint32 kCapsLockModifier = 1u << 1;
constexpr quint32 kNumLockModifier = 1u << 4;

SeenLocks seen;

class LockKeyWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key from the desktop reaches its window first, and then each widget it is offered
        // to; it counts once, at the window.
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
            watched->isWindowType()) {
            const auto& key = *static_cast<QKeyEvent*>(event);
            if (FollowedLockLights()) {
                if (key.type() == QEvent::KeyPress && !key.isAutoRepeat() &&
                    key.key() == Qt::Key_ScrollLock)
                    ScrollLockPressed();
            } else {
                const SeenLocks before = seen;
                FollowLockKeys(seen, key);
                if (seen != before) idle_changes::Note();
            }
        }
        return false;
    }
};

QPointer<LockKeyWatcher> watcher;
}  // namespace

void FollowLockKeys(SeenLocks& locks, const QKeyEvent& key)
{
    const bool press = key.type() == QEvent::KeyPress && !key.isAutoRepeat();
    // A key of the desktop's keyboard says where it is and brings the modifier state; one that a
    // program made brings neither, and its lock keys toggle what was seen.
    if (key.nativeScanCode() != 0) {
        const quint32 state = key.nativeModifiers();
        locks.caps = (state & kCapsLockModifier) != 0;
        locks.num = (state & kNumLockModifier) != 0;
    }
    if (!press) return;
    switch (key.key()) {
        case Qt::Key_CapsLock:
            locks.caps = !locks.caps;
            break;
        case Qt::Key_NumLock:
            locks.num = !locks.num;
            break;
        case Qt::Key_ScrollLock:
            locks.scroll = !locks.scroll;
            break;
        default:
            break;
    }
}

void TrackLockKeys()
{
    if (watcher || !qApp) return;
    watcher = new LockKeyWatcher(qApp);
    qApp->installEventFilter(watcher);
}

SHORT GetKeyState(int nVirtKey)
{
    // Without a watcher nobody asks often: the server's lights are read when asked.
    const std::optional<LockLights> lights =
        watcher ? FollowedLockLights() : std::optional<LockLights>(ApplicationLockLights());
    const bool onX = lights && *lights != LockLights{};
    const auto light = [&](LockLight which, bool locked) -> SHORT {
        if (!onX) return locked ? 1 : 0;
        return (*lights)[static_cast<std::size_t>(which)].value_or(false) ? 1 : 0;
    };
    switch (nVirtKey) {
        case VK_CAPITAL:
            return light(LockLight::caps, seen.caps);
        case VK_NUMLOCK:
            return light(LockLight::num, seen.num);
        case VK_SCROLL:
            return light(LockLight::scroll, seen.scroll);
        default:
            return 0;
    }
}
