/*
 * Keeps one toggle per lock key in variables of this file, which an event filter on the
 * application writes and GetKeyState reads. A press flips its toggle, and on X11 the modifier bits
 * of other key events then overwrite Caps Lock and Num Lock, so a wrong starting state gets
 * corrected. Until TrackLockKeys has installed the filter, all three read as off.
 */
#include "platform/ui/key_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "platform/ui/virtual_keys.h"

namespace {
// X11's modifier bits of Caps Lock and (on every common layout) Num Lock.
constexpr quint32 kX11LockMask = 0x02;
constexpr quint32 kX11NumLockMask = 0x10;

bool capsLock = false;
bool numLock = false;
bool scrollLock = false;

class LockKeyWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key from the desktop reaches its window first, and then each widget it is offered
        // to; it counts once, at the window.
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
            !watched->isWindowType()) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat is left out, or a held lock key would keep flipping its toggle.
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat()) {
            switch (key->key()) {
                case Qt::Key_CapsLock:
                    capsLock = !capsLock;
                    // Returns before the modifier bits are read: X11 reports them as they were
                    // before the press, which would undo the flip.
                    return false;
                case Qt::Key_NumLock:
                    numLock = !numLock;
                    return false;
                case Qt::Key_ScrollLock:
                    scrollLock = !scrollLock;
                    return false;
                default:
                    break;
            }
        }
        // Bits 0x02 mean Caps Lock on and Num Lock off, 0x12 both on; zero changes nothing.
        if (QGuiApplication::platformName() == "xcb" && key->nativeModifiers() != 0) {
            capsLock = key->nativeModifiers() & kX11LockMask;
            numLock = key->nativeModifiers() & kX11NumLockMask;
        }
        return false;
    }
};
}  // namespace

void TrackLockKeys()
{
    static QPointer<LockKeyWatcher> watcher;
    // The QPointer turns null when the application deletes its watcher, so a later application
    // gets a new one.
    if (watcher || !qApp) return;
    watcher = new LockKeyWatcher(qApp);
    qApp->installEventFilter(watcher);
}

SHORT GetKeyState(int nVirtKey)
{
    switch (nVirtKey) {
        case VK_CAPITAL:
            return capsLock ? 1 : 0;
        case VK_NUMLOCK:
            return numLock ? 1 : 0;
        case VK_SCROLL:
            return scrollLock ? 1 : 0;
        default:
            return 0;
    }
}
