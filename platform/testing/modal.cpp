#include "platform/testing/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace testing_support {
namespace {
constexpr int kPatienceMs = 5000;
// How long a window that is up may take to become active before the action runs all the same.
constexpr int kActivationMs = 1000;
constexpr int kWaitForMs = 2000;

// A check that failed inside the action leaves the modal windows up that it meant to answer:
// they are closed, so that the test goes on to report the failure instead of waiting in the
// modal run until its time runs out.
void CloseModalsAfterFailure(QWidget* answered)
{
    if (!::testing::Test::HasFailure()) return;
    // The window answered may run modally without being modal to Qt (a main dialog).
    if (answered && answered->isVisible()) answered->close();
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        if (QApplication::activeModalWidget() == modal) modal->hide();
    }
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

void Poll(std::function<QWidget*()> find, std::function<void(QWidget*)> action, int waited)
{
    QTimer::singleShot(10, [find = std::move(find), action = std::move(action), waited]() mutable {
        // A window that is up takes keys only once the desktop has made it active.
        QWidget* widget = find();
        if (widget && widget->isVisible() && (widget->isActiveWindow() || waited > kActivationMs)) {
            const QPointer<QWidget> answered(widget);
            action(widget);
            CloseModalsAfterFailure(answered);
        } else if (waited < kPatienceMs) {
            Poll(std::move(find), std::move(action), waited + 10);
        }
    });
}
}  // namespace

void WhenModal(std::function<void(QWidget*)> action, QWidget* skip)
{
    // A window made after skip has gone may get its address: only the living one is skipped.
    const QPointer<QWidget> skipped(skip);
    Poll(
        [skipped]() -> QWidget* {
            QWidget* modal = QApplication::activeModalWidget();
            // A main dialog is a window of its own to the desktop, not a modal one, though it
            // runs modally: the dialog up on its own is the one to answer.
            if (!modal) {
                for (QWidget* window : QApplication::topLevelWidgets()) {
                    if (qobject_cast<QDialog*>(window) && window->isVisible()) modal = window;
                }
            }
            return modal && modal == skipped.data() ? nullptr : modal;
        },
        std::move(action), 0);
}

void WhenPopup(std::function<void(QWidget*)> action)
{
    Poll([] { return QApplication::activePopupWidget(); }, std::move(action), 0);
}

bool WaitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > kWaitForMs) return false;
        QTest::qWait(5);
    }
    return true;
}

}  // namespace testing_support
