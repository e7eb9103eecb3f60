#include "platform/ui/qt/application_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <optional>

namespace {
// An icon that is the base style's standard icon, asked for on first use.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QStyle* base, QStyle::StandardPixmap pixmap, Qt::LayoutDirection direction)
        : m_base(base), m_pixmap(pixmap), m_direction(direction)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return Icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }
    // Qt falls back on pictures of its own where the theme has no arrow, so there always is
    // one; answering without the look-up keeps a button that asks from making it.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("deferred standard icon"); }
    QIconEngine* clone() const override
    {
        auto* copy = new DeferredIconEngine(m_base, m_pixmap, m_direction);
        copy->m_icon = m_icon;
        return copy;
    }

private:
    const QIcon& Icon()
    {
        if (!m_icon) {
            QStyleOption option;
            option.direction = m_direction;
            m_icon = m_base ? m_base->standardIcon(m_pixmap, &option) : QIcon();
        }
        return *m_icon;
    }

    QPointer<QStyle> m_base;
    QStyle::StandardPixmap m_pixmap;
    Qt::LayoutDirection m_direction;
    std::optional<QIcon> m_icon;
};

class ApplicationStyle : public QProxyStyle {
public:
    explicit ApplicationStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (pixmap == SP_ToolBarHorizontalExtensionButton ||
            pixmap == SP_ToolBarVerticalExtensionButton) {
            const Qt::LayoutDirection direction =
                option ? option->direction
                       : (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection());
            return QIcon(new DeferredIconEngine(baseStyle(), pixmap, direction));
        }
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }
};
}  // namespace

QStyle* qt_bridge::ApplicationStyleAround(QStyle* base)
{
    return new ApplicationStyle(base);
}

void qt_bridge::InstallApplicationStyle()
{
    // The application owns the style it is given, and deletes it with itself.
    QApplication::setStyle(ApplicationStyleAround(nullptr));
}
