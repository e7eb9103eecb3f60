#pragma once
// The bridge between a window of the class library and its Qt widget. The widget's events
// become messages for the attached CWnd; default processing hands the event back to the
// widget, so that Qt does what it would have done. Each window class (button, edit box, ...)
// derives its own bridge with the native behaviour of its messages. Internal to the class
// library: programs only ever see the handle.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/qt/drawn_content.h"
#include "platform/ui/wnd.h"

class CMenu;
class QKeyEvent;

class WindowBridge : public QObject {
public:
    // Takes over widget: the bridge lives as long as the widget and dies with it.
    WindowBridge(QWidget* widget, const CREATESTRUCT& cs, UINT classStyle = 0);
    ~WindowBridge() override;

    static WindowBridge* Of(const QWidget* widget);
    QWidget* widget() const { return m_widget; }
    // The widget of the client area: the window's own widget, unless an edge drawn around the
    // client area (the non-client part) makes it a widget inside.
    QWidget* client() const { return m_client ? m_client.data() : m_widget.data(); }
    // Makes client, a child of the window's widget, the client area: it takes the focus for the
    // window and its events become the window's messages.
    void SetClient(QWidget* client);
    CWnd* owner() const { return m_owner; }
    void Attach(CWnd* owner);
    void Detach();
    CWnd* StandIn();

    // The name of the window class it was made from.
    const std::string& className() const { return m_className; }
    int id() const { return m_id; }
    void SetId(int id) { m_id = id; }
    DWORD style() const { return m_style; }
    DWORD exStyle() const { return m_exStyle; }
    UINT classStyle() const { return m_classStyle; }
    bool IsTopLevel() const { return m_widget && m_widget->isWindow(); }

    // To the attached object's WindowProc, or straight to the default processing.
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam);
    // The native behaviour of this window class for a message.
    virtual LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Tells the parent what happened to this control: WM_COMMAND with the code.
    void Notify(UINT code);
    // A key pressed in one of this window's controls, offered to the window before the
    // control: true when the window took it (a dialog moves the focus with Tab and arrows).
    virtual bool TranslateControlKey(WindowBridge& control, const QKeyEvent& key);

    // The painter of the paint in progress, or null outside painting.
    class QPainter* paintPainter() const { return m_paintPainter; }
    // Paints the client area into painter as a WM_PAINT would paint it on the screen.
    void PaintInto(QPainter& painter);

    // Whoever stands in for the window's pictures elsewhere (a print preview) learns of every
    // invalidation, also while the window is hidden; an empty function stops it.
    void OnInvalidated(std::function<void()> listener) { m_invalidated = std::move(listener); }
    void Invalidated() const
    {
        if (m_invalidated) m_invalidated();
    }

    CMenu* SystemMenu();
    void RevertSystemMenu();
    // Greys the system commands that the window's state leaves nothing to do for.
    void UpdateSystemMenu(CMenu& menu) const;
    // Opens the system menu at globalPos; opened by a key, its first item is highlighted.
    void ShowSystemMenu(const QPoint& globalPos, bool byKeyboard = false);

    // What the window's last paint for the screen showed.
    DrawnContent& drawn() { return m_drawn; }
    const DrawnContent& drawn() const { return m_drawn; }

    HICON icon(bool big) const { return big ? m_bigIcon : m_smallIcon; }

    // The window text as the window shows it: a title, a button's label, an edit box's text.
    virtual QString Text() const;
    virtual void SetText(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The widget's own handling of the event in flight, run as default processing.
    bool DeliverInFlight(UINT message);

private:
    bool Dispatch(QObject* receiver, QEvent* event);
    void ShowIcon();

    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_client;
    CWnd* m_owner = nullptr;
    std::unique_ptr<CWnd> m_standIn;
    std::string m_className;
    int m_id;
    DWORD m_style;
    DWORD m_exStyle;
    UINT m_classStyle;
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
    bool m_iconWaits = false;  // the icon is given to Qt when the window is shown
    std::unique_ptr<CMenu> m_systemMenu;
    std::function<void()> m_invalidated;
    QPainter* m_paintPainter = nullptr;
    DrawnContent m_drawn;
};

namespace qt_bridge {
// The Qt widget behind a window handle.
inline QWidget* WidgetOf(HWND hWnd)
{
    return hWnd ? hWnd->widget() : nullptr;
}
}  // namespace qt_bridge
