// The application's documents: opening the file of the document that is open shows that
// document, under any name of the file, from Open, the recent files and the command line; a
// command-line name that the code page cannot spell is refused, never turned into another name.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "platform/docview/doc_template.h"
#include "platform/docview/document_manager.h"
#include "platform/docview/testing/note_document.h"
#include "platform/testing/file_dialogs.h"
#include "platform/testing/idle.h"
#include "platform/testing/modal.h"
#include "platform/testing/widgets.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/qt/desktop_recent_files.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/resources.h"
#include "platform/ui/winapp.h"

namespace {
const ResourceSet& NoteResources()
{
    // Built on the first call, so it does not depend on the order in which the namespace-scope
    // objects of other source files are constructed.
    static const ResourceSet set{{{kNoteId, "\nNote\nNote"}, {IDS_IDLEMESSAGE, "Ready"}}, {}, {}};
    return set;
}
// Registered first: the application object reads its name from the resources.
const ResourceRegistration registration{&NoteResources};
// One application object serves every test in the program, so whatever a test leaves in it reaches
// the next one unless TearDown takes it out.
CWinApp testApplication;

// Gives each test its own folder with a file "notes" in it, zeroed counters and a document manager
// with a single template. No document is open when a test body starts.
class OpenDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, but TearDown still runs.
        ASSERT_TRUE(folder.isValid());
        // The counters are static members of the document class and would otherwise carry over
        // from the test before.
        CNoteDoc::s_reads = 0;
        CNoteDoc::s_questions = 0;
        testApplication.m_strAppName = "Notes";
        documents().LoadStdProfileSettings(4);
        // Open fails at once while there is no template, and hands each file that is not already
        // open to the first one.
        documents().AddDocTemplate(std::make_unique<CSingleDocTemplate>(
            kNoteId, RuntimeClass<CNoteDoc>(), RuntimeClass<CNoteFrame>(),
            RuntimeClass<CNoteView>()));
        Write("notes");
    }
    void TearDown() override
    {
        // The window is destroyed while the manager and its templates still exist, and the pointer
        // is cleared only afterwards. A test that opened nothing has no window here.
        if (testApplication.m_pMainWnd) testApplication.m_pMainWnd->DestroyWindow();
        testApplication.m_pMainWnd = nullptr;
        // The templates go with the manager that owns them. If it stayed, the next SetUp would add
        // a second template to it.
        testApplication.m_pDocManager.reset();
        testing_support::LetIdle();
    }

    static DocumentManager& documents() { return DocumentManager::Of(testApplication); }
    QString PathOf(const QString& name) const { return folder.filePath(name); }
    // Creates the file or replaces its contents. A failed ASSERT leaves only this function, so a
    // test body that called it goes on, already marked as failed. The file is closed on return,
    // before anything reads it.
    void Write(const QString& name) const
    {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("note");
    }

    QTemporaryDir folder;
    testing_support::QtSettingsKeptAside settings;
};

TEST_F(OpenDocuments, TheFileOfTheOpenDocumentIsShownNotReadAgainUnderAnyOfItsNames)
{
    CDocument* open = documents().OpenDocumentFile(qt_bridge::FromQt(PathOf("notes")));
    ASSERT_NE(open, nullptr);
    ASSERT_EQ(CNoteDoc::s_reads, 1);
    open->SetModifiedFlag(TRUE);
    // Both links lead to the one file: "link" directly, and "folder link/notes" through a link to
    // the folder itself. Following links gives the path of "notes" each time.
    ASSERT_TRUE(QFile::link(PathOf("notes"), PathOf("link")));
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    ASSERT_TRUE(QFile::link(folder.path(), PathOf("folder link")));

    // The working directory belongs to the whole process. The loop uses EXPECT, which does not
    // return early, so the directory is put back even when a name fails.
    const QString working = QDir::currentPath();
    QDir::setCurrent(PathOf("sub"));
    // The last name is relative: with "sub" as the working directory, "../notes" is the file in
    // the folder above.
    for (const QString& name : {PathOf("notes"), PathOf("link"), PathOf("sub/../notes"),
                                PathOf("folder link/notes"), QString("../notes")}) {
        EXPECT_EQ(documents().OpenDocumentFile(qt_bridge::FromQt(name)), open)
            << name.toStdString();
    }
    QDir::setCurrent(working);
    EXPECT_EQ(CNoteDoc::s_reads, 1) << "never read again";
    EXPECT_EQ(CNoteDoc::s_questions, 0) << "nothing was at stake";
    EXPECT_TRUE(open->IsModified());
    // Showing the document leaves its path alone: it keeps the name it was first opened under, not
    // that of a link used later.
    EXPECT_EQ(open->GetPathName(), qt_bridge::FromQt(PathOf("notes")));

    // From the recent files too; another file is read, after the question.
    ASSERT_EQ((*documents().GetRecentFileList())[0], qt_bridge::FromQt(PathOf("notes")));
    documents().OnCmdMsg(ID_FILE_MRU_FILE1, 0, nullptr, nullptr);
    EXPECT_EQ(CNoteDoc::s_reads, 1);
    EXPECT_EQ((*documents().GetRecentFileList())[0], qt_bridge::FromQt(PathOf("notes")))
        << "still listed";
    Write("other");
    // The answer is arranged before the call that asks, because a modal box holds that call until
    // it is closed. The document is still modified, so opening another file brings up the
    // question.
    const auto asked = testing_support::WhenModal([](QWidget* question) {
        auto* box = qobject_cast<QMessageBox*>(question);
        ASSERT_NE(box, nullptr);
        box->button(QMessageBox::No)->click();
    });
    // The same object comes back although another file was read: the template keeps one document
    // and reads the new file into it.
    EXPECT_EQ(documents().OpenDocumentFile(qt_bridge::FromQt(PathOf("other"))), open);
    EXPECT_EQ(CNoteDoc::s_reads, 2);
    EXPECT_EQ(CNoteDoc::s_questions, 1);
}

TEST_F(OpenDocuments, AnOpenedDocumentEntersTheDesktopsRecentlyUsedFiles)
{
    ASSERT_NE(documents().OpenDocumentFile(qt_bridge::FromQt(PathOf("notes"))), nullptr);
    QFile list(desktop_recent_files::ListPath());
    ASSERT_TRUE(list.open(QIODevice::ReadOnly)) << list.fileName().toStdString();
    // The list holds files as encoded URLs, so the path is turned into one before the bytes are
    // compared.
    EXPECT_TRUE(list.readAll().contains(QUrl::fromLocalFile(PathOf("notes")).toEncoded()));
}

TEST_F(OpenDocuments, ACommandLineNameOutsideTheCodePageIsRefusedWithItsOwnSpelling)
{
    // A lossy conversion could turn each of the two characters into "?". With a file of that name
    // present, such a conversion would open it and raise the read count to 1.
    Write("??");
    CCommandLineInfo info;
    info.ParseArguments({PathOf("笔记").toStdString()});
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen);
    EXPECT_FALSE(info.FileNameIsAsTyped());
    QString told;
    const auto modalAnswer = testing_support::WhenModal([&told](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        told = box->text();
        box->close();
    });
    EXPECT_FALSE(documents().ProcessShellCommand(info));
    // The name is shown whole, then the characters that cannot be stored, separated by a space.
    EXPECT_EQ(told, PathOf("笔记") +
                        "\nThe name has characters that this program cannot store in a file "
                        "name: 笔 记");
    EXPECT_EQ(CNoteDoc::s_reads, 0) << "the file named ?? is not opened";
    EXPECT_EQ(testApplication.m_pMainWnd, nullptr);

    // Cyrillic is in the code page, and the document opens as the command line asks.
    Write("заметки");
    // The same object is parsed again, so this also checks that the earlier refusal does not stick
    // to it.
    info.ParseArguments({PathOf("заметки").toStdString()});
    EXPECT_TRUE(info.FileNameIsAsTyped());
    EXPECT_TRUE(documents().ProcessShellCommand(info));
    EXPECT_EQ(CNoteDoc::s_reads, 1);
}
// No name on the command line: a new, untitled document in the main window, nothing read.
TEST_F(OpenDocuments, AnEmptyCommandLineStartsANewDocument)
{
    CCommandLineInfo info;
    info.ParseArguments({});
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileNew);
    ASSERT_TRUE(documents().ProcessShellCommand(info));
    ASSERT_NE(testApplication.m_pMainWnd, nullptr);
    auto* frame = static_cast<CFrameWnd*>(testApplication.m_pMainWnd);
    ASSERT_NE(frame->GetActiveView(), nullptr);
    auto* view = static_cast<CView*>(frame->GetActiveView());
    ASSERT_NE(view->GetDocument(), nullptr);
    // An untitled document has an empty path, and the search for an open document passes over such
    // documents.
    EXPECT_EQ(view->GetDocument()->GetPathName(), "");
    EXPECT_EQ(CNoteDoc::s_reads, 0);
}

// The preview shows the view's pages in its frame in place of the view; Close, or Escape, brings
// the view back.
TEST_F(OpenDocuments, ThePreviewTakesTheViewsPlaceUntilClosed)
{
    CCommandLineInfo info;
    info.ParseArguments({});
    ASSERT_TRUE(documents().ProcessShellCommand(info));
    auto* frame = static_cast<CFrameWnd*>(testApplication.m_pMainWnd);
    auto* view = static_cast<CView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    QWidget* window = nullptr;
    // The view's Qt window is found as the visible top-level widget; hidden ones are skipped.
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (shown->isVisible()) window = shown;
    }
    ASSERT_NE(window, nullptr);
    // Both ways run on the same frame, so the second pass also shows that a preview can be opened
    // again after one was closed.
    for (const char* way : {"Close", "Escape"}) {
        SCOPED_TRACE(way);
        view->OnFilePrintPreview();
        testing_support::LetIdle();
        auto* preview = window->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->isVisible());
        EXPECT_FALSE(view->IsWindowVisible());

        if (std::string(way) == "Close") {
            QPushButton* close = testing_support::ButtonNamed(window, "&Close");
            ASSERT_NE(close, nullptr);
            close->click();
        } else {
            QTest::keyClick(preview, Qt::Key_Escape);
        }
        testing_support::LetIdle();
        // findChild finds hidden widgets too, so null means that the preview has left the window,
        // not merely that it is out of sight.
        EXPECT_EQ(window->findChild<QPrintPreviewWidget*>(), nullptr);
        EXPECT_TRUE(view->IsWindowVisible());
    }
}
}  // namespace
