/*
 * Ties a CWnd object to a window handle and moves messages between the two. SendMessage passes a
 * message to the handle; WindowProc picks the handler from the message map, or OnCommand for
 * WM_COMMAND, and what nobody takes goes through DefWindowProc back to the handle. While a handler
 * runs, its MessageCall stays recorded under the object, which is how Default can repeat the
 * default processing with the original arguments. Sending and asking through an object that has no
 * handle gives 0 or null.
 */
#include "platform/ui/wnd.h"

#include <optional>
#include <vector>

#include "platform/ui/data_exchange.h"
#include "platform/ui/idle_changes.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_trace.h"
#include "platform/ui/qt/handler_guard.h"
#include "platform/ui/qt/in_flight.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/qt/window_class_registry.h"

const CRuntimeClass CWnd::classRecord{"CWnd", &CCmdTarget::classRecord};

namespace {
// The messages being handled, by the window object they were sent to: a handler may destroy
// its window and the object with it (a frame's Exit).
using HandledMessages = InFlightRecords<CWnd, const MessageCall>;
HandledMessages& MessagesInFlight()
{
    // Built on first use, so the records exist even if a global object's constructor handles the
    // first message.
    static HandledMessages messages;
    return messages;
}
}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // Only the owner lets go of the handle; detaching a window that belongs to another object
    // would cut that one off from its messages.
    if (m_hWnd && m_hWnd->owner() == this) m_hWnd->Detach();
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd) return nullptr;
    return hWnd->owner() ? hWnd->owner() : hWnd->StandIn();
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!hWnd || m_hWnd || hWnd->owner()) return FALSE;
    hWnd->Attach(this);
    return TRUE;
}

HWND CWnd::Detach()
{
    // Kept in a local because the caller gets the handle back after m_hWnd is cleared.
    HWND hWnd = m_hWnd;
    if (hWnd && hWnd->owner() == this) hWnd->Detach();
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, void* lpParam)
{
    // Only rect.left is tested, and the differences are then not computed: with left at
    // CW_USEDEFAULT and right at 0, right - left would overflow an int. An ordinary rect of left
    // 10, top 20, right 110, bottom 70 gives cx 100 and cy 50.
    const bool defaultPlace = rect.left == CW_USEDEFAULT;
    CREATESTRUCT cs{lpParam,
                    pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    static_cast<int>(nID),
                    defaultPlace ? CW_USEDEFAULT : rect.bottom - rect.top,
                    defaultPlace ? CW_USEDEFAULT : rect.right - rect.left,
                    defaultPlace ? CW_USEDEFAULT : rect.top,
                    rect.left,
                    dwStyle,
                    lpszWindowName,
                    lpszClassName,
                    dwExStyle};
    // cs is passed by reference, and the window is made from what the override leaves in it. With
    // no window yet, PostNcDestroy has to be called by hand; it may delete this object, so the
    // function returns without touching a member again.
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    HWND hWnd = CreateWindowOfClass(cs, qt_bridge::WidgetOf(cs.hwndParent));
    if (!hWnd) {
        PostNcDestroy();
        return FALSE;
    }
    // Attached before WM_CREATE is sent, so that the message finds this object and its handlers
    // can use the window. The message carries a pointer to the local cs, which is valid only until
    // CreateEx returns.
    hWnd->Attach(this);
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow();  // which runs PostNcDestroy
        return FALSE;
    }
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    // pContext travels as lpCreateParams, where a WM_CREATE handler can pick it up.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID,
                    pContext);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass) cs.lpszClass = PlainWindowClass(CS_DBLCLKS, LoadStandardCursor(IDC_ARROW));
    return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd ? m_hWnd->Send(message, wParam, lParam) : 0;
}

LRESULT CWnd::SendQuery(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd ? m_hWnd->Send(message, wParam, lParam) : 0;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message_trace::Tracing()) message_trace::Received(*this, message, wParam, lParam);
    MessageCall call{message, wParam, lParam};
    // A handler that fails throws: the rest of it is skipped, the user is told, and the window
    // goes on with its next message.
    std::optional<CString> failure;
    {
        // The inner block ends the record and the change tracking before a failure is reported.
        // The result lives in the local call, so it can be returned even if the handler destroyed
        // this object.
        const HandledMessages::Handling handling(MessagesInFlight(), this, &call);
        // Drawing changes nothing that a command's state depends on; any other handler may.
        std::optional<idle_changes::Handling> changing;
        if (message != WM_PAINT) changing.emplace();
        failure = FailureOf([&] {
            // Commands are routed by identifier and notification code, so they bypass the lookup
            // by message; the default processing runs only when OnCommand returns FALSE.
            if (message == WM_COMMAND) {
                const message_trace::Route route;
                if (!OnCommand(wParam, lParam))
                    call.result = DefWindowProc(message, wParam, lParam);
            } else if (const MessageEntry* entry = GetMessageMap()->FindMessage(message)) {
                entry->call(*this, call);
            } else {
                call.result = DefWindowProc(message, wParam, lParam);
            }
        });
    }
    if (failure) ReportFailure(*failure);
    return call.result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return m_hWnd ? m_hWnd->DefaultProc(message, wParam, lParam) : 0;
}

LRESULT CWnd::Default()
{
    // Null when this object is handling nothing, and then the answer is 0.
    const MessageCall* call = MessagesInFlight().Find(this);
    return call ? DefWindowProc(call->message, call->wParam, call->lParam) : 0;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM)
{
    // The low word is the identifier and the high word the notification code: 0x000103E8 means
    // identifier 1000, code 1.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr);
}

const MessageMap* CWnd::GetMessageMap() const
{
    // No entries of its own, only the link to the base map that derived maps chain through. Being
    // static, it outlives the returned pointer's use.
    static const MessageMap map{CCmdTarget::GetMessageMap(), {}};
    return &map;
}

int CWnd::GetDlgCtrlID() const
{
    return m_hWnd ? m_hWnd->id() : 0;
}

int CWnd::SetDlgCtrlID(int nID)
{
    if (!m_hWnd) return 0;
    const int previous = m_hWnd->id();
    m_hWnd->SetId(nID);
    return previous;
}

DWORD CWnd::GetStyle() const
{
    return m_hWnd ? m_hWnd->style() : 0;
}

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString ? lpszString : ""));
}

void CWnd::GetWindowText(CString& rString) const
{
    // One byte more than the length for the terminator, so the buffer is never empty; the string
    // is cut to the count actually copied.
    const auto length = static_cast<std::size_t>(SendQuery(WM_GETTEXTLENGTH));
    std::vector<char> buffer(length + 1);
    const auto copied =
        SendQuery(WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    rString = CString(buffer.data(), static_cast<int>(copied));
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(SendQuery(WM_GETTEXTLENGTH));
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* item = GetDlgItem(nID)) item->SetWindowText(lpszString);
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    return m_hWnd ? m_hWnd->icon(bBigIcon) : nullptr;
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    if (!m_hWnd) return nullptr;
    if (bRevert) {
        if (m_hWnd->SystemMenu()) m_hWnd->RevertSystemMenu();
        return nullptr;
    }
    return m_hWnd->SystemMenu();
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    // One DoDataExchange override serves both directions: dx carries TRUE to read the controls
    // into the members, FALSE to write the members out.
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

// The parameters of these handlers are unnamed because Default takes the arguments from the
// recorded message; a derived handler that passes on changed values does not change what the
// default processing sees.
void CWnd::OnSysCommand(UINT, LPARAM)
{
    Default();
}
void CWnd::OnPaint()
{
    Default();
}
void CWnd::OnClose()
{
    Default();
}
void CWnd::OnDestroy()
{
    Default();
}
void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}
void CWnd::OnHScroll(UINT, UINT, CScrollBar*)
{
    Default();
}
