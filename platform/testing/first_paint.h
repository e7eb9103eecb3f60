#pragma once
// Looks at a top-level window the moment that its first paint begins: what the window shows
// then is what reaches the screen first.
#include <QObject>
#include <QWidget>
#include <functional>

namespace testing_support {

// From its making until it goes, calls look once, with the top-level window of the first
// widget painted whose window look wants (look answers whether it took it).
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
