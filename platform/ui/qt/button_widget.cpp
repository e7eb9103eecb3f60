// The button class. The low four bits of the style choose the kind: push buttons, check boxes,
// radio buttons and group boxes. Automatic radio buttons form sets by the group-start style,
// the dialog's own rule, not Qt's grouping by parent: a set runs from one control with
// WS_GROUP to the next in creation order, and with none all radio buttons of the dialog form
// one set.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <vector>

#include "platform/ui/qt/dialog_keys.h"
#include "platform/ui/qt/native_controls.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"

namespace {
bool IsRadioKind(DWORD kind)
{
    return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON;
}

// A check box or radio button that changes its own state on a click only when it is
// automatic: an automatic check box toggles, an automatic radio button becomes checked and
// stays so when clicked again. The other kinds leave their state to the program.
template <typename QtButton>
class StateButton : public QtButton {
public:
    StateButton(QWidget* parent, DWORD kind) : QtButton(parent), m_kind(kind)
    {
        if (IsRadioKind(kind)) {
            // Qt tells a screen reader that a checkable button is a radio button only when
            // it is auto-exclusive. A button group of its own, not exclusive, keeps Qt's
            // grouping by parent out, so that the sets stay the dialog's and the program may
            // still check two.
            this->setAutoExclusive(true);
            auto* own = new QButtonGroup(this);
            own->setExclusive(false);
            own->addButton(this);
        } else {
            this->setAutoExclusive(false);
        }
    }

protected:
    // The whole window of the control takes the click, not only its mark and its label.
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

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
            case WM_GETDLGCODE:
                if (IsRadioKind(Kind())) return DLGC_BUTTON | DLGC_RADIOBUTTON;
                if (Kind() == BS_PUSHBUTTON || Kind() == BS_DEFPUSHBUTTON) {
                    const auto* push = qobject_cast<QPushButton*>(m_button);
                    return DLGC_BUTTON |
                           (push && push->isDefault() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
                }
                return DLGC_BUTTON;
            default:
                break;
        }
        return WindowBridge::DefaultProc(message, wParam, lParam);
    }

    QString Text() const override { return m_button->text(); }
    // The dialog answers the mnemonic; Qt's own shortcut for it would take the key first.
    void SetText(const QString& text) override
    {
        m_button->setText(text);
        m_button->setShortcut(QKeySequence());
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

// A group box drawn the dialog way: an etched frame whose top edge runs through the middle of
// the title, so that controls placed just below the title stay inside the frame.
class GroupFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    // Qt gets the title without its mnemonic's mark, so that no shortcut of Qt's takes the key
    // that the dialog answers; the frame draws the mark itself.
    const QString& label() const { return m_label; }
    void SetLabel(const QString& label)
    {
        m_label = label;
        setTitle(WithoutMnemonicMarks(label));
        update();
    }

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

        if (m_label.isEmpty()) return;
        const int indent = metrics.averageCharWidth();
        QRect text =
            style()->itemTextRect(metrics, QRect(indent, 0, width() - 2 * indent, metrics.height()),
                                  Qt::AlignLeft | Qt::TextShowMnemonic, isEnabled(), m_label);
        // The frame's line stops short of the title on both sides.
        painter.fillRect(text.adjusted(-2, 0, 2, 0), palette().window());
        style()->drawItemText(&painter, text, Qt::AlignLeft | Qt::TextShowMnemonic, palette(),
                              isEnabled(), m_label, QPalette::WindowText);
    }

private:
    QString m_label;
};

// A frame with its title around other controls; it takes no input, and clicks go through it
// to the controls that it frames, whichever was made first.
class GroupBoxBridge : public WindowBridge {
public:
    GroupBoxBridge(GroupFrame* box, const CREATESTRUCT& cs, UINT classStyle)
        : WindowBridge(box, cs, classStyle), m_box(box)
    {
    }

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_GETDLGCODE) return DLGC_STATIC;
        return WindowBridge::DefaultProc(message, wParam, lParam);
    }

    QString Text() const override { return m_box->label(); }
    void SetText(const QString& text) override { m_box->SetLabel(text); }

private:
    GroupFrame* m_box;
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
    bridge->SetText(qt_bridge::ToQt(cs.lpszName));
    return bridge;
}
