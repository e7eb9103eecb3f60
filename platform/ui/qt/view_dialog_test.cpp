// A modal dialog of a frame program, as a view command shows it: made from its template with
// no parent given, owned by the application's main window, which takes no input while it is up,
// and exchanging its edit box's text with a member in both directions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include "platform/testing/modal.h"
#include "platform/testing/widgets.h"
#include "platform/ui/testing/test_text_window.h"
#include "platform/ui/testing/test_view_dialog.h"
#include "platform/ui/winapp.h"

using testing_support::ButtonNamed;
using testing_support::TypeText;
using testing_support::WaitFor;
using testing_support::WhenModal;

namespace {
// Gives the first line edit found at any depth, or null if the dialog has none.
QLineEdit* EditOf(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>();
}

// A main window that keeps the input it gets.
class MainWnd : public HostWnd {
public:
    std::vector<UINT> input;

    // Only left presses and typed characters are noted, so releases, moves and paints don't
    // disturb the comparisons. The message is handled as usual afterwards.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_LBUTTONDOWN || message == WM_CHAR) input.push_back(message);
        return HostWnd::WindowProc(message, wParam, lParam);
    }
};

class ViewDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(main.Make(CRect(0, 0, 400, 300)));
        // The dialogs below are made without a parent, and this is the window expected to become
        // their owner.
        CurrentApp()->m_pMainWnd = &main;
        mainWidget = qt_bridge::WidgetOf(main.m_hWnd);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWidget));
    }
    void TearDown() override
    {
        // Cleared before the window is destroyed, so that the application never points to a
        // destroyed main window.
        CurrentApp()->m_pMainWnd = nullptr;
        main.DestroyWindow();
    }

    MainWnd main;
    QWidget* mainWidget = nullptr;
};

TEST_F(ViewDialog, WithNoParentGivenTheMainWindowOwnsItAndIsActiveAgainAfterIt)
{
    // Another window is the active one when the command runs.
    HostWnd other;
    ASSERT_TRUE(other.Make(CRect(300, 300, 500, 400)));
    qt_bridge::WidgetOf(other.m_hWnd)->activateWindow();
    // Without this wait the main window might still be active, and the test could not tell an
    // owner chosen as the main window from one chosen as the active window.
    ASSERT_TRUE(WaitFor([&] { return qt_bridge::WidgetOf(other.m_hWnd)->isActiveWindow(); }));

    CViewDlg dlg;
    QWidget* owner = nullptr;
    // The answer is set up before DoModal, which doesn't return until the dialog is closed. The
    // parent is noted while the dialog is still up.
    const auto modalAnswer = WhenModal([&owner](QWidget* dialog) {
        owner = dialog->parentWidget();
        QTest::keyClick(EditOf(dialog), Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(owner, mainWidget);
    EXPECT_TRUE(WaitFor([this] { return mainWidget->isActiveWindow(); }));
    other.DestroyWindow();
}

TEST_F(ViewDialog, TheMainWindowTakesNoInputWhileItIsUp)
{
    CViewDlg dlg;
    const auto modalAnswer = WhenModal([this](QWidget* dialog) {
        // The input goes to the QWindow and not to the widget: that way it passes through Qt's
        // check for a blocking modal window, which events sent straight to a widget skip.
        QTest::mouseClick(mainWidget->windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
        QTest::keyClick(mainWidget->windowHandle(), Qt::Key_A);
        QTest::keyClick(EditOf(dialog), Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(main.input.empty());
    ASSERT_TRUE(WaitFor([this] { return mainWidget->isActiveWindow(); }));
    // The same click at the same point now arrives, which shows that the dialog held the first one
    // back and that it had not merely missed. Comparing the whole list also proves that no blocked
    // input turned up late.
    QTest::mouseClick(mainWidget->windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(main.input, std::vector<UINT>{WM_LBUTTONDOWN}) << "and takes it again afterwards";
}

TEST_F(ViewDialog, TheEditBoxTextCrossesBothWays)
{
    const CString fixed = "Текст в диалоговом окне"_cp1251;
    const CString longText(std::string(300, 'w'));
    // Typing replaces the selection, so the box ends with exactly the given text and nothing of
    // what it held.
    const auto selectAllAndType = [](QWidget* dialog, const QString& text) {
        EditOf(dialog)->selectAll();
        TypeText(EditOf(dialog), text);
    };
    // In each case, user acts on the open dialog, and result is both the expected return value and
    // the choice of how to close it. The member and the box are expected separately because they
    // differ after a cancel: the box shows "lost" while the member is still "before".
    const struct {
        const char* what;
        std::function<void(QWidget*)> user;
        INT_PTR result;
        CString member;
        QString boxBeforeEnd;
    } cases[] = {
        {"fill, OK", [](QWidget* d) { QTest::mouseClick(ButtonNamed(d, "Fill"), Qt::LeftButton); },
         IDOK, fixed, QString::fromUtf8("Текст в диалоговом окне")},
        {"fill, edit, OK",
         [&](QWidget* d) {
             QTest::mouseClick(ButtonNamed(d, "Fill"), Qt::LeftButton);
             selectAllAndType(d, QString::fromUtf8("Правка"));
         },
         IDOK, "Правка"_cp1251, QString::fromUtf8("Правка")},
        {"type, fill",
         [&](QWidget* d) {
             selectAllAndType(d, "typed");
             QTest::mouseClick(ButtonNamed(d, "Fill"), Qt::LeftButton);
         },
         IDOK, fixed, QString::fromUtf8("Текст в диалоговом окне")},
        {"longer than the box", [&](QWidget* d) { selectAllAndType(d, QString(300, 'w')); }, IDOK,
         longText, QString(300, 'w')},
        {"emptied",
         [&](QWidget* d) {
             EditOf(d)->selectAll();
             QTest::keyClick(EditOf(d), Qt::Key_Delete);
         },
         IDOK, "", ""},
        {"typed, then cancelled", [&](QWidget* d) { selectAllAndType(d, "lost"); }, IDCANCEL,
         "before", "lost"},
    };
    for (const auto& c : cases) {
        // A new dialog for each case, so no text carries over. The member starts as "before",
        // which no accepted case ends with, so a member that was not written back is noticed.
        CViewDlg dlg;
        dlg.m_strEdit = "before";
        QString shownAtStart;
        QString shownAtEnd;
        const auto modalAnswer = WhenModal([&](QWidget* dialog) {
            shownAtStart = EditOf(dialog)->text();
            c.user(dialog);
            // Read before the closing click or key, while the edit box surely still exists.
            shownAtEnd = EditOf(dialog)->text();
            if (c.result == IDOK) {
                QTest::mouseClick(ButtonNamed(dialog, "OK"), Qt::LeftButton);
            } else {
                QTest::keyClick(EditOf(dialog), Qt::Key_Escape);
            }
        });
        EXPECT_EQ(dlg.DoModal(), c.result) << c.what;
        EXPECT_EQ(shownAtStart, "before") << c.what << ": the member filled the box";
        EXPECT_EQ(shownAtEnd, c.boxBeforeEnd) << c.what;
        EXPECT_EQ(dlg.m_strEdit, c.member) << c.what;
    }
}
}  // namespace
