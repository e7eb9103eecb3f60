#include "platform/ui/icons.h"

#include <QFont>
#include <QPainterPath>
#include <map>
#include <memory>

#include "platform/ui/qt/paint_bridge.h"
#include "platform/ui/resources.h"

namespace {
QPixmap DrawPicture(const IconTemplate& art, int edge)
{
    QPixmap picture(edge, edge);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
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

// The icon's pictures, drawn the first time they are asked for.
const IconImage& Drawn(const IconImage& image)
{
    if (image.art && image.pictures.empty()) {
        for (const int edge : {16, 32, 48}) {
            image.pictures[edge] = DrawPicture(*image.art, edge);
            image.icon.addPixmap(image.pictures[edge]);
        }
    }
    return image;
}
}  // namespace

HICON LoadIconResource(UINT id)
{
    static std::map<UINT, std::unique_ptr<IconImage>> loaded;
    if (auto found = loaded.find(id); found != loaded.end()) return found->second.get();
    const IconTemplate* art = resources::FindIcon(id);
    if (!art) return nullptr;
    auto image = std::make_unique<IconImage>();
    image->art = art;
    return loaded.emplace(id, std::move(image)).first->second.get();
}

QIcon qt_bridge::QtIcon(HICON hIcon)
{
    return hIcon ? Drawn(*hIcon).icon : QIcon();
}

QPixmap qt_bridge::IconPicture(HICON hIcon, int edge)
{
    if (!hIcon || Drawn(*hIcon).pictures.empty()) return {};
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
