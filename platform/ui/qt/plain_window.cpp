// Plain window classes: frames and views, whose look is what their class and styles say and
// whose content is what their WM_PAINT handlers paint.
#include <QApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <array>
#include <map>
#include <string>
#include <tuple>

#include "platform/ui/qt/frame_widget.h"
#include "platform/ui/qt/paint_bridge.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/qt/window_class_registry.h"

// What an HBRUSH points to here: no colour, only the system colour's index, which becomes a
// palette role when a window is created.
struct ClassBackground {
    int colorIndex;
};

namespace {
// Valid colour indices run from 0 to 30.
constexpr int kSystemColors = 31;

// The palette role that shows a system colour.
QPalette::ColorRole RoleOf(int colorIndex)
{
    return colorIndex == COLOR_WINDOW ? QPalette::Base : QPalette::Window;
}

// The desktop's default size of a new top-level window: three quarters of the screen.
QSize DefaultTopLevelSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    return available * 3 / 4;
}

// Builds the widget and its bridge for one window. A window without WS_CHILD becomes a frame that
// is its own client; a child gets an outer widget for the edge and an inner one for the client
// area. Focus, background and cursor are then set on the client in both cases.
WindowBridge* CreatePlainWindow(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle,
                                HCURSOR cursor, HBRUSH background, HICON icon)
{
    WindowBridge* bridge;
    QWidget* client;
    if (!(cs.style & WS_CHILD)) {
        auto* frame = new FrameWidget(parent);
        frame->SetClientEdge(cs.dwExStyle & WS_EX_CLIENTEDGE);
        // The request is const and may hold CW_USEDEFAULT, which is no usable coordinate, so the
        // bridge gets a copy with real numbers. The x value decides for both coordinates and cx
        // for both lengths; y and cy are not looked at for the default.
        CREATESTRUCT placed = cs;
        const bool defaultPlace = cs.x == CW_USEDEFAULT;
        if (defaultPlace) placed.x = placed.y = 0;
        if (cs.cx == CW_USEDEFAULT) {
            const QSize size = DefaultTopLevelSize();
            placed.cx = size.width();
            placed.cy = size.height();
        }
        bridge = new WindowBridge(frame, placed, classStyle);
        // A window that nobody moved is placed by the desktop.
        if (defaultPlace) frame->setAttribute(Qt::WA_Moved, false);
        if (icon) frame->setWindowIcon(qt_bridge::QtIcon(icon));
        client = frame;
    } else {
        auto* window = new PlainWindowWidget(parent, cs.style, cs.dwExStyle);
        bridge = new WindowBridge(window, cs, classStyle);
        // The bridge has to be told of the inner widget, as the client area is not the whole
        // window here.
        bridge->SetClient(window->client());
        client = window->client();
        // Without a redraw style the old contents stay valid when the window grows, and only the
        // newly uncovered part is painted.
        if (!(classStyle & (CS_HREDRAW | CS_VREDRAW))) client->setAttribute(Qt::WA_StaticContents);
    }
    client->setFocusPolicy(Qt::ClickFocus);
    // A character composed from several keys (a dead key, then a letter) comes from the
    // desktop's input method.
    client->setAttribute(Qt::WA_InputMethodEnabled);
    // A class without a brush gets no automatic fill, which leaves the background to its paint
    // handler.
    client->setAutoFillBackground(background != nullptr);
    if (background) client->setBackgroundRole(RoleOf(background->colorIndex));
    if (cursor) client->setCursor(cursor->cursorShape);
    bridge->SetText(qt_bridge::ToQt(cs.lpszName));
    return bridge;
}
}  // namespace

PlainWindowWidget::PlainWindowWidget(QWidget* parent, DWORD style, DWORD exStyle)
    : QFrame(parent), m_client(new PlainClientWidget(this))
{
    // The sunken edge wins when both styles are given.
    if (exStyle & WS_EX_CLIENTEDGE) {
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    } else if (style & WS_BORDER) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
    }
    // Read after the frame style is set, because the edge's width comes off the contents: a window
    // of 100 by 60 with a one-pixel border has a client of 98 by 58.
    m_client->setGeometry(contentsRect());
}

void PlainWindowWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_client->setGeometry(contentsRect());
}

// Takes the index plus one, so that 0 can mean no brush: 1 gives colour 0, 31 gives colour 30, and
// 0 or 32 gives null. The brushes live in a static table; callers must not delete them, and equal
// numbers give equal pointers.
HBRUSH ClassBrush(int nColorIndexPlusOne)
{
    static const auto brushes = [] {
        std::array<ClassBackground, kSystemColors> all{};
        for (int i = 0; i < kSystemColors; ++i)
            all[static_cast<std::size_t>(i)].colorIndex = i;
        return all;
    }();
    const int index = nColorIndexPlusOne - 1;
    if (index < 0 || index >= kSystemColors) return nullptr;
    return &brushes[static_cast<std::size_t>(index)];
}

// Gives the same pointer for the same id each time, which PlainWindowClass needs to recognise a
// repeated combination. The entries last as long as the program, and an id not listed gives null.
HCURSOR LoadStandardCursor(UINT nIDCursor)
{
    static const auto cursors = [] {
        std::map<UINT, IconImage> all;
        all[IDC_ARROW].cursorShape = Qt::ArrowCursor;
        all[IDC_IBEAM].cursorShape = Qt::IBeamCursor;
        all[IDC_WAIT].cursorShape = Qt::WaitCursor;
        all[IDC_CROSS].cursorShape = Qt::CrossCursor;
        return all;
    }();
    const auto found = cursors.find(nIDCursor);
    return found == cursors.end() ? nullptr : &found->second;
}

// Returns the name of a window class with these four properties, registering it the first time.
// The handles are compared as pointers, so two icons that look alike but are separate objects make
// two classes.
const char* PlainWindowClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    // One name for each combination, kept for the program's life as the registry keeps it.
    static std::map<std::tuple<UINT, HCURSOR, HBRUSH, HICON>, std::string> names;
    const auto key = std::make_tuple(nClassStyle, hCursor, hbrBackground, hIcon);
    if (const auto found = names.find(key); found != names.end()) return found->second.c_str();

    // Room enough for the longest name with 64-bit pointers written as 0x and 16 digits: 12 for
    // the prefix, 8 for the style, 3 colons and 3 times 18 make 77 characters.
    char name[96];
    std::snprintf(name, sizeof name, "PlainWindow:%x:%p:%p:%p", nClassStyle,
                  static_cast<const void*>(hCursor), static_cast<const void*>(hbrBackground),
                  static_cast<const void*>(hIcon));
    // Map entries do not move when others are added, so the returned text stays valid. The local
    // buffer would be gone after the return.
    const std::string& stored = names.emplace(key, name).first->second;
    if (!FindWindowClass(stored.c_str())) {
        // The creator keeps the cursor, brush and icon pointers themselves, so what they point to
        // must outlive the last window created from this class.
        RegisterWindowClass(stored.c_str(),
                            {nClassStyle, [=](const CREATESTRUCT& cs, QWidget* parent, UINT style) {
                                 return CreatePlainWindow(cs, parent, style, hCursor, hbrBackground,
                                                          hIcon);
                             }});
    }
    return stored.c_str();
}
