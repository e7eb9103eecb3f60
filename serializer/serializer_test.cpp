// Serializer driven as a user drives it: typed characters go into the record and onto the
// screen, and the File commands store and load the record as one string and nothing else.
#include <QPrintPreviewWidget>

#include "platform/core/code_page.h"
#include "serializer/serializer.h"
#include "serializer/serializerdoc.h"
#include "serializer/serializerview.h"
#include "shell/testing/document_program_fixture.h"
#include "shell/testing/drawn_text.h"

namespace {
// "Привет" in code page 1251.
const QByteArray kPrivet("\xCF\xF0\xE8\xE2\xE5\xF2");

// Doc gives null when there is no document or it is of another class, and Text uses the result
// unchecked, so a test must have started the program successfully before it asks for the text.
class Serializer : public DocumentProgram {
protected:
    CSerializerDoc* Doc() const { return dynamic_cast<CSerializerDoc*>(Document()); }
    QByteArray Text() const
    {
        const CString& text = Doc()->m_data.m_strText;
        // The length is passed along so that the copy does not stop at a zero byte. The result is
        // in the program's code page, which is why Cyrillic is compared with kPrivet and not with
        // a QString.
        return QByteArray(text.GetString(), text.GetLength());
    }
};

TEST_F(Serializer, TypedCharactersOfEveryKindAreStoredAsThePrefixAndTheirBytes)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(Caption(), "Untitled - Serializer");
    Type("Привет");
    Key(Qt::Key_Tab);
    Type("x");
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Return);
    Key(Qt::Key_Escape);
    // Tab, Backspace, Return and Escape arrive as the bytes 9, 8, 13 and 27, each appended like a
    // letter. Backspace therefore leaves the x before it in place.
    EXPECT_EQ(Text(), kPrivet + "\tx\b\r\x1B") << "nothing is deleted or interpreted";
    EXPECT_EQ(CWnd::GetFocus(), View()) << "Tab and Escape leave the keyboard in the view";
    // Typing does not mark the document as modified, so the program has no reason to ask about
    // saving later.
    EXPECT_FALSE(Document()->IsModified());

    // The answer is arranged before the command that raises the dialog, because a modal dialog
    // would otherwise wait for a user.
    const auto fileAnswer = WhenFileDialogChoose("notes");
    Choose("&Save\tCtrl+S");  // a document without a file asks for a name first
    EXPECT_EQ(Bytes("notes"), StoredString(kPrivet + "\tx\b\r\x1B"));
    EXPECT_EQ(Caption(), "notes - Serializer");

    // The next Save asks nothing and writes the grown text; its key is no character.
    Type("!");
    // The accelerator must take Ctrl+S before it becomes a character; the text check below would
    // show an extra byte if it did not.
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(Bytes("notes"), StoredString(kPrivet + "\tx\b\r\x1B!"));
    EXPECT_EQ(Text(), kPrivet + "\tx\b\r\x1B!");

    // Nor is a menu's mnemonic: Alt+F opens the File menu.
    Key(Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(testing_support::WaitFor([] { return QApplication::activePopupWidget(); }));
    // The open menu is closed again so that it does not hold the keyboard when the test ends.
    if (QWidget* menu = QApplication::activePopupWidget()) QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_EQ(Text(), kPrivet + "\tx\b\r\x1B!");
}

TEST_F(Serializer, PrintSetupShowsItsDialogAndChangesNoText)
{
    ASSERT_TRUE(Start());
    Type("abc");
    QString title;
    // The title is filled in only if a dialog really appears, so the check that it is not empty
    // also proves that the command opened one.
    const auto modalAnswer = testing_support::WhenModal([&title](QWidget* dialog) {
        title = dialog->windowTitle();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Choose("P&rint Setup...");
    EXPECT_FALSE(title.isEmpty());
    EXPECT_EQ(Text(), "abc");
}

TEST_F(Serializer, NewKeepsTheTextAndAsksNothingAndExitEndsWithoutAQuestion)
{
    ASSERT_TRUE(Start());
    Type("abc");
    const auto fileAnswer = WhenFileDialogChoose("kept");
    Choose("Save &As...");
    ASSERT_EQ(Caption(), "kept - Serializer");
    // After this the record holds abcd while the file kept holds abc, so New and Exit both run
    // with text that was never saved.
    Type("d");

    CDocument* before = Document();
    Choose("&New\tCtrl+N");
    EXPECT_EQ(Document(), before) << "the one document is made new";
    // OnNewDocument does not touch m_data, so only the name and the caption are reset.
    EXPECT_EQ(Text(), "abcd");
    EXPECT_EQ(Caption(), "Untitled - Serializer");
    EXPECT_TRUE(Document()->GetPathName().IsEmpty());

    Choose("E&xit");
    EXPECT_EQ(app.m_pMainWnd, nullptr) << "the frame is gone without a question";
}

TEST_F(Serializer, OpenReplacesTheTextAndAFileWithTwoStringsOpensAsTheFirst)
{
    // Loading reads one string and leaves the rest of the file unread: xy is taken, zz is ignored,
    // and the abc typed before is replaced, not extended.
    WriteFile("two", StoredString("xy") + StoredString("zz"));
    ASSERT_TRUE(Start());
    Type("abc");
    const auto fileAnswer = WhenFileDialogChoose("two");
    Choose("&Open...\tCtrl+O");
    EXPECT_EQ(Text(), "xy");
    EXPECT_EQ(Caption(), "two - Serializer");
    EXPECT_EQ(Document()->GetPathName(), qt_bridge::FromQt(PathOf("two")));
    // Typing goes on at the end of the loaded text.
    Type("!");
    EXPECT_EQ(Text(), "xy!");
}

TEST_F(Serializer, AFileThatIsEmptyOrCutShortIsReportedAndChangesNothing)
{
    WriteFile("shown", StoredString("before"));
    WriteFile("empty", "");
    // The prefix announces five characters but three follow. The next file ends inside the prefix
    // itself, and the empty one has no prefix at all.
    WriteFile("cut", QByteArray("\x05") + "abc");
    WriteFile("cut prefix", QByteArray("\xFF\x10"));
    ASSERT_TRUE(Start({PathOf("shown")}));
    // One running program meets all three files in turn, so each failure must leave the text,
    // caption and path intact for the next round as well.
    for (const char* name : {"empty", "cut", "cut prefix"}) {
        QString message;
        // The message box is expected while the file dialog is being answered, so its own answer
        // is arranged from the callback, which receives that dialog.
        const auto fileAnswer = WhenFileDialogChoose(
            name, [&](QWidget* dialog) { return WhenAsked("OK", &message, {}, dialog); });
        Choose("&Open...\tCtrl+O");
        EXPECT_TRUE(message.contains(name)) << message.toStdString();
        EXPECT_EQ(Text(), "before") << name;
        EXPECT_EQ(Caption(), "shown - Serializer") << name;
        EXPECT_EQ(Document()->GetPathName(), qt_bridge::FromQt(PathOf("shown"))) << name;
    }
}

TEST_F(Serializer, TheCommandLineOpensItsFileAndAMissingFileEndsTheStartUp)
{
    WriteFile("my notes", StoredString("from the command line"));
    // A relative name is relative to the working directory; the name holds a space.
    const QString working = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const bool started = Start({"my notes"});
    // The working directory belongs to the whole process. It is restored before the assertion,
    // which leaves the test at once on failure and would otherwise pass the changed directory on
    // to later tests.
    QDir::setCurrent(working);
    ASSERT_TRUE(started);
    EXPECT_EQ(Text(), "from the command line");
    EXPECT_EQ(Caption(), "my notes - Serializer");
    // Ends the first run, so that the failed start-up below is judged on its own windows.
    Quit();

    QString message;
    const auto boxAnswer = WhenAsked("OK", &message);
    EXPECT_FALSE(Start({PathOf("gone")}));
    EXPECT_TRUE(message.contains("gone")) << message.toStdString();
    EXPECT_EQ(app.m_pMainWnd, nullptr) << "no window is left";
    // The null main window alone would not reveal a frame that was made and then left on the
    // screen.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QMainWindow*>(widget) && widget->isVisible());
}

TEST_F(Serializer, ACommandLineNameThatTheCodePageCannotSpellIsRefusedAndNoOtherFileIsOpened)
{
    // The name the code page would make of it exists and holds a document.
    WriteFile("??", StoredString("someone else's"));
    for (const QString& name : {QString("笔记"), QString("notes 笔")}) {
        QString message;
        const auto boxAnswer = WhenAsked("OK", &message);
        EXPECT_FALSE(Start({PathOf(name)})) << name.toStdString();
        EXPECT_TRUE(message.contains(name)) << message.toStdString();
        EXPECT_TRUE(message.contains("characters that this program cannot store"))
            << message.toStdString();
        EXPECT_EQ(app.m_pMainWnd, nullptr) << "no window is left";
        Quit();
    }
    // Neither refused name may have changed the existing file or created another beside it.
    EXPECT_EQ(Bytes("??"), StoredString("someone else's"));
    EXPECT_EQ(FolderEntries(), QStringList{"??"});

    // A name that the code page holds, Cyrillic too, is opened as before.
    WriteFile("заметки", StoredString("ok"));
    ASSERT_TRUE(Start({PathOf("заметки")}));
    EXPECT_EQ(Text(), "ok");
}

TEST_F(Serializer, TheRecordDrawsItsTextAtTheTopLeftCornerOfTheView)
{
    ASSERT_TRUE(Start());
    // The picture of the empty view is the baseline: any pixel that differs from it later counts
    // as ink.
    const QImage empty = ViewClient()->grab().toImage();
    // Each character shows on the screen as it is typed.
    for (int typedCount = 1; typedCount <= 3; ++typedCount) {
        Type("W");
        EXPECT_EQ(drawn_text::StaleOnScreen(ViewClient()), "") << typedCount;
    }
    const QImage typed = ViewClient()->grab().toImage();
    // Ink only near the top-left corner: the text starts at (0, 0).
    int left = typed.width(), top = typed.height();
    // Both minimums start at the image's full size, so a view that drew nothing keeps them there
    // and fails the checks below.
    for (int y = 0; y < typed.height(); ++y) {
        for (int x = 0; x < typed.width(); ++x) {
            if (typed.pixel(x, y) != empty.pixel(x, y)) {
                left = std::min(left, x);
                top = std::min(top, y);
            }
        }
    }
    // The small allowances leave room for the blank space a font keeps beside and above a letter.
    EXPECT_LE(left, 2);
    EXPECT_LE(top, 6);
}

TEST_F(Serializer, PrintingPutsTheTextAtTheTopLeftCornerOfThePage)
{
    ASSERT_TRUE(Start());
    Type("Printed words");
    const auto printAnswer = WhenPrintingWritePdf("page.pdf");
    Choose("&Print...\tCtrl+P");
    ASSERT_TRUE(QFile::exists(PathOf("page.pdf")));
    const PrintedPage page = FirstPageOf(PathOf("page.pdf"));
    const std::vector<PrintedWord>& words = page.words;
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].text, "Printed");
    EXPECT_EQ(words[1].text, "words");
    // Inside the page's margin, at its top-left corner.
    EXPECT_LT(words[0].box.left() / page.size.width(), 0.12);
    EXPECT_LT(words[0].box.top() / page.size.height(), 0.12);
    // The second word stands to the right of the first and at nearly the same height, so both are
    // on one line.
    EXPECT_GT(words[1].box.left(), words[0].box.left());
    EXPECT_NEAR(words[1].box.top() / page.size.height(), words[0].box.top() / page.size.height(),
                0.01);
}

TEST_F(Serializer, ThePreviewTakesTheViewsPlaceAndCloseOrEscapeBringsTheViewBack)
{
    ASSERT_TRUE(Start());
    Type("shown");
    QByteArray shown = "shown";
    // The second round runs in the same program, which shows that the preview can be opened again
    // after it was closed. The text grows from shown to shown! and then to shown!!.
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Close");
        CView* view = View();
        Choose("Print Pre&view");
        auto* preview = window->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->isVisible());
        // Either outcome is accepted here, a hidden client widget or none at all.
        EXPECT_FALSE(ViewClient() && ViewClient()->isVisible()) << "the view makes room";
        EXPECT_EQ(preview->pageCount(), 1);
        // The preview fills the frame's middle as the view did.
        EXPECT_GT(preview->width(), 200);

        QPushButton* close = testing_support::ButtonNamed(window, "&Close");
        ASSERT_NE(close, nullptr);
        if (byEscape) {
            QTest::keyClick(preview, Qt::Key_Escape);
        } else {
            QTest::mouseClick(close, Qt::LeftButton);
        }
        // Lets pending work finish before the preview is expected to be gone.
        testing_support::LetIdle();
        EXPECT_EQ(window->findChild<QPrintPreviewWidget*>(), nullptr);
        // The same view object must return, not a new one.
        EXPECT_EQ(View(), view);
        EXPECT_TRUE(ViewClient()->isVisible());
        EXPECT_EQ(Text(), shown);
        Type("!");
        shown += '!';
    }
    EXPECT_EQ(Text(), "shown!!") << "the keyboard is the view's again";
}
}  // namespace
