#include "platform/testing/idle.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace testing_support {

void LetIdle()
{
    // A blocking loop: only a loop that waits for events goes idle.
    QEventLoop loop;
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace testing_support
