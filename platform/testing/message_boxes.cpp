/*
 * Builds an answer to a message box on top of WhenModal: the lambda given to it checks the window
 * that came, copies its text and clicks the wanted button.
 */
#include "platform/testing/message_boxes.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

namespace testing_support {

Answer WhenMessageBox(QMessageBox::StandardButton button, QString& text, QWidget* skip)
{
    return WhenModal(
        [button, &text](QWidget* modal) {
            // The lambda writes through a reference, so the caller's text must live as long as the
            // answer is held.
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box || !box->button(button)) {
                ADD_FAILURE() << "no message box with the answer came up but "
                              << modal->windowTitle().toStdString();
                modal->close();
                return;
            }
            // The text is copied before the click, because the click may end the box's run and its
            // life.
            text = box->text();
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        },
        skip, "a message box");
}

}  // namespace testing_support
