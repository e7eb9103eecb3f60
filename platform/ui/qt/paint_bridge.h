#pragma once
// The Qt side of device contexts and icons, for the class library's own use.
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <future>
#include <map>
#include <memory>

#include "platform/ui/dc.h"

class DrawnContent;

struct DeviceContext {
    QPainter* painter = nullptr;
    std::unique_ptr<QPainter> ownPainter;  // when the context made its painter itself
    std::unique_ptr<CDC> standIn;          // what CDC::FromHandle gives for a borrowed context
    // The current font and text colours; a window's context takes those of the window.
    QFont font;
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    // The record of what the window's paint for the screen shows, or null.
    DrawnContent* drawn = nullptr;
};

struct IconTemplate;

// An icon of the program's resources is drawn from its art on a thread of its own from when it
// is loaded. Its letter loads a bold font of its own: drawn when the window that shows it appears,
// it would hold that window up.
struct IconImage {
    const IconTemplate* art = nullptr;
    mutable std::future<std::map<int, QImage>> drawing;  // until the pictures are first asked for
    mutable std::map<int, QPixmap> pictures;             // by edge length in pixels
    mutable QIcon icon;
    Qt::CursorShape cursorShape = Qt::ArrowCursor;  // what the handle shows as a cursor
};

namespace qt_bridge {
inline COLORREF ColorOf(const QColor& c)
{
    return RGB(static_cast<BYTE>(c.red()), static_cast<BYTE>(c.green()),
               static_cast<BYTE>(c.blue()));
}

inline QColor QColorOf(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

QIcon QtIcon(HICON hIcon);
// The icon's picture closest to edge pixels.
QPixmap IconPicture(HICON hIcon, int edge);
}  // namespace qt_bridge
