// The track bar class: a thumb on a channel between the two ends of a range. Qt's slider
// draws it and lets the thumb be dragged; keys, the wheel and clicks on the channel move it
// the way the native track bar does, and every move reaches the parent as a scroll code.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <functional>

#include "platform/ui/qt/native_controls.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/slider_ctrl.h"

namespace {
// A click held on the channel pages on after a pause, then steadily, until the thumb reaches
// the mouse.
constexpr int kPageRepeatDelayMs = 400;
constexpr int kPageRepeatIntervalMs = 100;
constexpr int kWheelNotch = 120;

class TrackBarWidget : public QSlider {
public:
    explicit TrackBarWidget(Qt::Orientation orientation, QWidget* parent)
        : QSlider(orientation, parent)
    {
        setRange(0, 100);  // the native control's range until the program sets one
        UpdatePageSize();
        QObject::connect(this, &QAbstractSlider::rangeChanged, this, [this] { UpdatePageSize(); });
        QObject::connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) {
            if (action == SliderMove && isSliderDown()) scrolled(TB_THUMBTRACK);
        });
        m_pageRepeat.setSingleShot(false);
        QObject::connect(&m_pageRepeat, &QTimer::timeout, this, [this] {
            m_pageRepeat.setInterval(kPageRepeatIntervalMs);
            PageTowardMouse();
        });
    }

    // Tells the parent of a move with its scroll code.
    std::function<void(UINT code)> scrolled = [](UINT) {};

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const UINT code = CodeOfKey(event->key());
        if (code == kNoCode) {
            event->ignore();
            return;
        }
        Step(code);
    }

    void keyReleaseEvent(QKeyEvent* event) override
    {
        if (CodeOfKey(event->key()) == kNoCode || event->isAutoRepeat()) {
            event->ignore();
            return;
        }
        scrolled(TB_ENDTRACK);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        const QPoint at = event->position().toPoint();
        if (HandleRect().contains(at)) {
            QSlider::mousePressEvent(event);  // Qt drags the thumb from here
            return;
        }
        m_pageTarget = ValueAt(at);
        if (m_pageTarget == sliderPosition()) return;
        m_pageCode = m_pageTarget > sliderPosition() ? TB_PAGEDOWN : TB_PAGEUP;
        m_pagingByMouse = true;
        Step(m_pageCode);
        m_pageRepeat.start(kPageRepeatDelayMs);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) {
            event->ignore();
            return;
        }
        if (isSliderDown()) {
            QSlider::mouseReleaseEvent(event);
            scrolled(TB_THUMBPOSITION);
            scrolled(TB_ENDTRACK);
        } else if (m_pagingByMouse) {
            m_pageRepeat.stop();
            m_pagingByMouse = false;
            scrolled(TB_ENDTRACK);
        }
    }

    void wheelEvent(QWheelEvent* event) override
    {
        m_wheel += event->angleDelta().y();
        for (; m_wheel >= kWheelNotch; m_wheel -= kWheelNotch)
            Step(TB_LINEUP);
        for (; m_wheel <= -kWheelNotch; m_wheel += kWheelNotch)
            Step(TB_LINEDOWN);
        event->accept();
    }

private:
    static constexpr UINT kNoCode = ~0u;

    static UINT CodeOfKey(int key)
    {
        switch (key) {
            case Qt::Key_Left:
            case Qt::Key_Up:
                return TB_LINEUP;
            case Qt::Key_Right:
            case Qt::Key_Down:
                return TB_LINEDOWN;
            case Qt::Key_PageUp:
                return TB_PAGEUP;
            case Qt::Key_PageDown:
                return TB_PAGEDOWN;
            case Qt::Key_Home:
                return TB_TOP;
            case Qt::Key_End:
                return TB_BOTTOM;
            default:
                return kNoCode;
        }
    }

    // The native page: a fifth of the range.
    void UpdatePageSize() { setPageStep(std::max(1, (maximum() - minimum()) / 5)); }

    // Moves the thumb as the code says and tells the parent, also when it stood at the end.
    void Step(UINT code)
    {
        long long target = sliderPosition();
        switch (code) {
            case TB_LINEUP:
                target -= singleStep();
                break;
            case TB_LINEDOWN:
                target += singleStep();
                break;
            case TB_PAGEUP:
                target -= pageStep();
                break;
            case TB_PAGEDOWN:
                target += pageStep();
                break;
            case TB_TOP:
                target = minimum();
                break;
            case TB_BOTTOM:
                target = maximum();
                break;
            default:
                break;
        }
        setValue(static_cast<int>(std::clamp<long long>(target, minimum(), maximum())));
        scrolled(code);
    }

    void PageTowardMouse()
    {
        const bool reached = m_pageCode == TB_PAGEDOWN ? sliderPosition() >= m_pageTarget
                                                       : sliderPosition() <= m_pageTarget;
        if (reached) {
            m_pageRepeat.stop();
            return;
        }
        Step(m_pageCode);
    }

    QStyleOptionSlider StyleOption() const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return option;
    }

    QRect HandleRect() const
    {
        const QStyleOptionSlider option = StyleOption();
        return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    }

    // The value whose thumb would be centred on a point of the channel.
    int ValueAt(QPoint at) const
    {
        const QStyleOptionSlider option = StyleOption();
        const QRect groove =
            style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect handle = HandleRect();
        const bool horizontal = orientation() == Qt::Horizontal;
        const int length = horizontal ? handle.width() : handle.height();
        const int start = (horizontal ? groove.x() : groove.y()) + length / 2;
        const int span = (horizontal ? groove.width() : groove.height()) - length;
        const int offset = (horizontal ? at.x() : at.y()) - start;
        return QStyle::sliderValueFromPosition(minimum(), maximum(), offset, span,
                                               option.upsideDown);
    }

    QTimer m_pageRepeat;
    bool m_pagingByMouse = false;
    UINT m_pageCode = TB_PAGEDOWN;
    int m_pageTarget = 0;
    int m_wheel = 0;
};

class TrackBarBridge : public WindowBridge {
public:
    TrackBarBridge(TrackBarWidget* slider, const CREATESTRUCT& cs, UINT classStyle)
        : WindowBridge(slider, cs, classStyle), m_slider(slider)
    {
        slider->scrolled = [this](UINT code) { TellParent(code); };
    }

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
            case WM_GETDLGCODE:
                return DLGC_WANTARROWS;
            case TBM_GETPOS:
                return m_slider->sliderPosition();
            case TBM_GETRANGEMIN:
                return m_slider->minimum();
            case TBM_GETRANGEMAX:
                return m_slider->maximum();
            case TBM_SETPOS:
                m_slider->setValue(static_cast<int>(lParam));
                Redraw(wParam);
                return 0;
            case TBM_SETRANGEMIN:
                m_slider->setMinimum(static_cast<int>(lParam));
                Redraw(wParam);
                return 0;
            case TBM_SETRANGEMAX:
                m_slider->setMaximum(static_cast<int>(lParam));
                Redraw(wParam);
                return 0;
            default:
                return WindowBridge::DefaultProc(message, wParam, lParam);
        }
    }

private:
    // Qt repaints a changed slider at its next painting anyway; a redraw asks for it now.
    void Redraw(WPARAM redraw)
    {
        if (redraw) m_slider->repaint();
    }

    void TellParent(UINT code)
    {
        WindowBridge* parent = Of(m_slider->parentWidget());
        if (!parent) return;
        const bool withPosition = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
        const auto position = static_cast<WORD>(withPosition ? m_slider->sliderPosition() : 0);
        const UINT message = (style() & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
        parent->Send(message, MAKEWPARAM(static_cast<WORD>(code), position),
                     reinterpret_cast<LPARAM>(this));
    }

    TrackBarWidget* m_slider;
};
}  // namespace

WindowBridge* CreateTrackBarControl(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle)
{
    const bool vertical = cs.style & TBS_VERT;
    auto* slider = new TrackBarWidget(vertical ? Qt::Vertical : Qt::Horizontal, parent);
    ApplyTabStop(slider, cs.style);
    // The lower end of the range is at the top of a vertical track bar, as on a horizontal one
    // it is at the left.
    slider->setInvertedAppearance(vertical);
    // No tick marks: the native ones need styles that no template of ours uses.
    slider->setTickPosition(QSlider::NoTicks);
    return new TrackBarBridge(slider, cs, classStyle);
}
