/*
 * Draws the program's icons from templates, each a rounded tile with a letter, and hands them out
 * as handles, Qt icons and pixmaps. LoadIconResource starts the drawing on another thread and does
 * not wait for it; the first request for an icon or picture does, and turns the images into
 * pixmaps. That request belongs on the GUI thread, where pixmaps may be made. Loaded keeps every
 * icon, so a handle stays valid and the same id gives the same one.
 */
#include "platform/ui/icons.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainterPath>
#include <map>
#include <memory>

#include "platform/ui/qt/paint_bridge.h"
#include "platform/ui/resources.h"

namespace {
// Paints on an image, not a pixmap, as a thread other than the program's may.
QImage DrawPicture(const IconTemplate& art, int edge)
{
    QImage picture(edge, edge, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    // For an edge of 32 the margin is 2, the tile 28 wide and the font 20 pixels.
    const qreal margin = edge / 16.0;
    tile.addRoundedRect(QRectF(margin, margin, edge - 2 * margin, edge - 2 * margin), edge / 5.0,
                        edge / 5.0);
    painter.fillPath(tile, qt_bridge::QColorOf(art.tile));
    QFont font;
    font.setBold(true);
    font.setPixelSize(edge * 5 / 8);
    painter.setFont(font);
    painter.setPen(qt_bridge::QColorOf(art.ink));
    painter.drawText(QRect(0, 0, edge, edge), Qt::AlignCenter, QString(QChar(art.initial)));
    return picture;
}

std::map<int, QImage> DrawPictures(const IconTemplate& art)
{
    std::map<int, QImage> pictures;
    for (const int edge : {16, 32, 48})
        pictures[edge] = DrawPicture(art, edge);
    return pictures;
}

// The icon's pictures, waited for (or drawn here) the first time they are asked for.
const IconImage& Drawn(const IconImage& image)
{
    // Empty pictures mean not drawn yet, so the result is fetched only once.
    if (image.art && image.pictures.empty()) {
        const std::map<int, QImage> drawn =
            image.drawing.valid() ? image.drawing.get() : DrawPictures(*image.art);
        for (const auto& [edge, picture] : drawn) {
            image.pictures[edge] = QPixmap::fromImage(picture);
            image.icon.addPixmap(image.pictures[edge]);
        }
    }
    return image;
}

std::map<UINT, std::unique_ptr<IconImage>>& Loaded()
{
    static std::map<UINT, std::unique_ptr<IconImage>> loaded;
    return loaded;
}

// A drawing still under way when the program ends is waited for while its fonts are still there.
void WaitForDrawings()
{
    // Only waits; the result stays there for Drawn.
    for (const auto& [id, image] : Loaded()) {
        if (image->drawing.valid()) image->drawing.wait();
    }
}
}  // namespace

HICON LoadIconResource(UINT id)
{
    std::map<UINT, std::unique_ptr<IconImage>>& loaded = Loaded();
    if (auto found = loaded.find(id); found != loaded.end()) return found->second.get();
    const IconTemplate* art = resources::FindIcon(id);
    if (!art) return nullptr;
    auto image = std::make_unique<IconImage>();
    image->art = art;
    // Fonts need the application; without one the pictures are drawn when they are asked for.
    if (qGuiApp) {
        // A post routine serves one application, so a later one needs its own registration.
        static const QCoreApplication* waitingApplication = nullptr;
        if (waitingApplication != qGuiApp) {
            qAddPostRoutine(WaitForDrawings);
            waitingApplication = qGuiApp;
        }
        // The launch policy forces a thread; by default the work could be put off until get. The
        // template goes by reference and must outlive the drawing.
        image->drawing = std::async(std::launch::async, DrawPictures, std::cref(*art));
    }
    return loaded.emplace(id, std::move(image)).first->second.get();
}

QIcon qt_bridge::QtIcon(HICON hIcon)
{
    return hIcon ? Drawn(*hIcon).icon : QIcon();
}

QPixmap qt_bridge::IconPicture(HICON hIcon, int edge)
{
    if (!hIcon || Drawn(*hIcon).pictures.empty()) return {};
    // The smallest picture at least edge wide: 20 gives the one of 32, while 64 is past the last
    // and gives the one of 48. Nothing is scaled.
    const auto found = hIcon->pictures.lower_bound(edge);
    return found == hIcon->pictures.end() ? hIcon->pictures.rbegin()->second : found->second;
}

int GetSystemMetrics(int nIndex)
{
    switch (nIndex) {
        case SM_CXICON:
        case SM_CYICON:
            return 32;
        case SM_CXSMICON:
        case SM_CYSMICON:
            return 16;
        default:
            return 0;
    }
}
