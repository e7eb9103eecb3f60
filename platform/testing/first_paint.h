#pragma once
// Looks at a top-level window the moment that its first paint begins: what the window shows
// then is what reaches the screen first.
#include <QObject>
#include <QWidget>
#include <functional>

namespace testing_support {

// While it lives, gives look the top-level window of each widget painted, until look answers
// that this window is the one it wanted; look is not called after that.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(std::function<bool(QWidget& window)> look);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    std::function<bool(QWidget&)> m_look;
    bool m_seen = false;
};

}  // namespace testing_support
