// CDialog on Qt: the dialog widget made from the template with its controls, the bridge that
// turns Qt's ways of closing it into Cancel and takes its mnemonics, its place in the work area,
// and the modal run. The dialog's messages and commands are in dialog.cpp.
#include "platform/ui/dialog.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFontMetrics>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "platform/ui/qt/control_labels.h"
#include "platform/ui/qt/dialog_keys.h"
#include "platform/ui/qt/dialog_units.h"
#include "platform/ui/qt/modal_owner.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/qt/window_class_registry.h"
#include "platform/ui/resources.h"
#include "platform/ui/winapp.h"

namespace {
// Esc and the other ways Qt rejects a dialog arrive as Cancel, the way the dialog's own
// message map expects them.
class DialogWidget : public QDialog {
public:
    using QDialog::QDialog;
    void reject() override
    {
        if (WindowBridge* bridge = WindowBridge::Of(this)) {
            bridge->Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        }
    }

protected:
    // A dialog without a minimise box is never minimised, but a window manager may ignore
    // what the dialog asks of it (openbox iconifies it, and its owner with it): the dialog
    // comes back at once.
    void changeEvent(QEvent* event) override
    {
        QDialog::changeEvent(event);
        const WindowBridge* bridge = WindowBridge::Of(this);
        if (event->type() != QEvent::WindowStateChange || !isMinimized() || !bridge ||
            (bridge->style() & WS_MINIMIZEBOX))
            return;
        // Once the window manager is done with the change it made.
        QTimer::singleShot(0, this, [this] {
            if (!isMinimized()) return;
            setWindowState(windowState() & ~Qt::WindowMinimized);
            show();
            activateWindow();
        });
    }
};

// Moves a top-level window into the work area of the screen that holds its middle, so that all
// of it can be seen, frame included as far as the platform has told it; where it cannot fit,
// its top-left corner shows.
void PullIntoWorkArea(QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QPoint at(std::max(std::min(frame.x(), area.right() + 1 - frame.width()), area.left()),
                    std::max(std::min(frame.y(), area.bottom() + 1 - frame.height()), area.top()));
    if (at != frame.topLeft()) window->move(at);
}

class DialogBridge : public WindowBridge {
public:
    using WindowBridge::WindowBridge;

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // A dialog closes the way its Cancel button does.
        if (message == WM_CLOSE) return Send(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return WindowBridge::DefaultProc(message, wParam, lParam);
    }

    bool TranslateControlKey(WindowBridge& control, const QKeyEvent& key) override
    {
        return PressDialogMnemonic(widget(), control, key) ||
               MoveDialogFocusByKey(widget(), control, key);
    }
};

// The template's font is the desktop's user-interface font at the template's point size.
QFont TemplateFont(const DialogTemplate& dialog)
{
    QFont font = QApplication::font();
    if (dialog.fontPointSize > 0) font.setPointSize(dialog.fontPointSize);
    return font;
}

// The owner of a dialog shown with no parent: the modal window now up, else the application's
// main window (unless that is the dialog itself, as a dialog program's main dialog is); with
// neither, the modal run falls back to the active window.
QWidget* OwnerWithoutParent(const CDialog* dialog)
{
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    const CWinApp* app = CurrentApp();
    const CWnd* main = app ? app->m_pMainWnd : nullptr;
    return main && main != dialog ? qt_bridge::WidgetOf(main->m_hWnd) : nullptr;
}

// The top-left corner of a window's client area on the screen: below its menu bar, if it has one.
QPoint ClientOrigin(const QWidget* window)
{
    const auto* frame = qobject_cast<const QMainWindow*>(window);
    const QWidget* menuBar = frame ? frame->menuWidget() : nullptr;
    const int top = menuBar && menuBar->isVisible() ? menuBar->geometry().bottom() + 1 : 0;
    return window->mapToGlobal(QPoint(0, top));
}

DialogBaseUnits BaseUnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int alphabet =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {(alphabet / 26 + 1) / 2, metrics.height()};
}
}  // namespace

BOOL CDialog::CreateFromTemplate(QWidget* owner)
{
    const DialogTemplate* dialog = resources::FindDialog(m_nIDHelp);
    if (!dialog) return FALSE;

    // A dialog that asks for its own task-bar button, or that no window owns, is a window of
    // its own on the desktop, not one kept above another.
    const bool ownWindow = !owner || (dialog->exStyle & WS_EX_APPWINDOW);
    auto* widget = new DialogWidget(ownWindow ? nullptr : owner);
    widget->setWindowFlags(
        (ownWindow ? Qt::Window : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
        ((dialog->style & WS_SYSMENU) ? Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                                      : Qt::WindowFlags()));
    const QFont font = TemplateFont(*dialog);
    widget->setFont(font);
    const DialogBaseUnits base = BaseUnitsOf(font);
    const CRect frame = DialogUnitsToPixels(
        CRect(dialog->x, dialog->y, dialog->x + dialog->cx, dialog->y + dialog->cy), base);

    // An owned dialog's position counts from its owner's client area, so that it comes up over
    // the window it belongs to, below its caption and menu bar, also where no window manager
    // places it.
    const QPoint origin = owner && !ownWindow ? ClientOrigin(owner->window()) : QPoint();
    const CREATESTRUCT cs{nullptr,
                          nullptr,
                          0,
                          frame.Height(),
                          frame.Width(),
                          frame.top + origin.y(),
                          frame.left + origin.x(),
                          dialog->style,
                          dialog->caption,
                          "#32770",
                          dialog->exStyle};
    auto* bridge = new DialogBridge(widget, cs);
    bridge->Attach(this);
    bridge->SetText(qt_bridge::ToQt(dialog->caption));
    widget->setFixedSize(frame.Width(), frame.Height());
    // As the desktop does, the dialog comes up inside the screen's work area.
    PullIntoWorkArea(widget);

    for (const DialogItemTemplate& item : dialog->items) {
        const CRect r =
            DialogUnitsToPixels(CRect(item.x, item.y, item.x + item.cx, item.y + item.cy), base);
        const CREATESTRUCT control{nullptr,     bridge,
                                   item.id,     r.Height(),
                                   r.Width(),   r.top,
                                   r.left,      item.style | WS_CHILD | WS_VISIBLE,
                                   item.text,   item.windowClass,
                                   item.exStyle};
        CreateWindowOfClass(control, widget);
    }
    LabelControlsByTheirStatics(widget);
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    const ModalOwner owner(m_pParentWnd ? qt_bridge::WidgetOf(m_pParentWnd->m_hWnd)
                                        : OwnerWithoutParent(this));
    if (!CreateFromTemplate(owner.widget())) return -1;
    m_ended = false;
    m_nModalResult = -1;

    QWidget* widget = m_hWnd->widget();
    const BOOL setFocus = static_cast<BOOL>(SendMessage(WM_INITDIALOG));
    if (!m_ended && m_hWnd) {
        // A dialog that no window owns has nothing to keep from input: the desktop sees it as a
        // normal window, not a modal one. The run below is modal all the same.
        widget->setWindowModality(owner.widget() ? Qt::ApplicationModal : Qt::NonModal);
        widget->show();
        // Again with the frame, once the platform has one for the window.
        PullIntoWorkArea(widget);
        if (setFocus) {
            // The first control that Tab reaches, in creation order.
            for (QObject* child : widget->children()) {
                WindowBridge* control = WindowBridge::Of(qobject_cast<QWidget*>(child));
                if (control && (control->style() & WS_TABSTOP) && control->widget()->isEnabled()) {
                    control->widget()->setFocus(Qt::TabFocusReason);
                    break;
                }
            }
        }
        widget->activateWindow();
        QEventLoop loop;
        m_pLoop = &loop;
        if (!m_ended) loop.exec(QEventLoop::DialogExec);
        m_pLoop = nullptr;
    }
    if (m_hWnd) DestroyWindow();
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    m_ended = true;
    if (m_pLoop) m_pLoop->quit();
}
