// Writer driven as a user drives it: typing marks the document modified, and every command that
// would lose the change asks first and does what the answer says; Save, Open and the recent
// files store and load the text as one string.
#include "writer/writer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QToolBar>

#include "platform/core/testing/scratch_folder.h"
#include "platform/testing/first_paint.h"
#include "platform/ui/testing/trace_capture.h"
#include "shell/testing/document_program_fixture.h"
#include "shell/testing/drawn_text.h"
#include "writer/writerdoc.h"
#include "writer/writerview.h"

namespace {
// "Привет" in code page 1251.
const QByteArray kPrivet("\xCF\xF0\xE8\xE2\xE5\xF2");

class Writer : public DocumentProgram {
protected:
    CWriterDoc* Doc() const { return dynamic_cast<CWriterDoc*>(Document()); }
    QByteArray Text() const
    {
        const CString& text = Doc()->m_strText;
        return QByteArray(text.GetString(), text.GetLength());
    }
    bool Running() const { return app.m_pMainWnd != nullptr; }
    // The entries of the recent-file list as the File menu shows them.
    QStringList RecentEntries() const
    {
        QStringList entries;
        for (const QString& item : Items("&File")) {
            if (item.startsWith('&') && item.size() > 2 && item[1].isDigit() && item[2] == ' ')
                entries << item;
        }
        return entries;
    }
};

// What the frame's bars and title bar show: the message pane's text, each tool bar button
// enabled or greyed, and whether the window has its icon.
QString BarsShown(const QMainWindow& window)
{
    QString shown = window.findChild<QStatusBar*>()->findChild<QLabel*>()->text() + " ";
    for (const QAction* action : window.findChild<QToolBar*>()->actions())
        shown += action->isSeparator() ? '|' : action->isEnabled() ? '+' : '-';
    return shown + (window.windowIcon().isNull() ? " no icon" : " icon");
}

// The first paint already shows the bars as the idle moments keep them: painted otherwise,
// they would be laid out and painted again at once.
TEST_F(Writer, TheFirstPaintShowsThePromptTheButtonsStatesAndTheIconThatStay)
{
    QString shownFirst;
    const testing_support::FirstPaintWatch firstPaint([&](QWidget& painted) {
        auto* framed = qobject_cast<QMainWindow*>(&painted);
        if (framed) shownFirst = BarsShown(*framed);
        return framed != nullptr;
    });
    ASSERT_TRUE(Start());
    EXPECT_EQ(shownFirst, "Ready +++|---|++ icon");
    EXPECT_EQ(BarsShown(*window), shownFirst);
}

TEST_F(Writer, TypingMarksTheDocumentModifiedAndSavingClearsIt)
{
    ASSERT_TRUE(Start());
    EXPECT_FALSE(Document()->IsModified());
    Type("a");
    EXPECT_TRUE(Document()->IsModified());
    const auto fileAnswer = WhenFileDialogChoose("saved");
    Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Document()->IsModified());
    EXPECT_EQ(Bytes("saved"), StoredString("a"));

    // Nothing is lost now: New asks nothing and empties the view.
    EXPECT_FALSE(AskedDuring([&] { Choose("&New\tCtrl+N"); }));
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Caption(), "Untitled - Writer");
    // Open of the saved file brings the text back without a question either.
    const auto fileAnswer2 = WhenFileDialogChoose("saved");
    EXPECT_FALSE(AskedDuring([&] { Choose("&Open...\tCtrl+O"); }));
    EXPECT_EQ(Text(), "a");
    EXPECT_EQ(Caption(), "saved - Writer");
}

TEST_F(Writer, TheScreenShowsEachTypedCharacterAndEachDocumentMadeOrOpenedAtOnce)
{
    ASSERT_TRUE(Start());
    for (const char* typed : {"a", "b", "Я"}) {
        Type(QString::fromUtf8(typed));
        EXPECT_EQ(drawn_text::StaleOnScreen(ViewClient()), "") << typed;
    }
    EXPECT_EQ(Text(), "ab\xDF");
    const auto saveAnswer = WhenFileDialogChoose("shown");
    Key(Qt::Key_S, Qt::ControlModifier);
    Key(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(drawn_text::StaleOnScreen(ViewClient()), "") << "after New";
    const auto openAnswer = WhenFileDialogChoose("shown");
    Key(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Text(), "ab\xDF");
    EXPECT_EQ(drawn_text::StaleOnScreen(ViewClient()), "") << "after Open";
}

TEST_F(Writer, EachCommandThatWouldLoseAChangeAsksAndDoesWhatTheAnswerSays)
{
    WriteFile("other", StoredString("xy"));
    struct Case {
        const char* command;
        const char* answer;
        bool textKept;  // after the command, the typed text is still there
        bool running;
    };
    const Case cases[] = {
        {"new", "&No", false, true},    {"new", "Cancel", true, true},
        {"open", "&No", false, true},   {"open", "Cancel", true, true},
        {"exit", "&No", false, false},  {"exit", "Cancel", true, true},
        {"close", "&No", false, false}, {"close", "Cancel", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.answer);
        ASSERT_TRUE(Start());
        Type("abc");
        QString question;
        const std::string command = c.command;
        // On Open the file is chosen first; the question comes before it replaces the text.
        const auto answer =
            command == "open"
                ? WhenFileDialogChoose(
                      "other",
                      [&](QWidget* dialog) { return WhenAsked(c.answer, &question, {}, dialog); })
                : WhenAsked(c.answer, &question);
        if (command == "new") {
            Choose("&New\tCtrl+N");
        } else if (command == "open") {
            Choose("&Open...\tCtrl+O");
        } else if (command == "exit") {
            Choose("E&xit");
        } else {
            window->close();  // the close box
        }
        EXPECT_TRUE(question.contains("Save changes")) << question.toStdString();
        EXPECT_EQ(Running(), c.running);
        if (Running()) {
            EXPECT_EQ(Text() == "abc", c.textKept) << Text().toStdString();
            EXPECT_EQ(Document()->IsModified(), c.textKept);
        }
        if (command == "open" && !c.textKept) {
            EXPECT_EQ(Text(), "xy");
        }
        Quit();
    }
    EXPECT_TRUE(FolderEntries() == QStringList{"other"}) << "No and Cancel save nothing";
}

TEST_F(Writer, YesSavesFirstAndAnUntitledDocumentGoesThroughSaveAs)
{
    ASSERT_TRUE(Start());
    Type("abc");
    // Yes, and a name: saved, then made new.
    const auto boxAnswer = WhenAsked(
        "&Yes", nullptr, [&](QWidget* box) { return WhenFileDialogChoose("kept", {}, box); });
    Choose("&New\tCtrl+N");
    EXPECT_EQ(Bytes("kept"), StoredString("abc"));
    EXPECT_EQ(Text(), "");

    // Yes, but the Save As dialog is cancelled: the command is cancelled with it.
    Type("de");
    const auto boxAnswer2 =
        WhenAsked("&Yes", nullptr, [&](QWidget* box) { return WhenFileDialogCancel(box); });
    Choose("E&xit");
    ASSERT_TRUE(Running());
    EXPECT_EQ(Text(), "de");
    EXPECT_TRUE(Document()->IsModified());

    // Yes on a document that has its file saves there without a dialog.
    const auto fileAnswer = WhenFileDialogChoose("second");
    Choose("Save &As...");
    Type("f");
    const auto boxAnswer3 = WhenAsked("&Yes");
    Choose("E&xit");
    EXPECT_FALSE(Running());
    EXPECT_EQ(Bytes("second"), StoredString("def"));
}

TEST_F(Writer, TheRecentFilesOutliveTheProgramAndOpenAfterTheQuestion)
{
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Items("&File").contains("Recent File")) << "greyed while the list is empty";
    Type("one");
    const auto fileAnswer = WhenFileDialogChoose("first");
    Choose("Save &As...");
    Choose("&New\tCtrl+N");
    Type("two");
    const auto fileAnswer2 = WhenFileDialogChoose("second");
    Choose("Save &As...");
    Quit();

    ASSERT_TRUE(Start());
    const QString first = "&2 " + PathOf("first");
    const QString second = "&1 " + PathOf("second");
    EXPECT_EQ(RecentEntries(), (QStringList{second, first})) << "newest first";
    EXPECT_FALSE(Items("&File").contains("Recent File"));
    Choose(first);
    EXPECT_EQ(Text(), "one");
    EXPECT_EQ(RecentEntries(), (QStringList{"&1 " + PathOf("first"), "&2 " + PathOf("second")}));

    // A change asks first; Cancel keeps everything, the list too.
    Type("!");
    const auto boxAnswer = WhenAsked("Cancel");
    Choose("&2 " + PathOf("second"));
    EXPECT_EQ(Text(), "one!");

    // A file that has gone is reported and leaves the list.
    QFile::remove(PathOf("second"));
    QString message;
    const auto boxAnswer2 =
        WhenAsked("&No", nullptr, [&](QWidget* box) { return WhenAsked("OK", &message, {}, box); });
    Choose("&2 " + PathOf("second"));
    EXPECT_TRUE(message.contains("second")) << message.toStdString();
    EXPECT_EQ(RecentEntries(), QStringList{"&1 " + PathOf("first")});
    Quit();
    ASSERT_TRUE(Start());
    EXPECT_EQ(RecentEntries(), QStringList{"&1 " + PathOf("first")}) << "and stays out of it";
}

TEST_F(Writer, KeysThatTypeNoCharacterLeaveTheDocumentUnmodified)
{
    ASSERT_TRUE(Start());
    Type("a");
    const auto fileAnswer = WhenFileDialogChoose("saved");
    Key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(Document()->IsModified());

    Key(Qt::Key_Delete);
    Key(Qt::Key_Q, Qt::AltModifier);
    Key(Qt::Key_1, Qt::AltModifier);
    Key(Qt::Key_A, Qt::MetaModifier);
    Key(Qt::Key_Left);
    EXPECT_EQ(Text(), "a");
    EXPECT_FALSE(Document()->IsModified());

    // The keys that do type, type what the platform types.
    Key(Qt::Key_Tab, Qt::ShiftModifier);
    Key(Qt::Key_Return, Qt::ControlModifier);
    Key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(Text(), "a\t\n\x02");
    EXPECT_TRUE(Document()->IsModified());
    const auto boxAnswer = WhenAsked("&No");
    Choose("E&xit");
}

TEST_F(Writer, OpeningTheFileThatIsOpenKeepsWhatWasTypedUnderEveryNameAndFromTheRecentList)
{
    ASSERT_TRUE(Start());
    Type("saved");
    const auto fileAnswer = WhenFileDialogChoose("notes");
    Choose("Save &As...");
    Type(" typed");
    ASSERT_TRUE(QFile::link(PathOf("notes"), PathOf("link")));

    const CDocument* before = Document();
    for (const QString& name : {PathOf("notes"), PathOf("link")}) {
        const auto fileAnswer2 = WhenFileDialogChoose(name);
        EXPECT_FALSE(AskedDuring([&] { Choose("&Open...\tCtrl+O"); })) << name.toStdString();
        EXPECT_EQ(Text(), "saved typed") << name.toStdString();
        EXPECT_TRUE(Document()->IsModified()) << name.toStdString();
        EXPECT_EQ(Document(), before);
        EXPECT_EQ(Caption(), "notes - Writer") << name.toStdString();
    }
    EXPECT_FALSE(AskedDuring([&] { Choose("&1 " + PathOf("notes")); }));
    EXPECT_EQ(Text(), "saved typed");
    EXPECT_EQ(RecentEntries(), QStringList{"&1 " + PathOf("notes")}) << "the entry stays";
    EXPECT_EQ(Bytes("notes"), StoredString("saved")) << "the file is untouched";

    const auto boxAnswer = WhenAsked("&No");
    Choose("E&xit");
}

TEST_F(Writer, AFailedSaveIsReportedAndKeepsTheOldFileAndTheChange)
{
    ASSERT_TRUE(Start());
    Type("old");
    const auto fileAnswer = WhenFileDialogChoose("notes");
    Choose("Save &As...");
    ASSERT_EQ(Bytes("notes"), StoredString("old"));
    Type(QString(40, 'x'));

    QString message;
    {
        const scratch::FileSizeLimit full(16);
        const auto boxAnswer = WhenAsked("OK", &message);
        Key(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_TRUE(message.contains("notes")) << message.toStdString();
    EXPECT_EQ(Bytes("notes"), StoredString("old")) << "byte for byte";
    EXPECT_TRUE(Document()->IsModified());
    EXPECT_EQ(FolderEntries(), QStringList{"notes"}) << "no debris";

    // The question still comes, and the change can be saved once there is room.
    const auto boxAnswer2 = WhenAsked("&Yes");
    Choose("E&xit");
    EXPECT_EQ(Bytes("notes"), StoredString("old" + QByteArray(40, 'x')));
}

TEST_F(Writer, FilesOfEitherTextProgramHoldOneStoredStringAndNothingElse)
{
    // What Serializer writes for the same typing (its tests check the same bytes).
    const QByteArray serializers = StoredString(kPrivet + "\t\b\r");
    WriteFile("from serializer", serializers);
    ASSERT_TRUE(Start({PathOf("from serializer")}));
    EXPECT_EQ(Text(), kPrivet + "\t\b\r");
    Choose("&New\tCtrl+N");
    Type("Привет");
    Key(Qt::Key_Tab);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Return);
    const auto fileAnswer = WhenFileDialogChoose("from writer");
    Choose("&Save\tCtrl+S");
    EXPECT_EQ(Bytes("from writer"), serializers);

    // An empty text is its prefix alone; a long one has the longer prefix.
    Choose("&New\tCtrl+N");
    const auto fileAnswer2 = WhenFileDialogChoose("empty");
    Choose("Save &As...");
    EXPECT_EQ(Bytes("empty"), QByteArray(1, '\0'));
    WriteFile("long", QByteArray("\xFF\x2C\x01", 3) + QByteArray(300, 'q'));
    const auto fileAnswer3 = WhenFileDialogChoose("long");
    Choose("&Open...\tCtrl+O");
    EXPECT_EQ(Text(), QByteArray(300, 'q'));
}

// New and Open make the document another one: a preview up goes first, as its Close does, and a
// preview opened again prints what it shows.
TEST_F(Writer, NewAndOpenEndThePreviewFirstAndItsPrintPrintsTheDocumentItShows)
{
    WriteFile("other", StoredString("opened"));
    ASSERT_TRUE(Start());
    for (const std::string command : {"new", "open"}) {
        SCOPED_TRACE(command);
        Type("typed");
        Choose("Print Pre&view");
        ASSERT_NE(window->findChild<QPrintPreviewWidget*>(), nullptr);
        if (command == "new") {
            const auto boxAnswer = WhenAsked("&No");
            Choose("&New\tCtrl+N");
        } else {
            const auto fileAnswer = WhenFileDialogChoose(
                "other", [&](QWidget* dialog) { return WhenAsked("&No", nullptr, {}, dialog); });
            Choose("&Open...\tCtrl+O");
        }
        EXPECT_EQ(window->findChild<QPrintPreviewWidget*>(), nullptr);
        ASSERT_NE(ViewClient(), nullptr);
        EXPECT_TRUE(ViewClient()->isVisible());
    }
    EXPECT_EQ(Text(), "opened");

    Choose("Print Pre&view");
    const auto printAnswer = WhenPrintingWritePdf("shown.pdf");
    QPushButton* print = testing_support::ButtonNamed(window, "&Print...");
    ASSERT_NE(print, nullptr);
    QTest::mouseClick(print, Qt::LeftButton);
    testing_support::LetIdle();
    const PrintedPage page = FirstPageOf(PathOf("shown.pdf"));
    ASSERT_EQ(page.words.size(), 1u);
    EXPECT_EQ(page.words[0].text, "opened");
}

// The next Print Setup dialog is answered as a user answers it: printing to the PDF file name,
// on A5 paper turned to landscape in its Properties, then OK. Its title and the printers it
// offers go to *title and *printers.
testing_support::Answer WhenPrintSetupChoosesLandscapeA5(const QString& name,
                                                         QString* title = nullptr,
                                                         QStringList* printers = nullptr)
{
    return testing_support::WhenModal([=](QWidget* setup) {
        if (title) *title = setup->windowTitle();
        auto* choice = setup->findChild<QComboBox*>("printers");
        ASSERT_NE(choice, nullptr);
        for (int i = 0; printers && i < choice->count(); ++i)
            *printers << choice->itemText(i);
        choice->setCurrentIndex(choice->count() - 1);  // printing to a file comes last
        setup->findChild<QLineEdit*>("filename")->setText(name);
        testing_support::HeldByTheAnswerGiven() = testing_support::WhenModal(
            [](QWidget* properties) {
                auto* paper = properties->findChild<QComboBox*>("pageSizeCombo");
                ASSERT_NE(paper, nullptr);
                paper->setCurrentIndex(paper->findText("A5"));
                properties->findChild<QRadioButton*>("landscape")->click();
                QTest::mouseClick(testing_support::ButtonNamed(properties, "OK"), Qt::LeftButton);
            },
            setup);
        QPushButton* properties = testing_support::ButtonNamed(setup, "P&roperties");
        ASSERT_NE(properties, nullptr);
        EXPECT_TRUE(properties->isVisible()) << "the paper is in reach";
        QTest::mouseClick(properties, Qt::LeftButton);
        QTest::mouseClick(testing_support::ButtonNamed(setup, "OK"), Qt::LeftButton);
    });
}

// Print Setup offers the system's printers and printing to a PDF file, with the paper and the
// orientation in its Properties; what OK takes is where the next job starts, and Cancel keeps it.
TEST_F(Writer, PrintSetupChoosesThePrinterAndThePaperThatTheNextJobPrintsOn)
{
    ASSERT_TRUE(Start());
    Type("turned");
    QString title;
    QStringList printers;
    const auto setupAnswer =
        WhenPrintSetupChoosesLandscapeA5(PathOf("turned.pdf"), &title, &printers);
    Choose("P&rint Setup...");
    EXPECT_EQ(title, "Print Setup");
    QStringList expected = QPrinterInfo::availablePrinterNames();
    expected << "Print to File (PDF)";
    EXPECT_EQ(printers, expected);

    // Cancel leaves the printer as it was set up.
    const auto modalAnswer = testing_support::WhenModal([](QWidget* setup) {
        QTest::mouseClick(testing_support::ButtonNamed(setup, "Cancel"), Qt::LeftButton);
    });
    Choose("P&rint Setup...");

    QString printDialogFile;
    const auto modalAnswer2 = testing_support::WhenModal([&printDialogFile](QWidget* dialog) {
        printDialogFile = dialog->findChild<QLineEdit*>("filename")->text();
        QTest::mouseClick(testing_support::ButtonNamed(dialog, "&Print"), Qt::LeftButton);
    });
    Choose("&Print...\tCtrl+P");
    EXPECT_EQ(printDialogFile, PathOf("turned.pdf"));
    const PrintedPage page = FirstPageOf(PathOf("turned.pdf"));
    EXPECT_NEAR(page.size.width(), 595.3, 1.0) << "A5 turned to landscape";
    EXPECT_NEAR(page.size.height(), 419.5, 1.0);
    ASSERT_EQ(page.words.size(), 1u);
    EXPECT_EQ(page.words[0].text, "turned");
}

TEST_F(Writer, ThePreviewDrawsItsPagesAgainOnThePaperThatPrintSetupChose)
{
    ASSERT_TRUE(Start());
    auto* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    QSignalSpy drawn(preview, &QPrintPreviewWidget::paintRequested);
    const auto setupAnswer = WhenPrintSetupChoosesLandscapeA5(PathOf("turned.pdf"));
    Choose("P&rint Setup...");
    EXPECT_EQ(drawn.count(), 1);
    EXPECT_EQ(preview->orientation(), QPageLayout::Landscape);
}
// Save as the trace shows it at the level of commands: the frame receives the command, the
// routing finds whether anybody would take it, and the document carries it out.
TEST_F(Writer, TheTraceShowsSaveRoutedToTheDocument)
{
    ASSERT_TRUE(Start());
    Type("a");
    const auto fileAnswer = WhenFileDialogChoose("saved");
    TraceCapture trace(message_trace::Level::commands);
    Choose("&Save\tCtrl+S");
    EXPECT_EQ(Bytes("saved"), StoredString("a"));
    // The menu's update comes first; the command's lines close the trace, what the Save As
    // dialog's idle moments update belongs to no route.
    std::vector<std::string> lines = trace.Lines();
    ASSERT_GE(lines.size(), 4u);
    lines.erase(lines.begin(), lines.end() - 4);
    EXPECT_TRUE(lines[0].starts_with("CMainFrame (class PlainWindow:")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(", id 0) WM_COMMAND ID_FILE_SAVE (57603) from a menu or bar"))
        << lines[0];
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              (std::vector<std::string>{
                  "  update ID_FILE_SAVE (57603): asked CWriterView, CWriterDoc, CMainFrame, "
                  "CWinApp, DocumentManager: no update handler",
                  "  enable ID_FILE_SAVE (57603): asked CWriterView, CWriterDoc: CWriterDoc "
                  "handles it, enabled",
                  "  command ID_FILE_SAVE (57603): asked CWriterView, CWriterDoc: handled by "
                  "CWriterDoc",
              }));
}

}  // namespace
