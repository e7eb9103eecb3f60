#pragma once
// Answers modal windows the way a user would: once the modal run has started and its window
// is up, the action runs on it (pressing a key, clicking a button). Actions queue up, so a
// test can answer a dialog and then the dialog that it opens.
#include <QWidget>
#include <functional>

namespace testing_support {

// Runs action on the topmost modal widget as soon as one other than skip is showing.
void WhenModal(std::function<void(QWidget*)> action, QWidget* skip = nullptr);

// Runs action on the popup menu (the system menu) as soon as one is open.
void WhenPopup(std::function<void(QWidget*)> action);

// Processes events until condition holds or about two seconds have passed.
bool WaitFor(const std::function<bool()>& condition);

}  // namespace testing_support
