// Draws a program's SVG icon as the PNG files of the desktop's icon theme, one per edge length,
// so that the scalable picture stays the one source of every size. The icons are drawn from shapes
// alone, without text, so no application object (and no font or display) is needed.
//   svg_icon_renderer SVG EDGE FILE [EDGE FILE ...]
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace {
bool ParseEdge(std::string_view text, int& edge)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), edge);
    return error == std::errc{} && end == text.data() + text.size() && edge > 0;
}
}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: %s SVG EDGE FILE [EDGE FILE ...]\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: %s is not an SVG picture\n", argv[0], argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; i += 2) {
        int edge = 0;
        if (!ParseEdge(argv[i], edge)) {
            std::fprintf(stderr, "%s: '%s' is not an edge length in pixels\n", argv[0], argv[i]);
            return 2;
        }
        QImage picture(edge, edge, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            svg.render(&painter, QRectF(0, 0, edge, edge));
        }
        if (!picture.save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[i + 1]);
            return 1;
        }
    }
    return 0;
}
