// Writes a window's dump as a PNG for the programs' pages, scaled down to a width that a page
// shows whole.
//   window_picture DUMP OUT.png MAX_WIDTH
// DUMP is an X window dump (xwd) or a PNG.
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "tools/screenshot_image.h"

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DUMP OUT.png MAX_WIDTH\n", argv[0]);
        return 2;
    }
    std::optional<QImage> picture = screenshots::ReadScreenshot(argv[1]);
    if (!picture) {
        std::fprintf(stderr, "%s: %s is neither a PNG nor a 32-bit X window dump\n", argv[0],
                     argv[1]);
        return 2;
    }
    const int maxWidth = std::atoi(argv[3]);
    if (maxWidth <= 0) {
        std::fprintf(stderr, "%s: %s is not a width\n", argv[0], argv[3]);
        return 2;
    }
    if (picture->width() > maxWidth)
        *picture = picture->scaledToWidth(maxWidth, Qt::SmoothTransformation);
    if (!picture->save(QString::fromLocal8Bit(argv[2]), "PNG", 9)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
