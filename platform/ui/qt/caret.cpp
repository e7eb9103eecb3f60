#include "platform/ui/qt/caret.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QRect>
#include <QStyleHints>
#include <QTimer>
#include <QWidget>

#include "platform/ui/qt/window_bridge.h"

namespace {
// The desktop's default caret edge: a line one pixel wide.
constexpr int kDefaultEdge = 1;

// Where the caret's inverted pixels are, or nowhere.
struct Placement {
    QPointer<QWidget> widget;
    QRect rect;
    bool operator==(const Placement& other) const
    {
        return widget == other.widget && (!widget || rect == other.rect);
    }
};

using caret::Look;

// The program's caret lives as long as the application object of Qt, whose timers blink it.
class Caret : public QObject {
public:
    explicit Caret(QObject* application) : QObject(application)
    {
        connect(&m_blink, &QTimer::timeout, this, [this] { Blink(); });
        // A new flash time of the desktop counts from now on.
        connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this, [this] {
            if (!Visible()) return;
            RestartBlinking();
            Sync();
        });
    }

    void Create(WindowBridge* owner, int width, int height)
    {
        m_owner = owner;
        m_size = QSize(width > 0 ? width : kDefaultEdge, height > 0 ? height : kDefaultEdge);
        m_position = QPoint(0, 0);
        m_hideLevel = 1;
        Changed(false);
    }
    void Destroy()
    {
        m_owner = nullptr;
        Changed(false);
    }
    void Move(QPoint position)
    {
        m_position = position;
        Changed(true);
    }
    QPoint Position() const { return m_position; }
    void Show(const WindowBridge* owner)
    {
        if (!owner || owner != m_owner || m_hideLevel == 0) return;
        --m_hideLevel;
        Changed(m_hideLevel == 0);
    }
    void Hide(const WindowBridge* owner)
    {
        if (!owner || owner != m_owner) return;
        ++m_hideLevel;
        Changed(false);
    }

    Look Now() const { return CurrentLook(); }

    // A paint begins; its end gets what it returns.
    Look BeginPaint()
    {
        ++m_paints;
        return CurrentLook();
    }
    void EndPaint(QWidget* painted, const Look& before)
    {
        if (--m_paints == 0 && CurrentLook() != before) RestartBlinking();
        const Placement wanted = Wanted();
        if (painted && wanted.widget == painted) {
            QPainter painter(painted);
            painter.setCompositionMode(QPainter::CompositionMode_Difference);
            painter.fillRect(wanted.rect, Qt::white);
        }
        if (m_paints == 0) Sync();
    }

private:
    QWidget* Widget() const { return m_owner ? m_owner->client() : nullptr; }
    bool Visible() const { return Widget() && m_hideLevel == 0; }
    QRect Rect() const { return QRect(m_position, m_size); }
    Look CurrentLook() const { return {m_owner.data(), Rect(), Visible()}; }
    Placement Wanted() const
    {
        if (!Visible() || !m_blinkOn) return {};
        return {Widget(), Rect()};
    }

    // During a paint the outcome counts, at its end.
    void Changed(bool showAtOnce)
    {
        if (m_paints > 0) return;
        if (showAtOnce) RestartBlinking();
        if (!Visible()) m_blink.stop();
        Sync();
    }
    void RestartBlinking()
    {
        m_blinkOn = true;
        const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        if (flashTime > 0 && Visible()) {
            m_blink.start(flashTime / 2);
        } else {
            m_blink.stop();
        }
    }
    void Blink()
    {
        if (!Visible()) {
            m_blink.stop();
            return;
        }
        m_blinkOn = !m_blinkOn;
        Sync();
    }
    // The windows repaint where what their pixels show of the caret is out of date; the paints
    // draw the caret where it is wanted.
    void Sync()
    {
        const Placement wanted = Wanted();
        if (wanted == m_shown) return;
        if (m_shown.widget) m_shown.widget->update(m_shown.rect);
        if (wanted.widget) wanted.widget->update(wanted.rect);
        m_shown = wanted;
    }

    QPointer<WindowBridge> m_owner;
    QSize m_size;
    QPoint m_position;
    int m_hideLevel = 1;
    bool m_blinkOn = true;
    QTimer m_blink;
    Placement m_shown;
    int m_paints = 0;
};

Caret& TheCaret()
{
    static QPointer<Caret> caret;
    if (!caret) caret = new Caret(QCoreApplication::instance());
    return *caret;
}
}  // namespace

namespace caret {

void Create(WindowBridge* owner, int width, int height)
{
    TheCaret().Create(owner, width, height);
}

void Destroy()
{
    TheCaret().Destroy();
}

void Move(QPoint position)
{
    TheCaret().Move(position);
}

QPoint Position()
{
    return TheCaret().Position();
}

Look Current()
{
    return TheCaret().Now();
}

void Show(const WindowBridge* owner)
{
    TheCaret().Show(owner);
}

void Hide(const WindowBridge* owner)
{
    TheCaret().Hide(owner);
}

OverPaint::OverPaint(QWidget* painted) : m_painted(painted), m_begun(painted != nullptr)
{
    if (m_begun) m_before = TheCaret().BeginPaint();
}

OverPaint::~OverPaint()
{
    // A paint that was begun is ended, also when its window went during it.
    if (m_begun) TheCaret().EndPaint(m_painted.data(), m_before);
}

}  // namespace caret
