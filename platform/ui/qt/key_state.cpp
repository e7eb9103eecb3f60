#include "platform/ui/qt/key_state.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "platform/ui/qt/x11_lock_lights.h"
#include "platform/ui/virtual_keys.h"

namespace {
// The locks as their keys have toggled them, where the window system cannot tell.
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
}  // namespace

void TrackLockKeys()
{
    static QPointer<LockKeyWatcher> watcher;
    if (watcher || !qApp) return;
    watcher = new LockKeyWatcher(qApp);
    qApp->installEventFilter(watcher);
}

SHORT GetKeyState(int nVirtKey)
{
    switch (nVirtKey) {
        case VK_CAPITAL:
            return ApplicationLockLight(LockLight::caps).value_or(capsLock) ? 1 : 0;
        case VK_NUMLOCK:
            return ApplicationLockLight(LockLight::num).value_or(numLock) ? 1 : 0;
        case VK_SCROLL:
            return ApplicationLockLight(LockLight::scroll).value_or(scrollLock) ? 1 : 0;
        default:
            return 0;
    }
}
