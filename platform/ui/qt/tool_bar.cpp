/*
 * Builds a toolbar control on a QToolBar and ties its buttons to the frame's commands. CreateEx
 * makes the window and keeps the styles, and LoadToolBar needs both, so it has to come second; it
 * joins a button layout with a bitmap of the same resource id and turns them into QActions. Each
 * action carries its command id as its data, and the id lookup and the state update read it back
 * from there. A click posts the command to the frame, while hovering and leaving a button set and
 * clear the frame's prompt.
 */
#include "platform/ui/tool_bar.h"

#include <QEvent>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "platform/ui/frame_wnd.h"
#include "platform/ui/qt/frame_widget.h"
#include "platform/ui/qt/handler_guard.h"
#include "platform/ui/qt/paint_bridge.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/qt/window_class_registry.h"
#include "platform/ui/resources.h"

namespace {
constexpr const char* kToolBarClass = "ToolbarWindow32";

// The standard 16-colour palette, by the digit that a bitmap's rows use for each colour.
QColor PaletteColor(char digit)
{
    static const QRgb colors[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    // Small letters continue after the digits: 'a' gives 10, the entry 0x00FF00, and '9' gives 9,
    // 0xFF0000. The mask keeps the index inside the table whatever the character.
    const int index = digit >= 'a' ? digit - 'a' + 10 : digit - '0';
    return QColor::fromRgb(colors[index & 15]);
}

// Colour '7', the light grey, is left out and so stays transparent, letting the bar's own
// background show through. Rows that are missing or shorter than the width stay transparent as
// well, since the image is cleared first.
QImage PictureOf(const BitmapTemplate& bitmap)
{
    QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < bitmap.height && y < static_cast<int>(bitmap.rows.size()); ++y) {
        const std::string& row = bitmap.rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < bitmap.width && x < static_cast<int>(row.size()); ++x) {
            const char digit = row[static_cast<std::size_t>(x)];
            if (digit != '7') image.setPixelColor(x, y, PaletteColor(digit));
        }
    }
    return image;
}

// The first or the second line of the command's string.
QString PromptLine(UINT id, int line)
{
    CString prompt;
    if (!prompt.LoadString(id)) return {};
    return qt_bridge::ToQt(prompt).section('\n', line, line);
}

WindowBridge* CreateToolBarWindow(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle)
{
    auto* toolBar = new QToolBar(parent);
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    auto* bridge = new WindowBridge(toolBar, cs, classStyle);
    // Only a main window has toolbar areas; under another parent the bar stays a plain child
    // widget.
    if (auto* frame = qobject_cast<QMainWindow*>(parent))
        frame->addToolBar(qt_bridge::ToolBarAreaOf(cs.style), toolBar);
    return bridge;
}

// Tells the frame when the mouse leaves a button, so that its prompt goes.
class ButtonWatcher : public QObject {
public:
    ButtonWatcher(QWidget* frame, QObject* parent) : QObject(parent), m_frame(frame) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Leave) {
            // The frame is looked up when the event comes, and nothing happens if the widget has
            // no frame object.
            if (CFrameWnd* owner = FrameWidget::FrameOf(m_frame))
                RunGuarded([owner] { owner->OnMenuSelect(0); });
        }
        // The event is only observed: the button still gets its Leave and can drop its raised
        // edge.
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_frame;
};

// A button's answer to the routing chain.
class ToolButtonUI : public CCmdUI {
public:
    explicit ToolButtonUI(QAction* action) : CCmdUI(action->data().toUInt()), m_action(action) {}
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_action->setEnabled(bOn);
    }
    void SetCheck(int nCheck) override
    {
        CCmdUI::SetCheck(nCheck);
        // Qt ignores setChecked on an action that is not checkable, so this comes first. A button
        // becomes checkable only once a handler sets its check; each nonzero state, 2 included,
        // shows as checked.
        m_action->setCheckable(true);
        m_action->setChecked(nCheck != 0);
    }

private:
    QAction* m_action;
};
}  // namespace

const CRuntimeClass CToolBar::classRecord{"CToolBar", &CControlBar::classRecord};

CToolBar::CToolBar() = default;

CToolBar::~CToolBar() = default;

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, const CRect& rcBorders,
                        UINT nID)
{
    if (!FindWindowClass(kToolBarClass))
        RegisterWindowClass(kToolBarClass, {0, CreateToolBarWindow});
    // Only the low 16 bits and the gripper flag are kept for later tests, while the whole dwStyle
    // goes on to the window's creation.
    m_dwStyle = dwStyle & (0xFFFF | CBRS_GRIPPER);
    m_dwCtrlStyle = dwCtrlStyle;
    if (!CWnd::CreateEx(0, kToolBarClass, nullptr, dwStyle, CRect(), pParentWnd, nID)) return FALSE;
    qt_bridge::WidgetOf(m_hWnd)->setContentsMargins(rcBorders.left, rcBorders.top, rcBorders.right,
                                                    rcBorders.bottom);
    return TRUE;
}

// Everything is checked before the bar is touched, so a FALSE leaves the earlier buttons in place.
BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    auto* toolBar = qobject_cast<QToolBar*>(qt_bridge::WidgetOf(m_hWnd));
    const ToolBarTemplate* layout = resources::FindToolBar(nIDResource);
    const BitmapTemplate* bitmap = resources::FindBitmap(nIDResource);
    if (!toolBar || !layout || !bitmap) return FALSE;
    // Ids of 0 are separators and have no picture. Three commands of width 16 need a bitmap at
    // least 48 wide, however many separators stand between them.
    const int pictures = static_cast<int>(
        std::count_if(layout->buttons.begin(), layout->buttons.end(), [](UINT id) { return id; }));
    if (layout->buttonWidth <= 0 || pictures * layout->buttonWidth > bitmap->width) return FALSE;

    const QImage strip = PictureOf(*bitmap);
    QWidget* frame = toolBar->parentWidget();
    // Owned by the toolbar, so it lives as long as the buttons it watches.
    auto* watcher = new ButtonWatcher(frame, toolBar);
    toolBar->clear();
    toolBar->setIconSize(QSize(layout->buttonWidth, layout->buttonHeight));
    int picture = 0;
    for (const UINT id : layout->buttons) {
        if (id == 0) {
            // The data of 0 makes GetItemID answer 0 for a separator.
            toolBar->addSeparator()->setData(0u);
            continue;
        }
        // The picture number advances for commands only: with ids 10, 0, 11 and width 16, id 10
        // takes the strip from x = 0 and id 11 from x = 16.
        const QImage face = strip.copy(picture++ * layout->buttonWidth, 0, layout->buttonWidth,
                                       layout->buttonHeight);
        const QString tip = (m_dwStyle & CBRS_TOOLTIPS) ? PromptLine(id, 1) : QString();
        QAction* action = toolBar->addAction(QIcon(QPixmap::fromImage(face)), tip);
        action->setData(id);
        action->setToolTip(tip);
        const LPARAM sender = reinterpret_cast<LPARAM>(m_hWnd);
        // With the frame as the connection's context, Qt drops the connection when the frame is
        // destroyed, so the captured pointer is not used after that.
        QObject::connect(action, &QAction::triggered, frame,
                         [frame, id, sender] { qt_bridge::PostCommand(frame, id, 0, sender); });
        auto* button = qobject_cast<QToolButton*>(toolBar->widgetForAction(action));
        // Flat buttons show their edge only while the mouse is on them.
        if (button) button->setAutoRaise(m_dwCtrlStyle & TBSTYLE_FLAT);
        if (m_dwStyle & CBRS_FLYBY) {
            QObject::connect(action, &QAction::hovered, frame, [frame, id] {
                if (CFrameWnd* owner = FrameWidget::FrameOf(frame))
                    RunGuarded([owner, id] { owner->OnMenuSelect(id); });
            });
            if (button) button->installEventFilter(watcher);
        }
    }
    return TRUE;
}

// Separators count too, and the indexes that GetItemID takes run over the same list.
int CToolBar::GetCount() const
{
    const auto* toolBar = qobject_cast<const QToolBar*>(qt_bridge::WidgetOf(m_hWnd));
    return toolBar ? static_cast<int>(toolBar->actions().size()) : 0;
}

// Gives 0 for a separator, for an index out of range and when there is no toolbar, so a caller
// can't tell these apart by the result.
UINT CToolBar::GetItemID(int nIndex) const
{
    const auto* toolBar = qobject_cast<const QToolBar*>(qt_bridge::WidgetOf(m_hWnd));
    if (!toolBar || nIndex < 0 || nIndex >= toolBar->actions().size()) return 0;
    return toolBar->actions()[nIndex]->data().toUInt();
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    auto* toolBar = qobject_cast<QToolBar*>(qt_bridge::WidgetOf(m_hWnd));
    if (!toolBar) return;
    for (QAction* action : toolBar->actions()) {
        if (action->isSeparator()) continue;
        // A fresh state object for each button takes the id from the action and passes the
        // handler's answer straight on to it.
        ToolButtonUI state(action);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
