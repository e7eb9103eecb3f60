#pragma once
// The caret: the one blinking mark of the program that shows where typed text goes. It belongs
// to one window at a time; the class library draws it over what that window painted, inverting
// the pixels under it, and blinks it at the desktop's cursor flash time. Internal to the class
// library: programs use CWnd's caret members.
#include <QPoint>
#include <QPointer>
#include <QRect>

class QWidget;
class WindowBridge;

namespace caret {

// A caret of width x height pixels for owner, hidden, at (0, 0); the caret of any other window
// goes. A width or height of 0 or less is the desktop's default, one pixel.
void Create(WindowBridge* owner, int width, int height);
void Destroy();
void Move(QPoint position);
QPoint Position();
// Each Hide needs one Show before the caret shows again. Only owner's caret is touched.
void Show(const WindowBridge* owner);
void Hide(const WindowBridge* owner);

// What the user can tell apart of a caret, blinking aside.
struct Look {
    const WindowBridge* owner = nullptr;
    QRect rect;
    bool visible = false;
    bool operator==(const Look&) const = default;
};
// The caret as it is now, for whoever tells where it is (a screen reader).
Look Current();

// Stands for one paint of a window's client area. Caret calls made while it stands count by what
// they leave at its end (a paint that makes the same caret again does not restart the blinking);
// at its end the caret is drawn over what was painted.
class OverPaint {
public:
    explicit OverPaint(QWidget* painted);
    ~OverPaint();
    OverPaint(const OverPaint&) = delete;
    OverPaint& operator=(const OverPaint&) = delete;

private:
    QPointer<QWidget> m_painted;
    bool m_begun;
    Look m_before;
};

}  // namespace caret
