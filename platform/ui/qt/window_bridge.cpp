#include "platform/ui/qt/window_bridge.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWindow>
#include <cstring>

#include "platform/ui/command_ids.h"
#include "platform/ui/dc.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/icons.h"
#include "platform/ui/menu.h"
#include "platform/ui/qt/caret.h"
#include "platform/ui/qt/frame_widget.h"
#include "platform/ui/qt/handler_guard.h"
#include "platform/ui/qt/in_flight.h"
#include "platform/ui/qt/key_characters.h"
#include "platform/ui/qt/key_messages.h"
#include "platform/ui/qt/keyboard_move_size.h"
#include "platform/ui/qt/paint_bridge.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_accessibility.h"
#include "platform/ui/qt/window_manager.h"
#include "platform/ui/virtual_keys.h"
#include "platform/ui/window_classes.h"

namespace {
// The Qt event being turned into messages, and which of them reached default processing.
struct InFlight {
    QObject* receiver;  // the widget that the event was sent to
    QEvent* event;
    UINT deliverOn;  // the message whose default processing hands the event to the widget
    bool delivered = false;
    bool keyDownDefault = false;
};

// The events being turned into messages, by the bridge whose widget they were sent to.
using HandledEvents = InFlightRecords<WindowBridge, InFlight>;
HandledEvents& EventsInFlight()
{
    static HandledEvents events;
    return events;
}
using HandlingEvent = HandledEvents::Handling;

const char* const kBridgeProperty = "classLibraryWindow";

UINT MouseKeyFlags(const QMouseEvent& e)
{
    UINT flags = 0;
    if (e.buttons() & Qt::LeftButton) flags |= MK_LBUTTON;
    if (e.buttons() & Qt::RightButton) flags |= MK_RBUTTON;
    if (e.modifiers() & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (e.modifiers() & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

LPARAM PointParam(QPoint p)
{
    return MAKELPARAM(static_cast<WORD>(p.x()), static_cast<WORD>(p.y()));
}

// The string of a system command's prompt; the system's own commands have theirs from 61184
// on, one for every sixteen command numbers.
UINT SystemCommandPrompt(UINT command)
{
    const UINT masked = command & 0xFFF0;
    return masked >= SC_SIZE ? IDS_SYSCOMMAND_FIRST + (masked - SC_SIZE) / 16 : command;
}
}  // namespace

WindowBridge::WindowBridge(QWidget* widget, const CREATESTRUCT& cs, UINT classStyle)
    : QObject(widget),
      m_widget(widget),
      m_className(cs.lpszClass ? cs.lpszClass : ""),
      m_id(cs.id),
      m_style(cs.style),
      m_exStyle(cs.dwExStyle),
      m_classStyle(classStyle)
{
    if (widget->isWindow()) {
        // A top-level window's position is its outer corner, frame and title included, so that
        // under a window manager the whole window is where it was asked to be.
        widget->resize(cs.cx, cs.cy);
        widget->move(cs.x, cs.y);
    } else {
        widget->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
    }
    // A guarded pointer: once the bridge is gone, the widget no longer leads to it, also while
    // Qt is still deleting the widget's other children.
    widget->setProperty(kBridgeProperty, QVariant::fromValue(QPointer<QObject>(this)));
    widget->installEventFilter(this);
    accessibility::Install();
    if (widget->isWindow() && (m_style & WS_SYSMENU)) {
        // Alt+Space, and the desktop's keys for a window's context menu, which reach the window
        // also where a window manager keeps Alt+Space for itself.
        for (const QKeySequence& keys :
             {QKeySequence(Qt::ALT | Qt::Key_Space), QKeySequence(Qt::SHIFT | Qt::Key_F10),
              QKeySequence(Qt::Key_Menu)}) {
            auto* shortcut = new QShortcut(keys, widget);
            QObject::connect(shortcut, &QShortcut::activated, this,
                             [this] { ShowSystemMenu(m_widget->mapToGlobal(QPoint(0, 0)), true); });
        }
        // Close's key in the system menu, also where no window manager takes it first.
        auto* close = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), widget);
        QObject::connect(close, &QShortcut::activated, this,
                         [this] { Send(WM_SYSCOMMAND, SC_CLOSE, 0); });
    }
}

WindowBridge::~WindowBridge()
{
    if (m_standIn) m_standIn->m_hWnd = nullptr;
    if (CWnd* owner = m_owner) {
        Detach();
        owner->PostNcDestroy();
    }
}

WindowBridge* WindowBridge::Of(const QWidget* widget)
{
    if (!widget) return nullptr;
    return static_cast<WindowBridge*>(
        widget->property(kBridgeProperty).value<QPointer<QObject>>().data());
}

void WindowBridge::Attach(CWnd* owner)
{
    m_owner = owner;
    owner->m_hWnd = this;
}

void WindowBridge::Detach()
{
    if (m_owner) m_owner->m_hWnd = nullptr;
    m_owner = nullptr;
}

CWnd* WindowBridge::StandIn()
{
    if (!m_standIn) {
        m_standIn = std::make_unique<CWnd>();
        m_standIn->m_hWnd = this;
    }
    return m_standIn.get();
}

LRESULT WindowBridge::Send(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_owner) return m_owner->WindowProc(message, wParam, lParam);
    return DefaultProc(message, wParam, lParam);
}

void WindowBridge::Notify(UINT code)
{
    QWidget* parent = m_widget ? m_widget->parentWidget() : nullptr;
    if (WindowBridge* target = Of(parent)) {
        target->Send(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(m_id), static_cast<WORD>(code)),
                     reinterpret_cast<LPARAM>(this));
    }
}

bool WindowBridge::DeliverInFlight(UINT message)
{
    InFlight* inFlight = EventsInFlight().Find(this);
    if (!inFlight || inFlight->delivered || !m_widget) return false;
    const bool character = message == WM_CHAR || message == WM_SYSCHAR;
    if (message == WM_KEYDOWN &&
        (inFlight->deliverOn == WM_CHAR || inFlight->deliverOn == WM_SYSCHAR)) {
        inFlight->keyDownDefault = true;  // the widget gets the key with its character
        return true;
    }
    if (message != inFlight->deliverOn) return false;
    if (character && !inFlight->keyDownDefault) return false;
    inFlight->delivered = true;
    inFlight->receiver->event(inFlight->event);
    return true;
}

LRESULT WindowBridge::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (DeliverInFlight(message)) return 0;
    switch (message) {
        case WM_SETTEXT:
            if (m_widget) SetText(qt_bridge::ToQt(reinterpret_cast<const char*>(lParam)));
            return TRUE;
        case WM_GETTEXTLENGTH:
            return m_widget ? qt_bridge::FromQt(Text()).GetLength() : 0;
        case WM_GETTEXT: {
            if (!m_widget || wParam == 0) return 0;
            const CString text = qt_bridge::FromQt(Text());
            const auto n =
                std::min<std::size_t>(wParam - 1, static_cast<std::size_t>(text.GetLength()));
            std::memcpy(reinterpret_cast<char*>(lParam), text.GetString(), n);
            reinterpret_cast<char*>(lParam)[n] = '\0';
            return static_cast<LRESULT>(n);
        }
        case WM_SETICON: {
            HICON& slot = wParam == ICON_BIG ? m_bigIcon : m_smallIcon;
            const HICON previous = slot;
            slot = reinterpret_cast<HICON>(lParam);
            if (m_widget && IsTopLevel()) ShowIcon();
            return reinterpret_cast<LRESULT>(previous);
        }
        case WM_SYSCOMMAND:
            switch (wParam & 0xFFF0) {
                case SC_CLOSE:
                    Send(WM_CLOSE, 0, 0);
                    break;
                case SC_MOVE:
                case SC_SIZE:
                    if (IsTopLevel())
                        keyboard_move_size::Start(m_widget, (wParam & 0xFFF0) == SC_SIZE);
                    break;
                // Without a window manager nobody would carry these out, though Qt would take
                // the window's state for changed.
                case SC_MAXIMIZE:
                    if (m_widget && window_manager::OfDesktop().keepsWindowStates)
                        m_widget->showMaximized();
                    break;
                case SC_MINIMIZE:
                    if (m_widget && window_manager::OfDesktop().keepsWindowStates)
                        m_widget->showMinimized();
                    break;
                case SC_RESTORE:
                    if (m_widget) m_widget->showNormal();
                    break;
                default:
                    break;
            }
            return 0;
        case WM_CLOSE:
            if (m_owner) {
                m_owner->DestroyWindow();
            } else if (m_widget) {
                m_widget->deleteLater();
            }
            return 0;
        case WM_ERASEBKGND:
        case WM_ICONERASEBKGND:
            if (CDC* dc = DeviceContextFromHandle(reinterpret_cast<HDC>(wParam)); dc && m_widget) {
                const QRect r = m_widget->rect();
                dc->FillSolidRect(
                    r.x(), r.y(), r.width(), r.height(),
                    qt_bridge::ColorOf(m_widget->palette().color(m_widget->backgroundRole())));
            }
            return TRUE;
        case WM_CONTEXTMENU:
            if (m_widget && SystemMenu()) {
                const QPoint global(
                    static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                    static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam))));
                if (!m_widget->childAt(m_widget->mapFromGlobal(global))) ShowSystemMenu(global);
            }
            return 0;
        default:
            return 0;
    }
}

QString WindowBridge::Text() const
{
    return m_widget ? m_widget->windowTitle() : QString();
}

void WindowBridge::SetText(const QString& text)
{
    if (!m_widget) return;
    m_widget->setWindowTitle(text);
    if (IsTopLevel()) accessibility::TitleChanged(m_widget);
}

CMenu* WindowBridge::SystemMenu()
{
    if (!(m_style & WS_SYSMENU) || !IsTopLevel()) return nullptr;
    if (!m_systemMenu) RevertSystemMenu();
    return m_systemMenu.get();
}

void WindowBridge::RevertSystemMenu()
{
    // The commands that the window's styles allow: every captioned window moves and closes; a
    // sizing edge sizes it, its boxes minimise and maximise it, and either box restores it.
    m_systemMenu = std::make_unique<CMenu>();
    const bool boxes = m_style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    if (boxes) m_systemMenu->AppendMenu(MF_STRING, SC_RESTORE, "&Restore");
    m_systemMenu->AppendMenu(MF_STRING, SC_MOVE, "&Move");
    if (m_style & WS_THICKFRAME) m_systemMenu->AppendMenu(MF_STRING, SC_SIZE, "&Size");
    if (m_style & WS_MINIMIZEBOX) m_systemMenu->AppendMenu(MF_STRING, SC_MINIMIZE, "Mi&nimize");
    if (m_style & WS_MAXIMIZEBOX) m_systemMenu->AppendMenu(MF_STRING, SC_MAXIMIZE, "Ma&ximize");
    if (boxes || (m_style & WS_THICKFRAME)) m_systemMenu->AppendMenu(MF_SEPARATOR);
    m_systemMenu->AppendMenu(MF_STRING, SC_CLOSE, "&Close\tAlt+F4");
}

void WindowBridge::UpdateSystemMenu(CMenu& menu) const
{
    // Greyed where the window's state leaves nothing to do, and where nobody keeps the states.
    const bool minimized = m_widget && m_widget->isMinimized();
    const bool maximized = m_widget && m_widget->isMaximized();
    const bool states = window_manager::OfDesktop().keepsWindowStates;
    const auto grey = [&menu](UINT command, bool greyed) {
        if (menu.GetMenuState(command, MF_BYCOMMAND) != static_cast<UINT>(-1))
            menu.EnableMenuItem(command, MF_BYCOMMAND | (greyed ? MF_GRAYED : MF_ENABLED));
    };
    grey(SC_RESTORE, !minimized && !maximized);
    grey(SC_MOVE, maximized);
    grey(SC_SIZE, minimized || maximized);
    grey(SC_MINIMIZE, minimized || !states);
    grey(SC_MAXIMIZE, maximized || !states);
}

void WindowBridge::ShowSystemMenu(const QPoint& globalPos, bool byKeyboard)
{
    CMenu* menu = SystemMenu();
    if (!menu || !m_widget) return;
    UpdateSystemMenu(*menu);
    auto* popup = new QMenu(m_widget);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setStyle(qt_bridge::MenuStyle());
    // A frame shows the highlighted item's prompt in its status bar, as for its own menus.
    const QPointer<QWidget> window(m_widget);
    const auto frame = [window] { return window ? FrameWidget::FrameOf(window) : nullptr; };
    QObject::connect(popup, &QMenu::aboutToHide, this, [frame] {
        if (CFrameWnd* owner = frame()) RunGuarded([owner] { owner->OnExitMenuLoop(); });
    });
    for (const CMenu::Item& item : menu->items()) {
        if (item.flags & MF_SEPARATOR) {
            popup->addSeparator();
            continue;
        }
        QString text = qt_bridge::ToQt(item.text);
        const qsizetype tab = text.indexOf('\t');
        QAction* action = popup->addAction(tab < 0 ? text : text.left(tab));
        if (tab >= 0) action->setShortcut(QKeySequence(text.mid(tab + 1)));
        action->setEnabled(!(item.flags & (MF_GRAYED | MF_DISABLED)));
        const UINT id = item.id;
        QObject::connect(action, &QAction::triggered, this,
                         [this, id] { Send(WM_SYSCOMMAND, id, 0); });
        QObject::connect(action, &QAction::hovered, this, [frame, id] {
            if (CFrameWnd* owner = frame())
                RunGuarded([owner, id] { owner->OnMenuSelect(SystemCommandPrompt(id)); });
        });
    }
    popup->popup(globalPos);
    // Opened by a key, the menu starts on its first item, as every menu opened by a key does.
    if (byKeyboard && !popup->actions().isEmpty()) popup->setActiveAction(popup->actions().front());
}

void WindowBridge::ShowIcon()
{
    // A window appears with its icon: one not shown yet is given it when it is shown, just
    // before the window manager is asked to map it, when its pictures have long been drawn.
    if (!m_widget) return;
    m_iconWaits = !m_widget->isVisible();
    if (!m_iconWaits)
        m_widget->setWindowIcon(qt_bridge::QtIcon(m_bigIcon ? m_bigIcon : m_smallIcon));
}

void WindowBridge::PaintInto(QPainter& painter)
{
    QPainter* saved = m_paintPainter;
    m_paintPainter = &painter;
    Send(WM_PAINT, 0, 0);
    m_paintPainter = saved;
}

void WindowBridge::SetClient(QWidget* client)
{
    m_client = client;
    client->installEventFilter(this);
    if (m_widget) m_widget->setFocusProxy(client);
}

bool WindowBridge::TranslateControlKey(WindowBridge&, const QKeyEvent&)
{
    return false;
}

bool WindowBridge::eventFilter(QObject* watched, QEvent* event)
{
    // The window of a control sees its keys first, whether or not an object is attached.
    if (event->type() == QEvent::KeyPress && watched == client() && !IsTopLevel()) {
        auto* key = static_cast<QKeyEvent*>(event);
        WindowBridge* window = Of(m_widget->window());
        if (window && window != this && window->TranslateControlKey(*this, *key)) {
            key->accept();
            return true;
        }
    }
    if (m_iconWaits && watched == m_widget && event->type() == QEvent::Show) ShowIcon();
    if (!m_owner) return false;
    if (watched == client()) return Dispatch(watched, event);
    // Around a client area of its own, the window's widget is only the edge; of its events,
    // closing is the window's.
    if (watched == m_widget && event->type() == QEvent::Close) return Dispatch(watched, event);
    return false;
}

bool WindowBridge::Dispatch(QObject* receiver, QEvent* event)
{
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    InFlight inFlight{receiver, event, 0};
    // A handler may destroy the window, and this bridge with it.
    const QPointer<WindowBridge> alive(this);

    switch (event->type()) {
        case QEvent::Paint:
            message = WM_PAINT;
            break;
        case QEvent::Resize: {
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            message = WM_SIZE;
            wParam = m_widget->isMinimized()   ? SIZE_MINIMIZED
                     : m_widget->isMaximized() ? SIZE_MAXIMIZED
                                               : SIZE_RESTORED;
            lParam = MAKELPARAM(static_cast<WORD>(size.width()), static_cast<WORD>(size.height()));
            break;
        }
        case QEvent::FocusIn:
            message = WM_SETFOCUS;
            break;
        case QEvent::FocusOut:
            message = WM_KILLFOCUS;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            const bool left = e->button() == Qt::LeftButton;
            const bool right = e->button() == Qt::RightButton;
            switch (event->type()) {
                case QEvent::MouseButtonPress:
                    message = left ? WM_LBUTTONDOWN : right ? WM_RBUTTONDOWN : 0;
                    break;
                case QEvent::MouseButtonRelease:
                    message = left ? WM_LBUTTONUP : right ? WM_RBUTTONUP : 0;
                    break;
                case QEvent::MouseButtonDblClick:
                    // Without CS_DBLCLKS the second click of a pair is just another press.
                    message = !left                         ? (right ? WM_RBUTTONDOWN : 0)
                              : (m_classStyle & CS_DBLCLKS) ? WM_LBUTTONDBLCLK
                                                            : WM_LBUTTONDOWN;
                    break;
                default:
                    message = WM_MOUSEMOVE;
                    break;
            }
            wParam = MouseKeyFlags(*e);
            lParam = PointParam(e->position().toPoint());
            break;
        }
        case QEvent::KeyPress: {
            const auto* e = static_cast<QKeyEvent*>(event);
            const UINT vk = VirtualKeyOfKey(*e);
            // The accent waits for the next key, unless the desktop's input method composes it.
            if (IsDeadKey(e->key())) RememberDeadKey(e->key());
            const KeyCharacters typed = CharactersOfKey(*e);
            if (typed.message != 0) inFlight.deliverOn = typed.message;
            const HandlingEvent handling(EventsInFlight(), this, &inFlight);
            if (inFlight.deliverOn == 0) inFlight.deliverOn = WM_KEYDOWN;
            const LPARAM keyFlags = KeyDownFlags(*e);
            if (vk != 0) {
                KeyWentDown(vk);
                Send(WM_KEYDOWN, vk, keyFlags);
            } else {
                inFlight.keyDownDefault = true;
            }
            if (!alive) return true;
            // A system character says that Alt was down, as the platform's context bit does.
            const LPARAM flags = keyFlags | (typed.message == WM_SYSCHAR ? 0x20000000 : 0);
            for (const char16_t unit : typed.units) {
                if (!m_widget) break;
                Send(typed.message, static_cast<unsigned char>(code_page::FromUnicode(unit)),
                     flags);
                if (!alive) return true;
            }
            if (!inFlight.delivered) event->accept();
            return true;
        }
        case QEvent::InputMethod: {
            const KeyCharacters typed =
                CharactersOfText(static_cast<QInputMethodEvent*>(event)->commitString());
            inFlight.deliverOn = WM_CHAR;
            inFlight.keyDownDefault = true;
            const HandlingEvent handling(EventsInFlight(), this, &inFlight);
            for (const char16_t unit : typed.units) {
                if (!m_widget) break;
                Send(WM_CHAR, static_cast<unsigned char>(code_page::FromUnicode(unit)), 1);
                if (!alive) return true;
            }
            if (!inFlight.delivered) event->accept();
            return true;
        }
        case QEvent::KeyRelease: {
            const auto* e = static_cast<QKeyEvent*>(event);
            // Held down, a key repeats its WM_KEYDOWN alone; a key without a code sends nothing.
            if (e->isAutoRepeat()) return false;
            const UINT vk = VirtualKeyOfKey(*e);
            const bool wentDown = vk != 0 && KeyWentUp(vk);
            if (!wentDown && IsDeadKey(e->key())) {
                // The desktop's input method took the dead key's press to compose with it; a
                // letter pressed meanwhile has gone without the accent, and no later one takes it.
                if (OnlyModifiersDown()) RememberDeadKey(e->key());
                if (vk != 0) {
                    const HandlingEvent handling(EventsInFlight(), this, &inFlight);
                    Send(WM_KEYDOWN, vk, KeyUpFlags(*e) & 0x01FFFFFF);
                    if (!alive) return true;
                }
            }
            if (vk == 0) return false;
            message = WM_KEYUP;
            wParam = vk;
            lParam = KeyUpFlags(*e);
            break;
        }
        case QEvent::Close:
            // The close box asks, as the Close item of the system menu does; the window goes only
            // when its handlers destroy it.
            event->ignore();
            Send(WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        case QEvent::ContextMenu: {
            if (!IsTopLevel()) return false;
            const auto* e = static_cast<QContextMenuEvent*>(event);
            message = WM_CONTEXTMENU;
            wParam = reinterpret_cast<WPARAM>(this);
            lParam = PointParam(e->globalPos());
            break;
        }
        default:
            return false;
    }
    if (message == 0) return false;

    // A top-level window's context menu is the system menu, which default processing opens.
    if (message != WM_CONTEXTMENU) inFlight.deliverOn = message;
    {
        const HandlingEvent handling(EventsInFlight(), this, &inFlight);
        // The caret goes over whatever the window painted.
        const caret::OverPaint caret(message == WM_PAINT ? client() : nullptr);
        const DrawnContent::Paint drawn(message == WM_PAINT ? this : nullptr);
        Send(message, wParam, lParam);
    }
    if (!alive) return true;
    // A mouse message is the window's under the pointer alone: Qt would offer an event that the
    // widget's own handling left unaccepted to the parent's window as well.
    if (dynamic_cast<QMouseEvent*>(event)) event->accept();
    // Resizing and focus changes have happened already; Qt goes on with them either way.
    if (event->type() == QEvent::Resize || event->type() == QEvent::FocusIn ||
        event->type() == QEvent::FocusOut) {
        return inFlight.delivered;
    }
    return true;
}
