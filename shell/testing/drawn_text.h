#pragma once
// Where a view shows a line of text, read back from what the screen shows of it: the text is
// drawn again by Qt, in the view's font and colours, at each place near the one expected, over
// what the view showed without it; the place whose drawing matches the screen best is where the
// view drew it. Included by the programs' *_test.cpp files only.
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <limits>
#include <string>

#include "platform/ui/testing/test_text_window.h"

namespace drawn_text {

// empty with text drawn on it, its cell's top-left corner at corner, as a window's context
// draws it: the cell filled with the window's base colour, the text in its text colour.
inline QImage DrawnOver(const QImage& empty, const QWidget* client, const QString& text,
                        QPoint corner)
{
    QImage drawn = empty;
    QPainter painter(&drawn);
    const QFontMetrics metrics(client->font(), client);
    painter.setFont(client->font());
    painter.fillRect(
        QRectF(corner.x(), corner.y(),
               QFontMetricsF(client->font(), client).horizontalAdvance(text), metrics.height()),
        client->palette().color(QPalette::Base));
    painter.setPen(client->palette().color(QPalette::Text));
    painter.drawText(QPointF(corner.x(), corner.y() + metrics.ascent()), text);
    return drawn;
}

inline int DifferingPixels(const QImage& a, const QImage& b)
{
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}

// "" when a and b show the same, else how many pixels differ and where.
inline std::string Difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return "the sizes differ";
    QRect where;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y)) continue;
            ++differing;
            where |= QRect(x, y, 1, 1);
        }
    }
    if (differing == 0) return "";
    return std::to_string(differing) + " pixels differ within (" + std::to_string(where.x()) +
           ", " + std::to_string(where.y()) + ") " + std::to_string(where.width()) + " x " +
           std::to_string(where.height());
}

// "" when the screen shows what client draws now, else how it differs: a window that was not
// told to paint again keeps showing what it drew before.
inline std::string StaleOnScreen(QWidget* client)
{
    return Difference(Shown(client), client->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// The top-left corner of text's cell as shown on the screen now, within radius pixels of near;
// empty is what the client showed without the text.
inline QPoint CornerOf(const QImage& shown, const QImage& empty, const QWidget* client,
                       const QString& text, QPoint near, int radius = 3)
{
    QPoint best = near;
    int fewest = std::numeric_limits<int>::max();
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint corner = near + QPoint(dx, dy);
            const int differing = DifferingPixels(shown, DrawnOver(empty, client, text, corner));
            if (differing < fewest) {
                fewest = differing;
                best = corner;
            }
        }
    }
    return best;
}

// The width of text's cells in the client's font, whole pixels, as its context measures it.
inline int WidthOf(const QWidget* client, const QString& text)
{
    return qRound(QFontMetricsF(client->font(), client).horizontalAdvance(text));
}

inline int HeightOf(const QWidget* client)
{
    const QFontMetrics metrics(client->font(), client);
    return metrics.ascent() + metrics.descent();
}

}  // namespace drawn_text
