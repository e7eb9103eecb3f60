#include "platform/testing/unanswered_modals.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "platform/testing/modal.h"

namespace testing_support {
namespace {

// What the window says: a message box's text, or the labels of any other window.
QString TextOf(QWidget* window)
{
    if (auto* box = qobject_cast<QMessageBox*>(window)) return box->text();
    QStringList labels;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (!label->text().isEmpty()) labels << label->text();
    return labels.join(" | ");
}

class UnansweredModals : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        // A main dialog runs modally without being modal to Qt: it is a dialog all the same.
        if (!window->isWindow() || !(window->isModal() || qobject_cast<QDialog*>(window)) ||
            AnAnswerAwaitsAModalWindow())
            return false;
        // A window run modally is shown first and its run starts after: the first events handled
        // after the show are handled one loop deeper. A window only shown is handled at its own.
        const int shownAt = QThread::currentThread()->loopLevel();
        QTimer::singleShot(0, window, [window, shownAt] {
            if (QThread::currentThread()->loopLevel() <= shownAt || !window->isVisible()) return;
            ADD_FAILURE() << "a modal window came that no answer waits for: \""
                          << window->windowTitle().toStdString() << "\" saying \""
                          << TextOf(window).toStdString() << '"';
            window->close();
            // A message box without a way to cancel refuses to close: hidden, its run ends.
            if (window->isVisible()) window->hide();
        });
        return false;
    }
};

}  // namespace

void FailModalWindowsThatNoAnswerAwaits()
{
    // The application owns its filter.
    qApp->installEventFilter(new UnansweredModals(qApp));
}

}  // namespace testing_support
