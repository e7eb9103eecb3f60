/*
 * Filters the application's events ahead of their receivers, so look runs before the widget
 * handles its paint. Returning false lets the event go on.
 */
#include "platform/testing/first_paint.h"

#include <QCoreApplication>
#include <QEvent>

namespace testing_support {

FirstPaintWatch::FirstPaintWatch(std::function<bool(QWidget& window)> look)
    : m_look(std::move(look))
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintWatch::eventFilter(QObject* receiver, QEvent* event)
{
    if (!m_seen && event->type() == QEvent::Paint && receiver->isWidgetType())
        m_seen = m_look(*static_cast<QWidget*>(receiver)->window());
    return false;
}

}  // namespace testing_support
