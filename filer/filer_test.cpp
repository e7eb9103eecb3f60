// Filer driven on real widgets, in a fresh current folder for each test: the press writes
// data.txt and appends it reversed to the second box; a file that cannot be created is reported
// and changes nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "filer/filer.h"
#include "filer/filerdlg.h"
#include "filer/resource.h"
#include "platform/core/code_page.h"
#include "platform/core/testing/scratch_folder.h"
#include "shell/testing/dialog_program_checks.h"

namespace fs = std::filesystem;
using dialog_program_checks::Click;
using dialog_program_checks::ControlOf;
using dialog_program_checks::TextOf;
using dialog_program_checks::WhileUp;
using testing_support::WhenModal;

namespace {
// Code page 1251 has one byte per letter, so the parts of 12, 7, 2 and 8 characters make 29 bytes.
// The last one is a space, which comes first once the text is reversed.
const std::string kStartText = CString("Иллюстрация работы с файлами "_cp1251).bytes();

// Reverses bytes. That equals reversing the characters because the text is in a single-byte code
// page; UTF-8 Cyrillic would be torn apart.
std::string Reversed(std::string text)
{
    return {text.rbegin(), text.rend()};
}

// Each test runs in a folder of its own, which it leaves again.
class FilerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Must be read before the change of folder on the next line, or TearDown would have
        // nowhere to return to.
        m_previous = fs::current_path();
        fs::current_path(m_folder);
    }
    // The fixture's members are destroyed after TearDown, so the process has already left the
    // folder when m_scratch goes.
    void TearDown() override { fs::current_path(m_previous); }

    // Reads in binary mode so that bytes compare exactly. A missing file gives "" just as an empty
    // one does, so a test that must tell them apart needs another check, such as the file's size.
    static std::string DataFile()
    {
        std::ifstream in("data.txt", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    static void Press(CFilerDlg& dlg) { Click(dlg, IDC_READ_WRITE); }

    // Takes UTF-8 because Qt's input is Unicode; the expected values are compared in code page
    // 1251.
    static void Type(CFilerDlg& dlg, int id, const char* utf8)
    {
        testing_support::TypeText(ControlOf<QLineEdit>(dlg, id), QString::fromUtf8(utf8));
    }

    fs::path m_previous;
    scratch::ScratchFolder m_scratch{"filer_test"};
    // Refers to the path inside m_scratch, so it has to be declared after it.
    const fs::path& m_folder = m_scratch.Path();
};

// Both presses write the same first box, so the file stays at 29 bytes while the second box grows
// from 0 to 29 and then 58. The values are collected while the dialog is up and checked
// afterwards.
TEST_F(FilerTest, PressWritesTheStartTextAndAppendsItReversedEachTime)
{
    CFilerDlg dlg;
    CString atStart, afterFirst, afterSecond, firstBox;
    std::string fileAfterFirst;
    // No cursor position is -1, so the 0 expected below must have been read from the box.
    int shownFrom = -1;
    WhileUp(dlg, [&](QWidget*) {
        atStart = TextOf(dlg, IDC_EDIT_READ);
        shownFrom = ControlOf<QLineEdit>(dlg, IDC_EDIT_WRITE)->cursorPosition();
        Press(dlg);
        fileAfterFirst = DataFile();
        afterFirst = TextOf(dlg, IDC_EDIT_READ);
        Press(dlg);
        afterSecond = TextOf(dlg, IDC_EDIT_READ);
        firstBox = TextOf(dlg, IDC_EDIT_WRITE);
    });
    EXPECT_EQ(kStartText.size(), 29u);
    EXPECT_EQ(atStart, "");
    EXPECT_EQ(shownFrom, 0) << "the start text shows from its first word";
    EXPECT_EQ(fileAfterFirst, kStartText) << "the bytes of code page 1251, nothing more";
    EXPECT_EQ(afterFirst.bytes(), Reversed(kStartText));
    EXPECT_EQ(afterFirst[0], ' ');
    EXPECT_EQ(afterSecond.bytes(), Reversed(kStartText) + Reversed(kStartText));
    EXPECT_EQ(firstBox.bytes(), kStartText);
    EXPECT_EQ(DataFile(), kStartText);
}

// The press takes over what the user typed in the second box before it appends: "мой " stays in
// front and the 12 characters of "Привет, data" follow from last to first.
TEST_F(FilerTest, TypedTextStaysInFrontAndTheFirstBoxIsWhatIsWritten)
{
    CFilerDlg dlg;
    CString shown;
    WhileUp(dlg, [&](QWidget*) {
        ControlOf<QLineEdit>(dlg, IDC_EDIT_WRITE)->clear();
        Type(dlg, IDC_EDIT_WRITE, "Привет, data");
        Type(dlg, IDC_EDIT_READ, "мой ");
        Press(dlg);
        shown = TextOf(dlg, IDC_EDIT_READ);
    });
    EXPECT_EQ(DataFile(), CString("Привет, data"_cp1251).bytes());
    EXPECT_EQ(shown, CString("мой atad ,тевирП"_cp1251));
}

TEST_F(FilerTest, AnEmptyFirstBoxLeavesAnEmptyFileAndALongerFileIsEmptiedFirst)
{
    // Longer than anything the test writes: if creating the file did not empty it, x's would
    // remain in it and be read back.
    std::ofstream("data.txt") << std::string(1000, 'x');
    CFilerDlg dlg;
    CString afterEmpty, afterShort;
    // Starts at 1 so that the expected 0 can only come from the file.
    std::uintmax_t emptySize = 1;
    WhileUp(dlg, [&](QWidget*) {
        ControlOf<QLineEdit>(dlg, IDC_EDIT_WRITE)->clear();
        Type(dlg, IDC_EDIT_READ, "kept");
        Press(dlg);
        emptySize = fs::file_size("data.txt");
        afterEmpty = TextOf(dlg, IDC_EDIT_READ);
        // The first box is still empty from the clear above, so "ab" is its whole text. The press
        // appends "ba" to "kept".
        Type(dlg, IDC_EDIT_WRITE, "ab");
        Press(dlg);
        afterShort = TextOf(dlg, IDC_EDIT_READ);
    });
    EXPECT_EQ(emptySize, 0u);
    EXPECT_EQ(afterEmpty, "kept");
    EXPECT_EQ(afterShort, "keptba") << "only the new text is read back";
    EXPECT_EQ(DataFile(), "ab");
}

// Creating the file fails before anything is appended or shown, so both boxes must keep exactly
// what they held before the press.
TEST_F(FilerTest, AFileThatCannotBeCreatedIsReportedAndBothBoxesKeepTheirTexts)
{
    fs::create_directory("data.txt");  // not even root can write a file there
    CFilerDlg dlg;
    QString report;
    CString first, second;
    bool stayedOpen = false;
    // Runs once DoModal below has the dialog up. WhileUp is not used here because the answer needs
    // the dialog's widget, to arm a second answer for the report box that opens over it.
    const auto modalAnswer = WhenModal([&](QWidget* dialog) {
        Type(dlg, IDC_EDIT_READ, "мой");
        // Armed before the press, since the press does not return until the modal report box has
        // been closed.
        testing_support::HeldByTheAnswerGiven() = WhenModal(
            [&report](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                EXPECT_NE(message, nullptr);
                if (message) report = message->text();
                QTest::keyClick(box, Qt::Key_Return);
            },
            dialog);
        Press(dlg);
        first = TextOf(dlg, IDC_EDIT_WRITE);
        second = TextOf(dlg, IDC_EDIT_READ);
        stayedOpen = dialog->isVisible();
        dialog->close();
    });
    // Closing the window counts as Cancel, which also shows that the reported failure did not end
    // the dialog itself.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(report.startsWith("Cannot create the file data.txt: ")) << report.toStdString();
    EXPECT_EQ(first.bytes(), kStartText);
    EXPECT_EQ(second, CString("мой"_cp1251));
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(fs::is_directory("data.txt"));
}

// The first press meets the pipe and must report it instead of blocking. The second, in the same
// dialog with the pipe gone, must work normally.
TEST_F(FilerTest, APipeNamedDataTxtIsReportedAtOnceAndTheDialogGoesOnWorking)
{
    ASSERT_EQ(mkfifo("data.txt", 0600), 0);  // opening it to write would wait for a reader
    CFilerDlg dlg;
    QString report;
    CString afterReport, afterPipeGone;
    bool stayedOpen = false;
    const auto modalAnswer = WhenModal([&](QWidget* dialog) {
        // Answers one report box. The second press is expected to succeed and so needs no answer.
        testing_support::HeldByTheAnswerGiven() = WhenModal(
            [&report](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                EXPECT_NE(message, nullptr);
                if (message) report = message->text();
                QTest::keyClick(box, Qt::Key_Return);
            },
            dialog);
        Press(dlg);
        afterReport = TextOf(dlg, IDC_EDIT_READ);
        stayedOpen = dialog->isVisible();

        fs::remove("data.txt");
        Press(dlg);
        afterPipeGone = TextOf(dlg, IDC_EDIT_READ);
        dialog->close();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(report.startsWith("Cannot create the file data.txt: it is not a regular file"))
        << report.toStdString();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(afterReport, "");
    // Exactly one reversed copy: the failed press left nothing behind in the member or the box.
    EXPECT_EQ(afterPipeGone.bytes(), Reversed(kStartText));
    EXPECT_EQ(DataFile(), kStartText);
}

// Filer with its members in sight, to compare them with what the boxes show.
class CObservedFilerDlg : public CFilerDlg {
public:
    using CFilerDlg::m_strRead;
    using CFilerDlg::m_strWrite;
};

// Each press appends the 20000 pasted characters again, giving 20000, 40000 and 60000. The text is
// put there by the program and not typed, so no typing limit of the box may cut it, and the member
// must match the box.
TEST_F(FilerTest, TheSecondBoxGrowsPastTheUsersLimitAndAgreesWithItsMember)
{
    CObservedFilerDlg dlg;
    int afterTwo = 0, afterThree = 0;
    WhileUp(dlg, [&](QWidget*) {
        auto* first = ControlOf<QLineEdit>(dlg, IDC_EDIT_WRITE);
        first->clear();
        // Pasted through the clipboard, as a user would enter it, because typing 20000 keys would
        // be slow.
        QApplication::clipboard()->setText(QString(20000, 'x'));
        QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
        Press(dlg);
        Press(dlg);
        afterTwo = TextOf(dlg, IDC_EDIT_READ).GetLength();
        Press(dlg);
        afterThree = TextOf(dlg, IDC_EDIT_READ).GetLength();
    });
    EXPECT_EQ(afterTwo, 40000);
    EXPECT_EQ(afterThree, 60000) << "each press appends, however long the text is";
    EXPECT_EQ(dlg.m_strRead.GetLength(), 60000);
    // The file holds the first box alone, so it does not grow with the second.
    EXPECT_EQ(DataFile(), std::string(20000, 'x'));
}

// Two ways in which the box could show something other than what is written: letters pressed with
// Alt, and a line break in pasted text. In both cases the box, read back after the press, must
// match the file.
TEST_F(FilerTest, AltLettersTypeNothingAndAPastedLineBreakEndsWhatIsTaken)
{
    CObservedFilerDlg dlg;
    CString afterAlt, afterPaste;
    std::string fileAfterAlt;
    WhileUp(dlg, [&](QWidget*) {
        auto* first = ControlOf<QLineEdit>(dlg, IDC_EDIT_WRITE);
        first->clear();
        QTest::keyClicks(first, "ab");
        QTest::keyClick(first, Qt::Key_X, Qt::AltModifier);
        QTest::keyClick(first, Qt::Key_Y, Qt::AltModifier);
        QTest::keyClicks(first, "cd");
        Press(dlg);
        afterAlt = TextOf(dlg, IDC_EDIT_WRITE);
        fileAfterAlt = DataFile();

        // Without this the paste would be added to "abcd".
        first->clear();
        QApplication::clipboard()->setText("ab\ncd");
        QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
        Press(dlg);
        afterPaste = TextOf(dlg, IDC_EDIT_WRITE);
    });
    EXPECT_EQ(afterAlt, "abcd");
    EXPECT_EQ(fileAfterAlt, "abcd");
    EXPECT_EQ(afterPaste, "ab");
    // The member was filled from the box by the last press and can be read after the dialog has
    // closed.
    EXPECT_EQ(dlg.m_strWrite, "ab");
    EXPECT_EQ(DataFile(), "ab") << "the box, the member and the file agree";
}

TEST_F(FilerTest, EndsEveryWay)
{
    dialog_program_checks::ExpectEveryWayEndsIt<CFilerDlg>();
}

TEST_F(FilerTest, AboutItemOfTheSystemMenuOpensTheAboutBox)
{
    dialog_program_checks::ExpectAboutItemOpensTheAboutBox<CFilerDlg>("filer");
}

TEST_F(FilerTest, StartUpIgnoresTheCommandLineAndReadsNothingAtStart)
{
    // Put there beforehand so that a start or a close that wrote the file would replace "old" and
    // be noticed.
    std::ofstream("data.txt") << "old";
    dialog_program_checks::ExpectStartUpIgnoresTheCommandLine<CFilerDlg>(theApp, "filer");
    EXPECT_EQ(DataFile(), "old") << "closing the dialog touches no file";
}
}  // namespace
