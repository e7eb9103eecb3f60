// A handler that throws: the message dispatch reports the failure in a message box, skips the
// rest of the handler and keeps the window open.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cerrno>

#include "platform/core/exception.h"
#include "platform/testing/modal.h"
#include "platform/ui/testing/test_dialog.h"

using testing_support::WhenModal;

namespace {
class CFailingDlg : public CTestDlg {
public:
    bool m_bRanOn = false;
    bool m_bOutOfMemory = false;

    // A library operation that fails, as a file that cannot be created does.
    void Fail() const
    {
        // std::bad_alloc is no CFileException, so this flag takes the dispatch through a failure
        // that carries no file name or system error.
        if (m_bOutOfMemory) throw std::bad_alloc();
        throw CFileException(CFileException::accessDenied, CFileException::creating,
                             "данные.txt"_cp1251, EISDIR);
    }

    void OnPress()
    {
        // Both branches of Fail() throw, so m_bRanOn can turn true only if the handler were
        // somehow resumed after the failure.
        Fail();
        m_bRanOn = true;
    }

    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{
            CTestDlg::GetMessageMap(),
            {
                msg::Notification(BN_CLICKED, kButtonId, &CFailingDlg::OnPress),
            },
        };
        return &map;
    }
};

// The defaults stand when no message box was read: an empty text and NoIcon, which match neither
// test's expected report.
struct Report {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Presses the button, reads the message box that follows and answers it.
Report PressAndReadTheReport(CFailingDlg& dlg, QString& textAfter, bool& stayedOpen)
{
    Report report;
    const auto modalAnswer = WhenModal([&](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        QTest::keyClicks(edit, "kept");
        // Armed before the click, because the click runs OnPress and the message box it leads to
        // waits for an answer before mouseClick returns. Armed afterwards, nothing would be there
        // to press Return.
        testing_support::HeldByTheAnswerGiven() = WhenModal(
            [&report](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                ASSERT_NE(message, nullptr);
                report = {message->text(), message->icon()};
                QTest::keyClick(message, Qt::Key_Return);
            },
            dialog);
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == "Press") QTest::mouseClick(button, Qt::LeftButton);
        }
        // By now the box has been answered, so the text and the visibility show the dialog as the
        // failure left it. Both must be read before close(), which would make stayedOpen false.
        textAfter = edit->text();
        stayedOpen = dialog->isVisible() && dlg.m_hWnd != nullptr;
        dialog->close();
    });
    // The lambda above runs inside this call, so report, textAfter and stayedOpen are filled in by
    // the time it returns.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << "closed by the test, not by the failure";
    return report;
}

TEST(HandlerFailure, AFileErrorIsReportedInTheLibrarysWordsAndTheWindowStays)
{
    CFailingDlg dlg;
    QString textAfter;
    bool stayedOpen = false;
    const Report report = PressAndReadTheReport(dlg, textAfter, stayedOpen);
    // Only the beginning is compared: what follows the parenthesis is left open, while the file
    // name must come through from its cp1251 bytes as proper Unicode.
    EXPECT_TRUE(report.text.startsWith(
        QString::fromUtf8("Cannot create the file данные.txt: access is denied (")))
        << report.text.toStdString();
    EXPECT_EQ(report.icon, QMessageBox::Critical);
    EXPECT_FALSE(dlg.m_bRanOn) << "the rest of the handler is skipped";
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(textAfter, "kept");
}

TEST(HandlerFailure, RunningOutOfMemoryIsReportedToo)
{
    CFailingDlg dlg;
    dlg.m_bOutOfMemory = true;
    QString textAfter;
    bool stayedOpen = false;
    const Report report = PressAndReadTheReport(dlg, textAfter, stayedOpen);
    EXPECT_EQ(report.text, "There is not enough memory to finish the operation.");
    EXPECT_TRUE(stayedOpen);
}
}  // namespace
