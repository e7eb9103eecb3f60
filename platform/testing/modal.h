#pragma once
// Answers modal windows the way a user would: once the modal run has started and its window
// is up, the action runs on it (pressing a key, clicking a button). Answers queue up, so a
// test can answer a dialog and then the dialog that it opens.
//
// An answer is an object that the test holds for as long as it waits for the window: one whose
// window never comes fails the test, when its patience runs out or when it goes out of scope
// first, and one that has gone never acts in a later test.
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace testing_support {

class [[nodiscard]] Answer {
public:
    struct State;

    Answer() = default;  // holds no answer
    explicit Answer(std::shared_ptr<State> state);
    Answer(Answer&& other) noexcept;
    Answer& operator=(Answer&& other) noexcept;
    Answer(const Answer&) = delete;
    Answer& operator=(const Answer&) = delete;
    // Fails the test when the window never came, and cancels the answer.
    ~Answer();

    bool Given() const;
    // An answer to a window that may or may not come: it fails nothing when it never comes.
    Answer IfItComes() &&;

private:
    void Finish();

    std::shared_ptr<State> m_state;
};

// Runs action on the topmost modal widget as soon as one other than skip is showing; awaited
// names the window in the failure when it never comes.
Answer WhenModal(std::function<void(QWidget*)> action, QWidget* skip = nullptr,
                 std::string awaited = "a modal window");

// Runs action on the popup menu (the system menu) as soon as one is open.
Answer WhenPopup(std::function<void(QWidget*)> action);

// Inside an answer's action, a place for the answer to what the action opens: it is held as long
// as the answer being given, so that a window coming after the action has returned is answered
// too (and fails the test when it never comes).
Answer& HeldByTheAnswerGiven();

// Whether an answer held now still waits for a modal window to come.
bool AnAnswerAwaitsAModalWindow();

// Processes events until condition holds or about two seconds have passed.
bool WaitFor(const std::function<bool()>& condition);

}  // namespace testing_support
