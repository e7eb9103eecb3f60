/*
 * Measures and draws text through a small cache of lines, each holding the bytes of the chunks
 * measured so far and the running position where each chunk ends. Width and Draw both start in
 * LineFor, which picks the entry that shares the longest run of whole chunks with the text and
 * cuts it back to that run. They then measure further chunks only as far as they need. The entry
 * from LineFor is good only until the next call, which may move, cut or replace it.
 */
#include "platform/ui/qt/line_layout.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "platform/core/code_page.h"

namespace {
constexpr std::size_t kChunk = LineLayouts::kChunk;

QFontMetricsF MetricsOf(const QFont& font, const QPaintDevice* device)
{
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}
}  // namespace

QString UnicodeOf(std::string_view bytes)
{
    // One byte gives exactly one QChar, so the length is known beforehand and the loop fills every
    // place left uninitialized here.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        // Every character of the code page lies in Unicode's basic plane.
        *out++ =
            QChar(static_cast<char16_t>(code_page::ToUnicode(static_cast<unsigned char>(byte))));
    }
    return text;
}

LineLayouts& SharedLineLayouts()
{
    static LineLayouts layouts;
    return layouts;
}

namespace {
// How many whole chunks of text the line has measured already, from the start.
template <typename Line>
std::size_t CommonChunks(const Line& line, std::string_view text)
{
    // This bounds both buffers: the line holds ends.size() * kChunk bytes, and a text of 300
    // characters has two whole chunks to compare, however many the line keeps.
    const std::size_t most = std::min(line.ends.size(), text.size() / kChunk);
    // Usually the text only grew: all of it matches at once.
    if (std::memcmp(line.chunks.data(), text.data(), most * kChunk) == 0) return most;
    for (std::size_t i = 0; i < most; ++i) {
        if (std::memcmp(line.chunks.data() + i * kChunk, text.data() + i * kChunk, kChunk) != 0)
            return i;
    }
    return most;
}

template <typename Line>
void MeasureNextChunk(Line& line, std::string_view text, const QFontMetricsF& metrics)
{
    // Callers come here only while the text has another whole chunk, so this is always kChunk
    // bytes. The chunk is measured by itself, just as Draw draws it.
    const std::string_view chunk = text.substr(line.ends.size() * kChunk, kChunk);
    const qreal start = line.ends.empty() ? 0 : line.ends.back();
    line.ends.push_back(start + metrics.horizontalAdvance(UnicodeOf(chunk)));
    // The bytes and the ends must grow together, since CommonChunks takes the number of stored
    // bytes from ends.size().
    line.chunks.append(chunk);
}
}  // namespace

LineLayouts::Line& LineLayouts::LineFor(const QFont& font, const QPaintDevice* device,
                                        std::string_view text)
{
    // The resolution is part of the key because the same font has other widths on another device.
    const int dpiX = device ? device->logicalDpiX() : 0;
    const int dpiY = device ? device->logicalDpiY() : 0;
    ++m_uses;
    Line* found = nullptr;
    std::size_t common = 0;
    Line* shortLine = nullptr;  // one of the font that holds no whole chunk, for short texts
    for (Line& line : m_lines) {
        if (line.dpiX != dpiX || line.dpiY != dpiY || line.font != font) continue;
        const std::size_t shared = CommonChunks(line, text);
        // A line that shares no chunk is not taken here, so a long line keeps its widths while
        // other texts of the same font are measured.
        if (shared > common) {
            found = &line;
            common = shared;
        } else if (line.ends.empty()) {
            shortLine = &line;
        }
    }
    if (!found) found = shortLine;
    if (!found) {
        if (m_lines.size() < kLines) {
            found = &m_lines.emplace_back();
        } else {
            found = &*std::min_element(
                m_lines.begin(), m_lines.end(),
                [](const Line& a, const Line& b) { return a.lastUse < b.lastUse; });
        }
        *found = Line{font, dpiX, dpiY, {}, {}, {}, -1, 0};
    }
    // What follows the common chunks belongs to another text.
    found->chunks.resize(common * kChunk);
    // If three chunks were kept and the text shares one, 128 bytes and one end remain. The tail
    // may stay, because Width compares its bytes before using its width.
    found->ends.resize(common);
    found->lastUse = m_uses;
    return *found;
}

qreal LineLayouts::Width(const QFont& font, const QPaintDevice* device, std::string_view text,
                         qreal limit)
{
    Line& line = LineFor(font, device, text);
    const QFontMetricsF metrics = MetricsOf(font, device);
    const std::size_t whole = text.size() / kChunk;
    // With chunks 900 pixels wide and a limit of 1000, two are measured and the result is 1800.
    while (line.ends.size() < whole && (line.ends.empty() || line.ends.back() < limit)) {
        MeasureNextChunk(line, text, metrics);
    }
    const qreal chunks = line.ends.empty() ? 0 : line.ends.back();
    if (line.ends.size() < whole) return chunks;  // which reaches the limit

    const std::string_view tail = text.substr(whole * kChunk);
    if (tail.empty()) return chunks;
    if (line.tailWidth < 0 || line.tail != tail) {
        line.tail = tail;
        line.tailWidth = metrics.horizontalAdvance(UnicodeOf(tail));
    }
    return chunks + line.tailWidth;
}

void LineLayouts::Draw(QPainter& painter, const QFont& font, QPointF start, std::string_view text,
                       qreal visibleLeft, qreal visibleRight)
{
    const qreal from = visibleLeft - start.x();
    const qreal to = visibleRight - start.x();
    if (to < 0 || text.empty()) return;
    Line& line = LineFor(font, painter.device(), text);
    const QFontMetricsF metrics = MetricsOf(font, painter.device());
    painter.setFont(font);

    const std::size_t whole = text.size() / kChunk;
    // The first chunk measured already that ends at or beyond the visible stretch's left.
    std::size_t i = static_cast<std::size_t>(
        std::lower_bound(line.ends.begin(), line.ends.end(), from) - line.ends.begin());
    // With ends at 900, 1800 and 2700 and from at 1000, i is 1 and drawing starts at 900. If no
    // known end reaches from, i is ends.size() and measuring goes on from the last end.
    qreal chunkStart = i == 0 ? 0 : line.ends[i - 1];
    for (; i < whole; ++i) {
        if (chunkStart > to) return;
        if (i == line.ends.size()) MeasureNextChunk(line, text, metrics);
        const qreal end = line.ends[i];
        // A chunk may have been measured just now only to find where the next one starts; it is
        // not drawn if it ends left of the visible stretch.
        if (end >= from) {
            painter.drawText(QPointF(start.x() + chunkStart, start.y()),
                             UnicodeOf(text.substr(i * kChunk, kChunk)));
        }
        chunkStart = end;
    }
    // The tail's width is not measured here, so only its start is checked against the visible
    // stretch.
    if (chunkStart <= to && text.size() > whole * kChunk) {
        painter.drawText(QPointF(start.x() + chunkStart, start.y()),
                         UnicodeOf(text.substr(whole * kChunk)));
    }
}
