// Every way from Qt into a frame's handlers is guarded: a failure in a command's handler, in the
// idle update, in the update of a menu about to show or in the prompt of a highlighted item is
// reported in a message box, whatever was thrown, and the frame goes on.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <cerrno>
#include <stdexcept>

#include "platform/core/exception.h"
#include "platform/testing/idle.h"
#include "platform/testing/modal.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/testing/shown_frame_test.h"
#include "platform/ui/testing/test_frame.h"

using testing_support::LetIdle;

namespace {
enum class Where { nowhere, command, idle, menuUpdate, prompt };

class CFailingFrame : public CTestFrame {
public:
    Where m_where = Where::nowhere;
    std::function<void()> m_fail;

    void GetMessageString(UINT nID, CString& rMessage) const override
    {
        if (m_where == Where::prompt && nID == kHandledCommand) m_fail();
        CTestFrame::GetMessageString(nID, rMessage);
    }

    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{
            CTestFrame::GetMessageMap(),
            {
                msg::Command(kHandledCommand, &CFailingFrame::OnCommandThatFails),
                msg::UpdateCommandUI(kHandledCommand, &CFailingFrame::OnUpdateHandled),
                msg::UpdateCommandUI(ID_INDICATOR_CAPS, &CFailingFrame::OnUpdateCaps),
            },
        };
        return &map;
    }

protected:
    void OnCommandThatFails()
    {
        if (m_where == Where::command) m_fail();
        m_carriedOut.push_back(kHandledCommand);
    }
    void OnUpdateHandled(CCmdUI* pCmdUI)
    {
        if (m_where == Where::menuUpdate) m_fail();
        pCmdUI->Enable(TRUE);
    }
    void OnUpdateCaps(CCmdUI* pCmdUI)
    {
        if (m_where == Where::idle) m_fail();
        OnUpdateKeyIndicator(pCmdUI);
    }
};

class GuardedHandlers : public ShownFrameTest<CFailingFrame> {
protected:
    // The text of the message box that comes up while step runs, waiting for it unless none is
    // due; it is closed, and a second one fails the test as a window nothing waits for.
    QStringList ReportsDuring(const std::function<void()>& step, bool due = true)
    {
        QStringList reports;
        const auto report = testing_support::WhenModal(
                                [&reports](QWidget* modal) {
                                    auto* box = qobject_cast<QMessageBox*>(modal);
                                    ASSERT_NE(box, nullptr) << modal->windowTitle().toStdString();
                                    reports << box->text();
                                    EXPECT_EQ(box->icon(), QMessageBox::Critical);
                                    box->close();
                                },
                                nullptr, "a report")
                                .IfItComes();
        step();
        if (due) testing_support::WaitFor([&reports] { return !reports.isEmpty(); });
        LetIdle();
        return reports;
    }

    QMenu* Edit() const { return window->menuBar()->actions().front()->menu(); }
};

// What a handler may throw, and what the user reads of it.
struct Failure {
    const char* what;
    std::function<void()> fail;
    QString told;
};
const std::vector<Failure>& Failures()
{
    static const std::vector<Failure> failures{
        {"library",
         [] {
             throw CFileException(CFileException::accessDenied, CFileException::creating,
                                  "data.txt", EACCES);
         },
         "Cannot create the file data.txt: access is denied"},
        {"memory", [] { throw std::bad_alloc(); },
         "There is not enough memory to finish the operation."},
        {"standard", [] { throw std::runtime_error("the index is out of range"); },
         "The operation could not be finished: the index is out of range"},
    };
    return failures;
}

TEST_F(GuardedHandlers, ACommandThatThrowsAnythingIsReportedAndTheFrameGoesOn)
{
    frame->m_where = Where::command;
    for (const Failure& failure : Failures()) {
        frame->m_fail = failure.fail;
        const QStringList reports =
            ReportsDuring([&] { frame->SendMessage(WM_COMMAND, kHandledCommand, 0); });
        ASSERT_EQ(reports.size(), 1) << failure.what;
        EXPECT_TRUE(reports.front().startsWith(failure.told)) << reports.front().toStdString();
    }
    EXPECT_TRUE(frame->m_carriedOut.empty()) << "the rest of the handler is skipped";
    frame->m_where = Where::nowhere;
    frame->SendMessage(WM_COMMAND, kHandledCommand, 0);
    EXPECT_EQ(frame->m_carriedOut, std::vector<UINT>{kHandledCommand});
}

TEST_F(GuardedHandlers, AFailingIdleUpdateIsReportedOnceWhileItKeepsFailing)
{
    // What the update reads changes here outside any handler, where a program's handlers change
    // it: a message tells the frame so, as handling one does.
    const auto changed = [this] { frame->SendMessage(WM_USER, 0, 0); };
    frame->m_where = Where::idle;
    for (const Failure& failure : Failures()) {
        frame->m_fail = failure.fail;
        changed();
        QStringList reports = ReportsDuring([] { LetIdle(); });
        reports += ReportsDuring(
            [&] {
                changed();
                LetIdle();
            },
            false);
        ASSERT_EQ(reports.size(), 1) << failure.what << " is told once, not at every idle moment";
        EXPECT_TRUE(reports.front().startsWith(failure.told)) << reports.front().toStdString();
    }
    // Once it has worked, the next failure is told again.
    frame->m_where = Where::nowhere;
    changed();
    LetIdle();
    frame->m_where = Where::idle;
    changed();
    EXPECT_EQ(ReportsDuring([] { LetIdle(); }).size(), 1);
    frame->m_where = Where::nowhere;
    changed();
    LetIdle();
    EXPECT_TRUE(window->isVisible());
}

TEST_F(GuardedHandlers, AFailingMenuUpdateOrPromptIsReportedAndTheMenuStillWorks)
{
    for (const Where where : {Where::menuUpdate, Where::prompt}) {
        for (const Failure& failure : Failures()) {
            frame->m_where = where;
            frame->m_fail = failure.fail;
            QMenu* edit = Edit();
            const QStringList reports = ReportsDuring([&] {
                edit->popup(window->mapToGlobal(QPoint(10, 10)));
                testing_support::WaitFor([edit] { return edit->isVisible(); });
                // Highlighting the first item asks for its prompt.
                QTest::keyClick(edit, Qt::Key_Down);
            });
            edit->hide();
            LetIdle();
            ASSERT_EQ(reports.size(), 1) << failure.what;
            EXPECT_TRUE(reports.front().startsWith(failure.told)) << reports.front().toStdString();
        }
    }
    // The menu still carries its command out.
    frame->m_where = Where::nowhere;
    QMenu* edit = Edit();
    edit->popup(window->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(testing_support::WaitFor([edit] { return edit->isVisible(); }));
    edit->actions().front()->trigger();
    edit->hide();
    LetIdle();
    EXPECT_EQ(frame->m_carriedOut, std::vector<UINT>{kHandledCommand});
}
}  // namespace
