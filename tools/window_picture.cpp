// Cuts a program's windows out of a screenshot and writes them as a PNG for the programs' pages,
// scaled down to a width that a page shows whole.
//   window_picture SCREENSHOT OUT.png LEFT TOP WIDTH HEIGHT MAX_WIDTH [WINDOW X Y]...
// SCREENSHOT is an X window dump (xwd) of the screen or a PNG; each WINDOW, a dump of one window,
// is laid over it at X, Y in the order given: Xvfb's screen may still lack what a window that
// came up last has drawn, which the window's own dump holds.
#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdio>
#include <cstdlib>

#include "tools/screenshot_image.h"

int main(int argc, char* argv[])
{
    if (argc < 8 || (argc - 8) % 3 != 0) {
        std::fprintf(
            stderr,
            "usage: %s SCREENSHOT OUT.png LEFT TOP WIDTH HEIGHT MAX_WIDTH [WINDOW X Y]...\n",
            argv[0]);
        return 2;
    }
    std::optional<QImage> screen = screenshots::ReadScreenshot(argv[1]);
    if (!screen) {
        std::fprintf(stderr, "%s: %s is neither a PNG nor an X window dump of depth 24\n", argv[0],
                     argv[1]);
        return 2;
    }
    for (int i = 8; i < argc; i += 3) {
        const std::optional<QImage> window = screenshots::ReadScreenshot(argv[i]);
        if (!window) {
            std::fprintf(stderr, "%s: %s is neither a PNG nor an X window dump of depth 24\n",
                         argv[0], argv[i]);
            return 2;
        }
        QPainter painter(&*screen);
        painter.drawImage(QPoint(std::atoi(argv[i + 1]), std::atoi(argv[i + 2])), *window);
    }
    const QRect box =
        QRect(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]))
            .intersected(screen->rect());
    const int maxWidth = std::atoi(argv[7]);
    if (box.isEmpty() || maxWidth <= 0) {
        std::fprintf(stderr, "%s: nothing of the screen lies in %s %s %s %s, or %s is no width\n",
                     argv[0], argv[3], argv[4], argv[5], argv[6], argv[7]);
        return 2;
    }
    QImage picture = screen->copy(box);
    if (picture.width() > maxWidth)
        picture = picture.scaledToWidth(maxWidth, Qt::SmoothTransformation);
    if (!picture.save(QString::fromLocal8Bit(argv[2]), "PNG", 9)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
