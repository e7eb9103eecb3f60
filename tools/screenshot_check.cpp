// Tells what a screenshot shows, for the pass on real display servers: the box of the pixels
// that differ from the desktop's background and how many colours are in it.
//   screenshot_check FILE [BACKGROUND]
// FILE is an X window dump (xwd) or a PNG (Weston's screenshooter); BACKGROUND is a colour as
// #rrggbb, without it the box is the whole picture. Prints "X Y WIDTH HEIGHT COLOURS PIXELS", the
// last the number of pixels that differ from the background, or nothing when no pixel differs.
#include <QColor>
#include <QRect>
#include <algorithm>
#include <cstdio>
#include <set>

#include "tools/screenshot_image.h"

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s FILE [#rrggbb]\n", argv[0]);
        return 2;
    }
    const std::optional<QImage> image = screenshots::ReadScreenshot(argv[1]);
    if (!image) {
        std::fprintf(stderr, "%s: %s is neither a PNG nor an X window dump of depth 24\n", argv[0],
                     argv[1]);
        return 2;
    }
    std::optional<QRgb> background;
    if (argc == 3) {
        const QColor colour = QColor::fromString(QLatin1String(argv[2]));
        if (!colour.isValid()) {
            std::fprintf(stderr, "%s: %s is not a colour\n", argv[0], argv[2]);
            return 2;
        }
        background = colour.rgb() | 0xff000000u;
    }
    int left = image->width(), top = image->height(), right = -1, bottom = -1;
    long long differing = 0;
    for (int y = 0; y < image->height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image->constScanLine(y));
        for (int x = 0; x < image->width(); ++x) {
            if (background && (row[x] | 0xff000000u) == *background) continue;
            ++differing;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    const QRect box(QPoint(left, top), QPoint(right, bottom));
    if (box.isEmpty()) return 0;
    std::set<QRgb> colours;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image->constScanLine(y));
        for (int x = box.left(); x <= box.right(); ++x)
            colours.insert(row[x] | 0xff000000u);
    }
    std::printf("%d %d %d %d %zu %lld\n", box.x(), box.y(), box.width(), box.height(),
                colours.size(), differing);
    return 0;
}
