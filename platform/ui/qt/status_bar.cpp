/*
 * Shows a row of panes on a Qt status bar: separators that hold messages and indicators that come
 * and go with the program's state. Create opens the window and must come before SetIndicators,
 * which finds the Qt bar through the window handle and builds a label for each id. On each update,
 * OnUpdateCmdUI sends every indicator through the command routing, and the answer fills or blanks
 * its label. Labels belong to the Qt bar, so the panes only watch them and each use checks that
 * the label is still there.
 */
#include "platform/ui/status_bar.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QSizeGrip>
#include <QStatusBar>

#include "platform/ui/command_ids.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/qt/key_state.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/qt/window_class_registry.h"

// A separator's text stays empty, as what it shows is kept in its label alone.
struct CStatusBar::Pane {
    UINT id;
    CString text;            // an indicator's text, shown while it is enabled
    QPointer<QLabel> label;  // goes with the bar's window
};

namespace {
constexpr const char* kStatusBarClass = "msctls_statusbar32";

// Called through the window class when a bar is created. Only a QMainWindow parent takes the bar
// into its layout; under any other parent it is a plain child widget.
WindowBridge* CreateStatusBarWindow(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle)
{
    auto* statusBar = new QStatusBar(parent);
    if (auto* grip = statusBar->findChild<QSizeGrip*>())
        grip->setAccessibleName(QStringLiteral("Size the window"));
    auto* bridge = new WindowBridge(statusBar, cs, classStyle);
    if (auto* frame = qobject_cast<QMainWindow*>(parent)) frame->setStatusBar(statusBar);
    return bridge;
}

QLabel* NewPaneLabel(QStatusBar* bar)
{
    auto* label = new QLabel(bar);
    // Keeps Qt from reading markup into a message that happens to look like HTML.
    label->setTextFormat(Qt::PlainText);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

// What a screen reader calls an indicator, whether it shows or not: the lock keys by their
// names, any other by its text.
QString IndicatorName(UINT id, const QString& text, bool on)
{
    QString name;
    switch (id) {
        case ID_INDICATOR_CAPS:
            name = QStringLiteral("Caps Lock");
            break;
        case ID_INDICATOR_NUM:
            name = QStringLiteral("Num Lock");
            break;
        case ID_INDICATOR_SCRL:
            name = QStringLiteral("Scroll Lock");
            break;
        default:
            name = text;
            break;
    }
    // The state is part of the name because the label of an indicator that is off is empty: Caps
    // Lock then reads "Caps Lock: off".
    return name + (on ? QStringLiteral(": on") : QStringLiteral(": off"));
}

// Renames only on a change: every renaming is told to the screen reader.
void Rename(QLabel* label, const QString& name)
{
    if (label->accessibleName() != name) label->setAccessibleName(name);
}

// An indicator's answer to the routing chain: its text, or nothing.
class IndicatorUI : public CCmdUI {
public:
    IndicatorUI(UINT id, QLabel* label, const CString& text)
        : CCmdUI(id), m_label(label), m_text(qt_bridge::ToQt(text))
    {
    }
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_label->setText(bOn ? m_text : QString());
        Rename(m_label, IndicatorName(m_nID, m_text, bOn));
    }
    // The new text lasts as long as this object, that is, for one update: the pane keeps its own
    // text and the next update starts from that.
    void SetText(LPCTSTR lpszText) override
    {
        m_text = qt_bridge::ToQt(lpszText);
        m_label->setText(m_text);
    }

private:
    QLabel* m_label;
    QString m_text;
};
}  // namespace

const CRuntimeClass CStatusBar::classRecord{"CStatusBar", &CControlBar::classRecord};

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    // The first bar registers the class; later ones find it there.
    if (!FindWindowClass(kStatusBarClass))
        RegisterWindowClass(kStatusBarClass, {0, CreateStatusBarWindow});
    m_dwStyle = dwStyle & 0xFFFF;
    TrackLockKeys();
    return CWnd::CreateEx(0, kStatusBarClass, nullptr, dwStyle, CRect(), pParentWnd, nID);
}

// Replaces all the panes or none: the new list is complete, with every text loaded, before an old
// label is touched, so an id without a string returns FALSE and leaves the bar as it was.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    auto* bar = qobject_cast<QStatusBar*>(qt_bridge::WidgetOf(m_hWnd));
    if (!bar || nIDCount < 0) return FALSE;
    std::vector<Pane> panes;
    for (int i = 0; i < nIDCount; ++i) {
        Pane pane{lpIDArray[i], CString(), nullptr};
        if (pane.id != ID_SEPARATOR && !pane.text.LoadString(pane.id)) return FALSE;
        panes.push_back(pane);
    }
    for (const Pane& old : m_panes) {
        if (!old.label) continue;
        bar->removeWidget(old.label);
        // Taking a label off the bar only hides it, so it has to be deleted as well.
        old.label->deleteLater();
    }
    for (Pane& pane : panes) {
        pane.label = NewPaneLabel(bar);
        if (pane.id == ID_SEPARATOR) {
            pane.label->setAccessibleDescription(QStringLiteral("Status bar message"));
            // The stretch of 1 gives separators the width that the indicators leave; those are
            // added as permanent widgets, at the right end.
            bar->addWidget(pane.label, 1);
        } else {
            // An indicator is as wide as its text, whether it shows or not.
            const QFontMetrics metrics(pane.label->font());
            // With a text 24 pixels wide and an average character of 6, the pane is at least 36
            // wide, so the bar does not shift when the text goes.
            pane.label->setMinimumWidth(metrics.horizontalAdvance(qt_bridge::ToQt(pane.text)) +
                                        2 * metrics.averageCharWidth());
            pane.label->setAlignment(Qt::AlignCenter);
            // The label starts empty, so its name says off until an update enables it.
            pane.label->setAccessibleName(
                IndicatorName(pane.id, qt_bridge::ToQt(pane.text), false));
            bar->addPermanentWidget(pane.label);
        }
    }
    m_panes = std::move(panes);
    return TRUE;
}

// With several separators, this finds the first.
int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].id == nIDFind) return static_cast<int>(i);
    }
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_panes.size()) return 0;
    return m_panes[static_cast<std::size_t>(nIndex)].id;
}

// Changes the label but not the pane's stored text, so an indicator gets its own text back when an
// update next enables it.
void CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText)
{
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_panes.size()) return;
    if (QLabel* label = m_panes[static_cast<std::size_t>(nIndex)].label)
        label->setText(qt_bridge::ToQt(lpszNewText));
}

// Reads what is on show: an indicator that is off gives an empty text.
CString CStatusBar::GetPaneText(int nIndex) const
{
    if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_panes.size()) return CString();
    const QLabel* label = m_panes[static_cast<std::size_t>(nIndex)].label;
    return label ? qt_bridge::FromQt(label->text()) : CString();
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    for (const Pane& pane : m_panes) {
        if (pane.id == ID_SEPARATOR || !pane.label) continue;
        IndicatorUI state(pane.id, pane.label, pane.text);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}
