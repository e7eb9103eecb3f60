#include "platform/testing/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

namespace testing_support {

struct Answer::State {
    std::function<QWidget*()> find;
    std::function<void(QWidget*)> action;
    std::string awaited;
    int waited = 0;
    bool given = false;
    bool expired = false;  // failed already, when its patience ran out
    bool optional = false;
    bool forModal = false;    // waits for a modal window, not a popup menu
    std::deque<Answer> held;  // the answers its action made for what it opens
};

namespace {
// The answer whose action runs now.
Answer::State* g_giving = nullptr;
// Every answer started; those gone have expired references.
std::vector<std::weak_ptr<Answer::State>> g_started;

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

// Looks for the window every few milliseconds while the answer is held.
void Poll(std::weak_ptr<Answer::State> weak)
{
    QTimer::singleShot(10, [weak = std::move(weak)] {
        const std::shared_ptr<Answer::State> state = weak.lock();
        if (!state || state->given || state->expired) return;
        // A window that is up takes keys only once the desktop has made it active.
        QWidget* widget = state->find();
        if (widget && widget->isVisible() &&
            (widget->isActiveWindow() || state->waited > kActivationMs)) {
            state->given = true;
            const QPointer<QWidget> answered(widget);
            Answer::State* const outer = std::exchange(g_giving, state.get());
            state->action(widget);
            g_giving = outer;
            CloseModalsAfterFailure(answered);
        } else if (state->waited < kPatienceMs) {
            state->waited += 10;
            Poll(state);
        } else {
            state->expired = true;
            if (state->optional) return;
            ADD_FAILURE() << "no answer given: " << state->awaited << " never came";
            // Whatever came instead would keep the test in its modal run.
            CloseModalsAfterFailure(nullptr);
        }
    });
}

Answer Start(std::function<QWidget*()> find, std::function<void(QWidget*)> action,
             std::string awaited, bool forModal)
{
    auto state = std::make_shared<Answer::State>();
    state->find = std::move(find);
    state->action = std::move(action);
    state->awaited = std::move(awaited);
    state->forModal = forModal;
    std::erase_if(g_started,
                  [](const std::weak_ptr<Answer::State>& started) { return started.expired(); });
    g_started.push_back(state);
    Poll(state);
    return Answer(std::move(state));
}
}  // namespace

Answer::Answer(std::shared_ptr<State> state) : m_state(std::move(state)) {}

Answer::Answer(Answer&& other) noexcept = default;

Answer& Answer::operator=(Answer&& other) noexcept
{
    if (this != &other) {
        Finish();
        m_state = std::move(other.m_state);
    }
    return *this;
}

Answer::~Answer()
{
    Finish();
}

bool Answer::Given() const
{
    return m_state && m_state->given;
}

Answer Answer::IfItComes() &&
{
    if (m_state) m_state->optional = true;
    return std::move(*this);
}

void Answer::Finish()
{
    if (!m_state) return;
    // After a fatal failure the test ended early: the window had no chance to come.
    if (!m_state->given && !m_state->expired && !m_state->optional &&
        !::testing::Test::HasFatalFailure())
        ADD_FAILURE() << "no answer given: " << m_state->awaited << " never came";
    // The timer that polls holds only a weak reference: it stops with the state.
    m_state.reset();
}

Answer WhenModal(std::function<void(QWidget*)> action, QWidget* skip, std::string awaited)
{
    // A window made after skip has gone may get its address: only the living one is skipped.
    const QPointer<QWidget> skipped(skip);
    return Start(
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
        std::move(action), std::move(awaited), true);
}

Answer WhenPopup(std::function<void(QWidget*)> action)
{
    return Start([] { return QApplication::activePopupWidget(); }, std::move(action),
                 "a popup menu", false);
}

bool AnAnswerAwaitsAModalWindow()
{
    return std::any_of(g_started.begin(), g_started.end(),
                       [](const std::weak_ptr<Answer::State>& started) {
                           const std::shared_ptr<Answer::State> state = started.lock();
                           return state && state->forModal && !state->given && !state->expired;
                       });
}

Answer& HeldByTheAnswerGiven()
{
    static Answer none;
    if (!g_giving) {
        ADD_FAILURE() << "an answer held by the answer given, made outside an answer's action";
        return none;
    }
    return g_giving->held.emplace_back();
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
