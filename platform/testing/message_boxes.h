#pragma once
// Answers to message boxes: the button the user presses, and the text the box showed.
#include <QMessageBox>
#include <QString>

#include "platform/testing/modal.h"

namespace testing_support {

// Answers the next message box other than skip with button and keeps its text; a modal window
// that is no message box with that button fails the test and is closed.
Answer WhenMessageBox(QMessageBox::StandardButton button, QString& text, QWidget* skip = nullptr);

}  // namespace testing_support
