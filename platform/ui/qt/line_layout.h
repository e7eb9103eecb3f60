#pragma once
// Single lines of code page 1251 text, measured and drawn so that a long typed line costs what
// can be seen, not what was typed. A line is laid out in chunks of a fixed number of characters;
// the width of each whole chunk is measured once and kept for as long as later texts begin with
// the same chunks, so a line that grows by one character costs one chunk. Drawing shapes only the
// chunks that reach the visible stretch. Measuring and drawing go through the same chunks, so the
// drawn end of a line is where its width says. Internal to the class library.
#include <QFont>
#include <QPointF>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QPaintDevice;

class LineLayouts {
public:
    // Characters in a chunk: a screen-wide line is a few chunks, one chunk is quick to shape.
    static constexpr std::size_t kChunk = 128;
    // Lines kept at once, each with its font; the least recently used one gives way.
    static constexpr std::size_t kLines = 8;

    // The width of text in font on device (null: the screen), in the device's pixels. With a
    // limit, measuring stops once it has reached the limit: the result is then at least the
    // limit and no more than the whole width.
    qreal Width(const QFont& font, const QPaintDevice* device, std::string_view text,
                qreal limit = std::numeric_limits<qreal>::infinity());

    // Draws text in font with the left end of its baseline at start, only the chunks that
    // reach from visibleLeft to visibleRight (in the painter's coordinates, like start).
    void Draw(QPainter& painter, const QFont& font, QPointF start, std::string_view text,
              qreal visibleLeft, qreal visibleRight);

private:
    struct Line {
        QFont font;
        int dpiX = 0;
        int dpiY = 0;
        std::string chunks;       // the bytes of the whole chunks measured, from the start
        std::vector<qreal> ends;  // ends[i]: where chunk i ends, from the start of the line
        std::string tail;         // the part chunk after them that was measured last
        qreal tailWidth = -1;     // its width; negative before any
        std::uint64_t lastUse = 0;
    };
    Line& LineFor(const QFont& font, const QPaintDevice* device, std::string_view text);

    std::vector<Line> m_lines;
    std::uint64_t m_uses = 0;
};

// The layouts that the device contexts share.
LineLayouts& SharedLineLayouts();

// Code page 1251 bytes as Qt's text.
QString UnicodeOf(std::string_view bytes);
