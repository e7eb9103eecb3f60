// Writes a program's icon as PNG files for the desktop's icon theme, drawn by the class library
// exactly as the running program draws it, so that the resource set stays the one source of the
// picture. Linked once per program, beside that program's library.
//   NAME_icon_writer EDGE FILE [EDGE FILE ...]
#include <QGuiApplication>
#include <QPixmap>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "platform/ui/icons.h"
#include "platform/ui/qt/paint_bridge.h"
#include "shell/shell_resources.h"

namespace {
bool ParseEdge(std::string_view text, int& edge)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), edge);
    return error == std::errc{} && end == text.data() + text.size() && edge > 0;
}
}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: %s EDGE FILE [EDGE FILE ...]\n", argv[0]);
        return 2;
    }
    if (!resources::FindIcon(IDR_MAINFRAME)) {
        std::fprintf(stderr, "%s: the program has no icon %u\n", argv[0], IDR_MAINFRAME);
        return 1;
    }
    // The pictures are drawn off screen; Qt sees no arguments beyond the tool's name.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication qt(qtArgc, argv);
    const HICON icon = LoadIconResource(IDR_MAINFRAME);
    for (int i = 1; i < argc; i += 2) {
        int edge = 0;
        if (!ParseEdge(argv[i], edge)) {
            std::fprintf(stderr, "%s: '%s' is not an edge length in pixels\n", argv[0], argv[i]);
            return 2;
        }
        const QPixmap picture = qt_bridge::IconPicture(icon, edge);
        if (picture.width() != edge || picture.height() != edge) {
            std::fprintf(stderr, "%s: the icon has no picture of %d pixels\n", argv[0], edge);
            return 1;
        }
        if (!picture.save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
