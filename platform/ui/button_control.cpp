// The button class. The low four bits of the style choose the kind: push buttons, check boxes,
// radio buttons and group boxes. Automatic radio buttons form sets by the group-start style,
// the dialog's own rule, not Qt's grouping by parent: a set runs from one control with
// WS_GROUP to the next in creation order, and with none all radio buttons of the dialog form
// one set.
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "platform/ui/native_controls.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window_bridge.h"

namespace {
bool IsRadioKind(DWORD kind)
{
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

// The arrow keys on a radio button: true when they moved within its set.
bool MoveInRadioSet(QAbstractButton* radio, int key);

// A check box or radio button that changes its own state on a click only when it is
// automatic: an automatic check box toggles, an automatic radio button becomes checked and
// stays so when clicked again. The other kinds leave their state to the program.
template <typename QtButton>
class StateButton : public QtButton {
public:
    StateButton(QWidget* parent, DWORD kind) : QtButton(parent), m_kind(kind)
    {
        this->setAutoExclusive(false);
    }

protected:
    // The whole window of the control takes the click, not only its mark and its label.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

    // The keys reach the widget as default processing of the window's key messages.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (IsRadioKind(m_kind) && MoveInRadioSet(this, event->key())) {
            event->accept();
            return;
        }
        QtButton::keyPressEvent(event);
    }

    void nextCheckState() override
    {
        if (m_kind == BS_AUTOCHECKBOX) {
            QtButton::nextCheckState();
        } else if (m_kind == BS_AUTORADIOBUTTON) {
            this->setChecked(true);
        }
    }

private:
    DWORD m_kind;
};

class ButtonBridge : public WindowBridge {
public:
    ButtonBridge(QAbstractButton* button, const CREATESTRUCT& cs, UINT classStyle)
        : WindowBridge(button, cs, classStyle), m_button(button)
    {
        QObject::connect(button, &QAbstractButton::clicked, this, [this] { OnClicked(); });
    }

    DWORD Kind() const { return style() & BS_TYPEMASK; }
    QAbstractButton* button() const { return m_button; }

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
            case BM_CLICK:
                if (!DeliverInFlight(message)) m_button->click();
                return 0;
            case BM_GETCHECK:
                return m_button->isCheckable() && m_button->isChecked() ? BST_CHECKED
                                                                        : BST_UNCHECKED;
            case BM_SETCHECK:
                // The program's own change: the rest of the set and the parent hear nothing.
                if (m_button->isCheckable()) m_button->setChecked(wParam == BST_CHECKED);
                return 0;
            default:
                break;
        }
        return WindowBridge::DefaultProc(message, wParam, lParam);
    }

    QString Text() const override { return m_button->text(); }
    void SetText(const QString& text) override { m_button->setText(text); }

    // The arrow keys go round the set, selecting each radio button that they reach as a click
    // would; the radio buttons need no tab stop for that. False for every other key.
    bool MoveInSet(int key)
    {
        const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
        if (!forward && key != Qt::Key_Up && key != Qt::Key_Left) return false;
        const std::vector<ButtonBridge*> set = RadioSet();
        const auto count = static_cast<std::ptrdiff_t>(set.size());
        const auto here = std::find(set.begin(), set.end(), this) - set.begin();
        for (std::ptrdiff_t step = 1; step < count; ++step) {
            ButtonBridge* next =
                set[static_cast<std::size_t>((here + (forward ? step : count - step)) % count)];
            if (next->widget()->isEnabled() && next->widget()->isVisible()) {
                next->widget()->setFocus(Qt::TabFocusReason);
                next->button()->click();
                break;
            }
        }
        return true;
    }

private:
    // The radio buttons of this one's set, in creation order.
    std::vector<ButtonBridge*> RadioSet() const
    {
        std::vector<ButtonBridge*> set;
        bool reached = false;
        for (QObject* child : widget()->parentWidget()->children()) {
            WindowBridge* control = WindowBridge::Of(qobject_cast<QWidget*>(child));
            if (!control || control->IsTopLevel()) continue;
            if (control->style() & WS_GROUP) {
                if (reached) break;
                set.clear();
            }
            if (control == this) reached = true;
            auto* button = dynamic_cast<ButtonBridge*>(control);
            if (button && IsRadioKind(button->Kind())) set.push_back(button);
        }
        return set;
    }

    void OnClicked()
    {
        if (Kind() == BS_AUTORADIOBUTTON) {
            for (ButtonBridge* other : RadioSet()) {
                if (other != this) other->button()->setChecked(false);
            }
        }
        Notify(BN_CLICKED);
    }

    QAbstractButton* m_button;
};

bool MoveInRadioSet(QAbstractButton* radio, int key)
{
    auto* bridge = dynamic_cast<ButtonBridge*>(WindowBridge::Of(radio));
    return bridge && bridge->MoveInSet(key);
}

// A group box drawn the dialog way: an etched frame whose top edge runs through the middle of
// the title, so that controls placed just below the title stay inside the frame.
class GroupFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QFontMetrics metrics(font());
        const int top = metrics.height() / 2;
        const QRect frame(0, top, width() - 1, height() - top - 1);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::Light));
        painter.drawRect(frame.adjusted(1, 1, 0, 0));

        if (title().isEmpty()) return;
        const int indent = metrics.averageCharWidth();
        QRect text =
            style()->itemTextRect(metrics, QRect(indent, 0, width() - 2 * indent, metrics.height()),
                                  Qt::AlignLeft | Qt::TextShowMnemonic, isEnabled(), title());
        // The frame's line stops short of the title on both sides.
        painter.fillRect(text.adjusted(-2, 0, 2, 0), palette().window());
        style()->drawItemText(&painter, text, Qt::AlignLeft | Qt::TextShowMnemonic, palette(),
                              isEnabled(), title(), QPalette::WindowText);
    }
};

// A frame with its title around other controls; it takes no input, and clicks go through it
// to the controls that it frames, whichever was made first.
class GroupBoxBridge : public WindowBridge {
public:
    GroupBoxBridge(QGroupBox* box, const CREATESTRUCT& cs, UINT classStyle)
        : WindowBridge(box, cs, classStyle), m_box(box)
    {
    }

    QString Text() const override { return m_box->title(); }
    void SetText(const QString& text) override { m_box->setTitle(text); }

private:
    QGroupBox* m_box;
};

QAbstractButton* MakeButton(DWORD kind, QWidget* parent)
{
    switch (kind) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
            return new StateButton<QCheckBox>(parent, kind);
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return new StateButton<QRadioButton>(parent, kind);
        default: {
            auto* button = new QPushButton(parent);
            button->setDefault(kind == BS_DEFPUSHBUTTON);
            return button;
        }
    }
}
}  // namespace

WindowBridge* CreateButtonControl(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle)
{
    const DWORD kind = cs.style & BS_TYPEMASK;
    WindowBridge* bridge = nullptr;
    if (kind == BS_GROUPBOX) {
        auto* box = new GroupFrame(parent);
        box->setFocusPolicy(Qt::NoFocus);
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        bridge = new GroupBoxBridge(box, cs, classStyle);
    } else {
        QAbstractButton* button = MakeButton(kind, parent);
        ApplyTabStop(button, cs.style);
        bridge = new ButtonBridge(button, cs, classStyle);
    }
    bridge->SetText(ToQt(cs.lpszName));
    return bridge;
}
