#include "platform/ui/qt/keyboard_move_size.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/ui/qt/window_manager.h"

namespace {
// How far one arrow moves the window or its edge, in pixels.
constexpr int kStep = 8;

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

// The program's own move or size: it sees every event of the application first, and keeps the
// keyboard and the mouse to itself until it ends. It lives on after that only to swallow the
// releases of the keys pressed while it ran, so that no window gets a release without its press.
class KeyboardMoveSize : public QObject {
public:
    KeyboardMoveSize(QWidget* window, bool size)
        : QObject(window),
          m_window(window),
          m_size(size),
          m_originalPos(window->pos()),
          m_originalGeometry(window->geometry())
    {
        Current() = this;
        qApp->installEventFilter(this);
        // Without a window manager the keyboard otherwise goes to whichever window is under the
        // pointer.
        window->grabKeyboard();
        QApplication::setOverrideCursor(Qt::SizeAllCursor);
    }

    // Gone with its window, or at the end of its watch.
    ~KeyboardMoveSize() override
    {
        if (!m_finished) Release();
    }

    KeyboardMoveSize(const KeyboardMoveSize&) = delete;
    KeyboardMoveSize& operator=(const KeyboardMoveSize&) = delete;

    static QPointer<KeyboardMoveSize>& Current()
    {
        static QPointer<KeyboardMoveSize> running;
        return running;
    }

    bool Finished() const { return m_finished; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (m_finished) return SwallowRelease(event);
        switch (event->type()) {
            case QEvent::ShortcutOverride:
                event->accept();  // no shortcut fires while the window moves
                return true;
            case QEvent::KeyPress:
                Key(*static_cast<QKeyEvent*>(event));
                return true;
            case QEvent::KeyRelease: {
                const auto* key = static_cast<QKeyEvent*>(event);
                if (!key->isAutoRepeat()) m_held.remove(key->key());
                return true;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                m_clickHeld = true;
                Finish(true);
                return true;
            case QEvent::MouseButtonRelease:
                return true;
            default:
                return false;
        }
    }

private:
    void Key(const QKeyEvent& key)
    {
        if (!key.isAutoRepeat()) m_held.insert(key.key());
        if (IsArrow(key.key())) {
            Arrow(key.key());
        } else if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            Finish(true);
        } else if (key.key() == Qt::Key_Escape) {
            Finish(false);
        }
    }

    void Arrow(int key)
    {
        const int dx = key == Qt::Key_Left ? -kStep : key == Qt::Key_Right ? kStep : 0;
        const int dy = key == Qt::Key_Up ? -kStep : key == Qt::Key_Down ? kStep : 0;
        if (!m_size) {
            m_window->move(m_window->pos() + QPoint(dx, dy));
            return;
        }
        const bool horizontal = dx != 0;
        int& edge = horizontal ? m_horizontalEdge : m_verticalEdge;
        const int delta = horizontal ? dx : dy;
        if (edge == 0) {
            edge = delta < 0 ? -1 : 1;  // the first arrow along an axis picks the edge
            return;
        }
        // The edge moves as far as the window's least and greatest size let it.
        QRect g = m_window->geometry();
        if (horizontal) {
            const int width = std::clamp(g.width() + (edge < 0 ? -delta : delta),
                                         m_window->minimumWidth(), m_window->maximumWidth());
            if (edge < 0)
                g.setLeft(g.right() + 1 - width);
            else
                g.setWidth(width);
        } else {
            const int height = std::clamp(g.height() + (edge < 0 ? -delta : delta),
                                          m_window->minimumHeight(), m_window->maximumHeight());
            if (edge < 0)
                g.setTop(g.bottom() + 1 - height);
            else
                g.setHeight(height);
        }
        m_window->setGeometry(g);
    }

    void Finish(bool keep)
    {
        Release();
        if (m_window && !keep) {
            if (m_size)
                m_window->setGeometry(m_originalGeometry);
            else
                m_window->move(m_originalPos);
        }
        if (m_held.isEmpty() && !m_clickHeld) deleteLater();
    }

    void Release()
    {
        m_finished = true;
        QApplication::restoreOverrideCursor();
        if (m_window) m_window->releaseKeyboard();
    }

    // After the end, the releases of the keys and the button that were down go nowhere; any
    // other input is the user's next step, and ends the watch.
    bool SwallowRelease(QEvent* event)
    {
        bool swallowed = false;
        switch (event->type()) {
            case QEvent::KeyRelease: {
                const auto* key = static_cast<QKeyEvent*>(event);
                swallowed = m_held.contains(key->key());
                if (swallowed && !key->isAutoRepeat()) m_held.remove(key->key());
                break;
            }
            case QEvent::MouseButtonRelease:
                swallowed = m_clickHeld;
                m_clickHeld = false;
                break;
            case QEvent::KeyPress:
            case QEvent::MouseButtonPress:
                m_held.clear();
                m_clickHeld = false;
                break;
            default:
                return false;
        }
        if (m_held.isEmpty() && !m_clickHeld) {
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return swallowed;
    }

    QPointer<QWidget> m_window;
    bool m_size;
    QPoint m_originalPos;
    QRect m_originalGeometry;
    int m_horizontalEdge = 0;  // the edge that Left and Right move: -1 left, 1 right, 0 none yet
    int m_verticalEdge = 0;    // the edge that Up and Down move: -1 top, 1 bottom, 0 none yet
    bool m_finished = false;
    bool m_clickHeld = false;  // the button that ended the run is still down
    QSet<int> m_held;          // keys pressed while it ran and not released yet
};
}  // namespace

void keyboard_move_size::Start(QWidget* window, bool size)
{
    if (!window || !window->isVisible() || Running()) return;
    switch (window_manager::OfDesktop().mover) {
        case window_manager::Mover::compositorByPointer:
            if (QWindow* handle = window->windowHandle()) {
                if (size)
                    handle->startSystemResize(Qt::RightEdge | Qt::BottomEdge);
                else
                    handle->startSystemMove();
            }
            return;
        case window_manager::Mover::windowManagerByKeyboard:
            if (window_manager::RequestKeyboardMoveSize(window, size)) return;
            break;
        case window_manager::Mover::program:
            break;
    }
    new KeyboardMoveSize(window, size);  // a child of the window; it ends itself
}

bool keyboard_move_size::Running()
{
    const KeyboardMoveSize* current = KeyboardMoveSize::Current();
    return current && !current->Finished();
}
