// The test support fails the tests that go wrong in ways a test cannot see for itself: an answer
// whose window never came, a modal window that no answer waits for, and a window left open. Each
// failure is meant in a test of its own, run in a child process by the test after it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <utility>

#include "platform/testing/modal.h"

namespace {

using testing_support::WhenModal;

// What a child process running the one test said, and how it ended.
struct ChildRun {
    bool finished = false;
    int exitCode = 0;
    QByteArray output;
};
ChildRun RunAlone(const QString& test)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_also_run_disabled_tests", "--gtest_filter=" + test});
    const bool finished = child.waitForFinished(60000);
    return {finished, child.exitCode(), child.readAll()};
}

TEST(Answers, DISABLED_AnAnswerWhoseDialogNeverComesBeforeItsScopeEnds)
{
    const auto answer =
        WhenModal([](QWidget* dialog) { dialog->close(); }, nullptr, "the dialog of this test");
}

TEST(Answers, DISABLED_AnAnswerWhosePopupNeverComesWhileADialogRuns)
{
    const auto answer = testing_support::WhenPopup([](QWidget* popup) { popup->close(); });
    // A modal run that nothing else ends: the failed answer closes it.
    QDialog dialog;
    dialog.exec();
}

TEST(Answers, AnAnswerWhoseWindowNeverCameFailsTheTest)
{
    const std::pair<const char*, const char*> cases[] = {
        {"DISABLED_AnAnswerWhoseDialogNeverComesBeforeItsScopeEnds",
         "the dialog of this test never came"},
        {"DISABLED_AnAnswerWhosePopupNeverComesWhileADialogRuns", "a popup menu never came"},
    };
    for (const auto& [test, failure] : cases) {
        const ChildRun run = RunAlone(QString("Answers.") + test);
        ASSERT_TRUE(run.finished) << test << ": the modal run went on";
        EXPECT_NE(run.exitCode, 0) << test;
        EXPECT_TRUE(run.output.contains(failure)) << test << ": " << run.output.toStdString();
    }
}

// An answer that went out of scope with its failure acts on no later window.
void HoldAnAnswerThatGoes(int* acted)
{
    const auto answer = WhenModal([acted](QWidget* dialog) {
        ++*acted;
        dialog->close();
    });
}
TEST(Answers, AnAnswerThatHasGoneActsOnNoLaterWindow)
{
    static int acted = 0;
    EXPECT_NONFATAL_FAILURE(HoldAnAnswerThatGoes(&acted), "a modal window never came");
    QDialog later;
    // The later window stays up a while under the answer made for it.
    const auto laterAnswer = WhenModal([](QWidget* dialog) {
        QTest::qWait(300);
        static_cast<QDialog*>(dialog)->reject();
    });
    later.exec();
    EXPECT_EQ(acted, 0);
}

TEST(Answers, AnAnswerGivenPassesAndHasActed)
{
    bool acted = false;
    QDialog dialog;
    const auto answer = WhenModal([&acted](QWidget* modal) {
        acted = true;
        static_cast<QDialog*>(modal)->reject();
    });
    dialog.exec();
    EXPECT_TRUE(acted);
    EXPECT_TRUE(answer.Given());
}

TEST(UnansweredModals, DISABLED_AMessageBoxThatNoAnswerAwaits)
{
    QMessageBox box(QMessageBox::Warning, "Unawaited", "Nobody answers this box.", QMessageBox::Ok);
    box.exec();
}

// A dialog run modally that is no modal window to Qt, as a main dialog is.
TEST(UnansweredModals, DISABLED_ADialogRunModallyThatNoAnswerAwaits)
{
    QDialog dialog;
    dialog.setWindowTitle("Main dialog");
    const QLabel label("Still waiting", &dialog);
    dialog.show();
    QEventLoop run;
    QObject::connect(&dialog, &QDialog::finished, &run, &QEventLoop::quit);
    run.exec(QEventLoop::DialogExec);
}

// The answer that waited was for the first box: the second comes unawaited.
TEST(UnansweredModals, DISABLED_ASecondBoxAfterTheAnsweredOne)
{
    const auto answer = WhenModal([](QWidget* box) { static_cast<QDialog*>(box)->accept(); });
    QMessageBox first(QMessageBox::Question, "First", "Answered", QMessageBox::Ok);
    first.exec();
    QMessageBox second(QMessageBox::Question, "Second", "Not answered", QMessageBox::Ok);
    second.exec();
}

TEST(UnansweredModals, AModalWindowThatNoAnswerAwaitsFailsTheTestAtOnceAndIsClosed)
{
    const std::pair<const char*, const char*> cases[] = {
        {"DISABLED_AMessageBoxThatNoAnswerAwaits",
         "\"Unawaited\" saying \"Nobody answers this box.\""},
        {"DISABLED_ADialogRunModallyThatNoAnswerAwaits",
         "\"Main dialog\" saying \"Still waiting\""},
        {"DISABLED_ASecondBoxAfterTheAnsweredOne", "\"Second\" saying \"Not answered\""},
    };
    for (const auto& [test, window] : cases) {
        const ChildRun run = RunAlone(QString("UnansweredModals.") + test);
        // The failure ends the modal run, which would otherwise keep the child waiting.
        ASSERT_TRUE(run.finished) << test << ": the modal run went on";
        EXPECT_NE(run.exitCode, 0) << test;
        EXPECT_TRUE(run.output.contains(
            QByteArray("a modal window came that no answer waits for: ") + window))
            << test << ": " << run.output.toStdString();
        EXPECT_FALSE(run.output.contains("never came")) << test;
        EXPECT_FALSE(run.output.contains("left a window open")) << test;
    }
}

TEST(WindowsLeftOpen, DISABLED_ATestThatLeavesAWindowOpen)
{
    // Closed by the check after the test, which then deletes it.
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle("left behind");
    window->show();
}

TEST(WindowsLeftOpen, ATestThatLeavesAWindowOpenFails)
{
    const ChildRun run = RunAlone("WindowsLeftOpen.DISABLED_ATestThatLeavesAWindowOpen");
    ASSERT_TRUE(run.finished);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains("the test left a window open: QWidget \"left behind\""))
        << run.output.toStdString();
}

}  // namespace
