/*
 * Collects what a window draws during a paint in a scratch record and, when the outermost paint
 * ends, puts it in reading order, joins it into one text and swaps it in for the previous record.
 * A Paint object brackets this with Begin and End, and additions count only in between. Lookups by
 * point or offset read the finished record alone, so during a paint they still answer for the one
 * before.
 */
#include "platform/ui/qt/drawn_content.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_accessibility.h"
#include "platform/ui/qt/window_bridge.h"

namespace {
// Code page 1251 gives one UTF-16 unit for each byte, so offsets in bytes are offsets in text.
using qt_bridge::UnicodeOf;

// The number of characters of text whose boundary lies nearest to dx from its start.
int NearestBoundary(const QString& text, const QFontMetricsF& metrics, qreal dx)
{
    int low = 0;
    int high = static_cast<int>(text.size());
    // The last boundary at or before dx.
    while (low < high) {
        // Rounded up so that low moves on: with low 3 and high 4, rounding down would try 3 again
        // without end.
        const int middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) <= dx) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    if (low == text.size()) return low;
    const qreal left = metrics.horizontalAdvance(text.left(low));
    const qreal right = metrics.horizontalAdvance(text.left(low + 1));
    // A tie goes to the left boundary: between 10 and 16, a dx of 13 gives the left one.
    return dx - left <= right - dx ? low : low + 1;
}
}  // namespace

DrawnContent::Paint::Paint(WindowBridge* bridge)
    : m_bridge(bridge && QAccessible::isActive() ? bridge : nullptr)
{
    // Decided once for the whole paint: the destructor ends only what was begun here, so m_depth
    // stays balanced if a screen reader starts or stops midway.
    if (m_bridge) {
        m_bridge->drawn().Begin();
    } else if (bridge) {
        bridge->drawn().m_current = false;
    }
}

DrawnContent::Paint::~Paint()
{
    // A window that went during its paint has nobody left to tell.
    if (m_bridge) m_bridge->drawn().End(*m_bridge);
}

void DrawnContent::Begin()
{
    // A paint inside another adds to the outer one's record instead of clearing it.
    if (m_depth++ > 0) return;
    m_drawing.clear();
    m_drawingPictures = QRect();
    m_drawingText = false;
}

void DrawnContent::AddText(QPoint corner, std::string_view bytes, const QFont& font, int height)
{
    if (m_depth == 0) return;
    m_drawingText = true;
    // Empty text still marks the window as showing text, but a line for it would put a stray
    // separator into the joined text.
    if (!bytes.empty()) m_drawing.push_back({corner, std::string(bytes), font, height, 0});
}

void DrawnContent::AddPicture(const QRect& place)
{
    if (m_depth > 0) m_drawingPictures |= place;
}

void DrawnContent::End(WindowBridge& bridge)
{
    if (--m_depth > 0) return;
    // Stable, so pieces drawn at the same corner keep their drawing order.
    std::stable_sort(m_drawing.begin(), m_drawing.end(), [](const Line& a, const Line& b) {
        return std::pair(a.corner.y(), a.corner.x()) < std::pair(b.corner.y(), b.corner.x());
    });
    std::string text;
    for (std::size_t i = 0; i < m_drawing.size(); ++i) {
        Line& line = m_drawing[i];
        // "ab" and "cd" at one height, then "ef" below, give "ab cd\nef" with offsets 0, 3 and 6.
        if (i > 0) text += line.corner.y() == m_drawing[i - 1].corner.y() ? ' ' : '\n';
        line.offset = text.size();
        text += line.bytes;
    }
    // The old state is taken before the members are overwritten, and the change is told last, when
    // the new record is complete.
    const Before before{std::exchange(m_text, std::move(text)), m_pictures, m_showsText};
    m_lines = std::exchange(m_drawing, {});
    m_pictures = m_drawingPictures;
    m_showsText = m_drawingText;
    m_current = true;
    accessibility::ContentChanged(bridge, before);
}

int DrawnContent::OffsetAt(QPoint point, const QPaintDevice* device) const
{
    // Of the lines at point's height, the one point is in or nearest to.
    const Line* nearest = nullptr;
    QString nearestText;
    qreal distance = 0;
    for (const Line& line : m_lines) {
        if (point.y() < line.corner.y() || point.y() >= line.corner.y() + line.height) continue;
        const QString text = UnicodeOf(line.bytes);
        const qreal from = line.corner.x();
        const qreal to = from + QFontMetricsF(line.font, device).horizontalAdvance(text);
        // Zero inside the line. As only a smaller distance replaces the choice, the earlier line
        // wins a tie.
        const qreal away = point.x() < from ? from - point.x() : std::max(0.0, point.x() - to);
        if (!nearest || away < distance) {
            nearest = &line;
            nearestText = text;
            distance = away;
        }
    }
    if (!nearest) return -1;
    const QFontMetricsF metrics(nearest->font, device);
    return static_cast<int>(nearest->offset) +
           NearestBoundary(nearestText, metrics, point.x() - nearest->corner.x());
}

QRect DrawnContent::CharacterRect(int offset, const QPaintDevice* device) const
{
    for (const Line& line : m_lines) {
        // A separator belongs to no line: in "ab cd", offset 2 is index 2 of "ab" and -1 of "cd",
        // so the result is empty.
        const int index = offset - static_cast<int>(line.offset);
        if (index < 0 || index >= static_cast<int>(line.bytes.size())) continue;
        const QString text = UnicodeOf(line.bytes);
        const QFontMetricsF metrics(line.font, device);
        const qreal left = metrics.horizontalAdvance(text.left(index));
        const qreal right = metrics.horizontalAdvance(text.left(index + 1));
        return QRect(line.corner.x() + static_cast<int>(std::floor(left)), line.corner.y(),
                     static_cast<int>(std::ceil(right - left)), line.height);
    }
    return {};
}
