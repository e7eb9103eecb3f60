#include "platform/ui/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>
#include <QTimer>

void ShowWaitCursorUntilIdle()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread()) return;
    // One wait cursor however often it is asked for before the loop runs.
    static bool showing = false;
    if (showing) return;
    showing = true;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    QTimer::singleShot(0, app, [] {
        QGuiApplication::restoreOverrideCursor();
        showing = false;
    });
}
