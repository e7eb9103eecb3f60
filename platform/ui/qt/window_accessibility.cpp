#include "platform/ui/qt/window_accessibility.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QLabel>
#include <QMessageBox>
#include <algorithm>
#include <string_view>

#include "platform/ui/messages.h"
#include "platform/ui/qt/caret.h"
#include "platform/ui/qt/frame_widget.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/styles.h"
#include "platform/ui/winapp.h"

namespace {
using qt_bridge::UnicodeOf;

// The program's name as its windows show it, or empty.
QString ProgramName()
{
    const CWinApp* app = CurrentApp();
    return app ? qt_bridge::ToQt(app->m_strAppName) : QString();
}

// The window whose client area widget is, when it is a child window of a plain class (a view):
// the client area is a widget of its own inside the window's edge.
WindowBridge* ViewOf(const QWidget* widget)
{
    if (!widget) return nullptr;
    auto* window = dynamic_cast<PlainWindowWidget*>(widget->parentWidget());
    WindowBridge* bridge = window ? WindowBridge::Of(window) : nullptr;
    return bridge && window->client() == widget ? bridge : nullptr;
}

// Where the caret stands in what the view drew, or -1 when it is not the view's. In a view
// that shows no text yet, it stands at its start.
int CaretOffset(const WindowBridge& bridge)
{
    const caret::Look caret = caret::Current();
    if (caret.owner != &bridge) return -1;
    const DrawnContent& drawn = bridge.drawn();
    return drawn.Text().empty() ? 0 : drawn.OffsetAt(caret.rect.topLeft(), bridge.client());
}

// The common start and end of two texts: what lies between them changed.
struct Change {
    std::size_t at;
    std::string_view removed;
    std::string_view inserted;
};
Change ChangeBetween(std::string_view before, std::string_view after)
{
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    std::size_t end = 0;
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return {start, before.substr(start, before.size() - start - end),
            after.substr(start, after.size() - start - end)};
}

// A view: the text it draws, read and told as a text field is (a text box when it takes
// typed characters, a label when it only shows), or the picture it draws.
class ViewAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleImageInterface {
public:
    explicit ViewAccessible(QWidget* client) : QAccessibleWidget(client, QAccessible::Client) {}

    QAccessible::Role role() const override
    {
        if (!ShowsText()) return QAccessible::Graphic;
        return TakesTyping() ? QAccessible::EditableText : QAccessible::StaticText;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = true;
        if (ShowsText()) {
            state.readOnly = !TakesTyping();
            state.multiLine = Content()->Text().find('\n') != std::string::npos;
        }
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
            case QAccessible::Name:
                return ShowsText() ? widget()->window()->windowTitle() : PictureName();
            default:
                return QAccessibleWidget::text(t);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && ShowsText())
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ImageInterface && !ShowsText())
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The text: what the last paint drew; nothing is selected, and the caret is where the
    // view put it, or -1 (as the desktop's readers expect) when the view has none.
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override
    {
        const WindowBridge* bridge = Bridge();
        return bridge ? CaretOffset(*bridge) : -1;
    }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return UnicodeOf(Content()->Text()).mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Content()->Text().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect cell = Content()->CharacterRect(offset, widget());
        return cell.isEmpty() ? QRect() : QRect(widget()->mapToGlobal(cell.topLeft()), cell.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return Content()->OffsetAt(widget()->mapFromGlobal(point), widget());
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The picture.
    QString imageDescription() const override { return PictureName(); }
    QSize imageSize() const override { return Content()->Pictures().size(); }
    QPoint imagePosition() const override
    {
        return widget()->mapToGlobal(Content()->Pictures().topLeft());
    }

private:
    WindowBridge* Bridge() const { return ViewOf(widget()); }
    // Paints are recorded only while somebody reads them: a view painted before that, or
    // while nobody did, paints again at once to be read.
    const DrawnContent* Content() const
    {
        static const DrawnContent nothing;
        const WindowBridge* bridge = Bridge();
        if (!bridge) return &nothing;
        const DrawnContent& drawn = bridge->drawn();
        if (!drawn.Current() && !drawn.Painting() && QAccessible::isActive() &&
            widget()->isVisible())
            widget()->repaint();
        return &drawn;
    }
    bool ShowsText() const { return Content()->ShowsText(); }
    // A view that handles typed characters is where the user types.
    bool TakesTyping() const
    {
        const WindowBridge* bridge = Bridge();
        const CWnd* owner = bridge ? bridge->owner() : nullptr;
        const MessageMap* map = owner ? owner->GetMessageMap() : nullptr;
        return map && map->FindMessage(WM_CHAR);
    }
    QString PictureName() const
    {
        const QString program = ProgramName();
        const QString what = program.isEmpty() ? QStringLiteral("Picture")
                                               : program + QStringLiteral(" picture");
        const QSize size = Content()->Pictures().size();
        if (size.isEmpty()) return what + QStringLiteral(", nothing drawn yet");
        return what + QStringLiteral(", %1 by %2 pixels").arg(size.width()).arg(size.height());
    }
};

// A message box is an alert: its caption names it and its text is what is said.
class MessageBoxAccessible : public QAccessibleWidget {
public:
    explicit MessageBoxAccessible(QMessageBox* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        const auto* box = static_cast<const QMessageBox*>(widget());
        switch (t) {
            case QAccessible::Name:
                return box->windowTitle().isEmpty() ? box->text() : box->windowTitle();
            case QAccessible::Description:
            case QAccessible::Value:
                return box->text();
            default:
                return QAccessibleWidget::text(t);
        }
    }
};

// The middle of a frame only marks where its pane goes, the pane lying over it; nothing of
// it is to be read.
class FrameMiddleAccessible : public QAccessibleWidget {
public:
    explicit FrameMiddleAccessible(QWidget* middle) : QAccessibleWidget(middle, QAccessible::Client)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

// The edge of a child window around its client area, which is what is read.
class WindowEdgeAccessible : public QAccessibleWidget {
public:
    explicit WindowEdgeAccessible(QWidget* edge) : QAccessibleWidget(edge, QAccessible::Client) {}
};

// The button at a tool bar's end that opens the buttons it has no room for.
class MoreButtonsAccessible : public QAccessibleWidget {
public:
    explicit MoreButtonsAccessible(QWidget* button)
        : QAccessibleWidget(button, QAccessible::ButtonMenu)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("More tool bar buttons")
                                      : QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction()) {
            static_cast<QAbstractButton*>(widget())->click();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
};

// An icon control shows the program's icon.
class IconAccessible : public QAccessibleWidget {
public:
    explicit IconAccessible(QWidget* label) : QAccessibleWidget(label, QAccessible::Graphic) {}
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const QString program = ProgramName();
        return program.isEmpty() ? QStringLiteral("Icon") : program + QStringLiteral(" icon");
    }
};

bool IsIconControl(const QWidget* widget)
{
    const WindowBridge* bridge = WindowBridge::Of(widget);
    return bridge && qobject_cast<const QLabel*>(widget) && bridge->className() == "Static" &&
           (bridge->style() & SS_TYPEMASK) == SS_ICON;
}

bool IsFrameMiddle(const QWidget* widget)
{
    const auto* frame = dynamic_cast<const FrameWidget*>(widget->parentWidget());
    return frame && frame->centralWidget() == widget;
}

QAccessibleInterface* InterfaceOf(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    // Asked once for each class the object is, most derived first.
    if (className == QLatin1String("QMessageBox"))
        return new MessageBoxAccessible(static_cast<QMessageBox*>(widget));
    if (className == QLatin1String("QLabel") && IsIconControl(widget))
        return new IconAccessible(widget);
    if (className == QLatin1String("QFrame") && IsFrameMiddle(widget))
        return new FrameMiddleAccessible(widget);
    if (className == QLatin1String("QFrame") && dynamic_cast<PlainWindowWidget*>(widget))
        return new WindowEdgeAccessible(widget);
    if (className == QLatin1String("QToolBarExtension") && qobject_cast<QAbstractButton*>(widget))
        return new MoreButtonsAccessible(widget);
    if (className == QLatin1String("QWidget") && ViewOf(widget)) return new ViewAccessible(widget);
    return nullptr;
}

void Tell(QAccessibleEvent&& event)
{
    QAccessible::updateAccessibility(&event);
}
}  // namespace

namespace accessibility {

void Install()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(&InterfaceOf);
}

void ContentChanged(WindowBridge& bridge, const DrawnContent::Before& before)
{
    if (!QAccessible::isActive()) return;
    QWidget* client = bridge.client();
    if (!ViewOf(client)) return;
    DrawnContent& now = bridge.drawn();
    if (now.ShowsText() != before.showsText || now.Pictures().size() != before.pictures.size()) {
        // A picture's name says its size; a view that began to show text is read as text.
        Tell(QAccessibleEvent(client, QAccessible::NameChanged));
    }
    if (!now.ShowsText()) return;
    const Change change = ChangeBetween(before.text, now.Text());
    const int at = static_cast<int>(change.at);
    if (!change.removed.empty() && !change.inserted.empty()) {
        Tell(QAccessibleTextUpdateEvent(client, at, UnicodeOf(change.removed),
                                        UnicodeOf(change.inserted)));
    } else if (!change.inserted.empty()) {
        Tell(QAccessibleTextInsertEvent(client, at, UnicodeOf(change.inserted)));
    } else if (!change.removed.empty()) {
        Tell(QAccessibleTextRemoveEvent(client, at, UnicodeOf(change.removed)));
    }
    const int caret = CaretOffset(bridge);
    if (caret >= 0 && caret != now.toldCaret) Tell(QAccessibleTextCursorEvent(client, caret));
    now.toldCaret = caret;
}

void TitleChanged(QWidget* window)
{
    if (!window || !QAccessible::isActive()) return;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (ViewOf(child) && child->window() == window)
            Tell(QAccessibleEvent(child, QAccessible::NameChanged));
    }
}

}  // namespace accessibility
