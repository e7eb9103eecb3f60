// What an edit box takes from the user and from the program: the user pastes one line and types
// up to the box's limit; the program's text is taken whole, however long.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "platform/testing/modal.h"
#include "platform/testing/qstring_printing.h"
#include "platform/ui/testing/test_dialog.h"

using testing_support::WhenModal;

namespace {
// Repeats kUserTextLimit, which is local to the edit box's source file; the two have to change
// together.
constexpr int kLimit = 32767;

QLineEdit* EditOf(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>();
}

// Goes through the clipboard and the key, so the text passes the box's validator as a user's paste
// does.
void Paste(QLineEdit* edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

// Runs steps on the test dialog's edit box while it is up, then closes it.
void WhileUp(CTestDlg& dlg, const std::function<void(QLineEdit*)>& steps)
{
    // Prepared beforehand because DoModal blocks until the dialog closes; the steps run inside it,
    // so the locals they capture are still alive.
    const auto modalAnswer = WhenModal([&steps](QWidget* dialog) {
        steps(EditOf(dialog));
        dialog->close();
    });
    dlg.DoModal();
}

struct PasteCase {
    const char* name;
    QString pasted;
    QString taken;
};

TEST(EditBox, APastedTextIsTakenUpToItsFirstLineBreakOrNul)
{
    // The NUL case states its length of 5, since the literal would otherwise be read as "ab" only.
    const PasteCase cases[] = {
        {"a NUL", QString::fromUtf8("ab\0cd", 5), "ab"},
        {"a line feed", "ab\ncd", "ab"},
        {"a carriage return and line feed", "ab\r\ncd", "ab"},
        {"a carriage return", "ab\rcd", "ab"},
        {"a line break first", "\nab", ""},
        {"one line", "ab cd", "ab cd"},
    };
    for (const PasteCase& c : cases) {
        CTestDlg dlg;
        QString shown;
        int cursor = -1;
        WhileUp(dlg, [&](QLineEdit* edit) {
            // Pasting between two brackets shows that only the pasted part is cut: "ab\ncd" must
            // give "[ab]" with the cursor at 3, and the closing bracket must survive.
            QTest::keyClicks(edit, "[]");
            QTest::keyClick(edit, Qt::Key_Left);
            Paste(edit, c.pasted);
            shown = edit->text();
            cursor = edit->cursorPosition();
            dlg.UpdateData(TRUE);
        });
        EXPECT_EQ(shown, "[" + c.taken + "]") << c.name;
        EXPECT_EQ(dlg.m_strText, CString(shown.toUtf8().constData())) << c.name;
        EXPECT_EQ(cursor, 1 + c.taken.size()) << c.name << ": the cursor after what was taken";
    }
}

TEST(EditBox, TheProgramsTextIsTakenWholeHoweverLong)
{
    CTestDlg dlg;
    qsizetype shown = 0;
    WhileUp(dlg, [&](QLineEdit* edit) {
        dlg.m_strText = CString('a', kLimit + 10000);
        dlg.UpdateData(FALSE);
        shown = edit->text().size();
        // Emptied first, so that the length checked at the end can only have come back from the
        // box.
        dlg.m_strText = "";
        dlg.UpdateData(TRUE);
    });
    EXPECT_EQ(shown, kLimit + 10000);
    EXPECT_EQ(dlg.m_strText.GetLength(), kLimit + 10000) << "the box and the member agree";
}

TEST(EditBox, TheUserLengthensTheTextUpToTheLimitOnly)
{
    CTestDlg dlg;
    QString nearLimit, pastedAtLimit;
    qsizetype overTyped = 0, overShortened = 0, overRetyped = 0;
    QString replaced;
    WhileUp(dlg, [&](QLineEdit* edit) {
        // One short of the limit: "b" brings the text to 32767 and "c" finds no room.
        dlg.m_strText = CString('a', kLimit - 1);
        dlg.UpdateData(FALSE);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, "bc");
        nearLimit = edit->text();
        // With no room left, the paste is dropped whole.
        Paste(edit, "xyz");
        pastedAtLimit = edit->text();

        // Over the limit by the program's doing: the user may shorten it, never lengthen it.
        dlg.m_strText = CString('a', kLimit + 100);
        dlg.UpdateData(FALSE);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_B);
        overTyped = edit->text().size();
        QTest::keyClick(edit, Qt::Key_Backspace);
        overShortened = edit->text().size();
        // The room is the larger of the limit and the present length. After Backspace that is
        // 32866, so the character just given up cannot be typed again, though the program's text
        // was longer.
        QTest::keyClick(edit, Qt::Key_C);
        overRetyped = edit->text().size();
        edit->selectAll();
        // Replacing the selection makes the text shorter than before, so it is accepted even from
        // above the limit.
        QTest::keyClicks(edit, "qr");
        replaced = edit->text();
    });
    EXPECT_EQ(nearLimit.size(), kLimit);
    EXPECT_TRUE(nearLimit.endsWith("ab")) << "the first key fits, the second does not";
    EXPECT_EQ(pastedAtLimit, nearLimit);
    EXPECT_EQ(overTyped, kLimit + 100);
    EXPECT_EQ(overShortened, kLimit + 99);
    EXPECT_EQ(overRetyped, kLimit + 99);
    EXPECT_EQ(replaced, "qr");
}
}  // namespace
