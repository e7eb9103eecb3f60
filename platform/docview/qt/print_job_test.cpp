// A print job's output file is checked as a document's file is, before the printer opens it, and
// written as a document is saved: whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "platform/core/testing/scratch_folder.h"
#include "platform/docview/qt/print_job.h"
#include "platform/docview/qt/print_setup.h"
#include "platform/docview/testing/note_document.h"
#include "platform/docview/view.h"
#include "platform/testing/message_boxes.h"
#include "platform/testing/modal.h"

namespace {
class BlankView : public CView {
public:
    void OnDraw(CDC*) override {}
};

// Pages full of lines, so that the PDF is larger than a blank page's.
class LinesView : public CView {
public:
    void OnDraw(CDC*) override {}
    void OnPrint(CDC* pDC, CPrintInfo*) override
    {
        for (int line = 0; line < 60; ++line)
            pDC->TextOut(100, 100 + 120 * line, CString("A printed line of text, one of many."));
    }
};

void PrintTo(CView& view, const std::string& name, UINT pages = 1)
{
    QPrinter& printer = printing::ApplicationPrinter()->qt();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(name));
    CPrintInfo info;
    info.m_bDirect = TRUE;
    info.SetMaxPage(pages);
    printing::PrintPages(view, info);
    printer.setOutputFileName(QString());
}

void PrintBlankPageTo(const std::string& name)
{
    BlankView view;
    PrintTo(view, name);
}

// Answers the message box that comes up next, other than skip, with OK and keeps its text.
testing_support::Answer WhenWarned(QString& message, QWidget* skip = nullptr)
{
    return testing_support::WhenMessageBox(QMessageBox::Ok, message, skip);
}

// The text of the message box that printing to name brings up.
QString RefusalToPrintTo(const std::string& name)
{
    QString message;
    const auto warning = WhenWarned(message);
    PrintBlankPageTo(name);
    return message;
}

TEST(PrintJob, AnOutputFileThatIsAPipeOrAFolderIsRefusedBeforeThePrinterOpensIt)
{
    const scratch::ScratchFolder folder("print_job");
    const std::string pipe = folder / "pipe";
    const std::string linked = folder / "link to the pipe";
    const std::string subfolder = folder / "folder";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink(pipe, linked);
    std::filesystem::create_directory(subfolder);

    // Opening the pipe for writing would wait for a reader for ever.
    for (const std::string& special : {pipe, linked}) {
        EXPECT_EQ(RefusalToPrintTo(special).toStdString(),
                  "Cannot create the file " + special +
                      ": it is not a regular file but a device, a pipe or another special file.");
    }
    EXPECT_EQ(RefusalToPrintTo(subfolder).toStdString(),
              "Cannot create the file " + subfolder + ": access is denied (Is a directory).");
    EXPECT_EQ(scratch::IdentityOf(pipe).mode & S_IFMT, S_IFIFO);

    // A new file and a file that is there are printed.
    const std::string printed = folder / "printed.pdf";
    PrintBlankPageTo(printed);
    EXPECT_EQ(scratch::Contents(printed).substr(0, 4), "%PDF");
    scratch::WriteContents(printed, "old");
    PrintBlankPageTo(printed);
    EXPECT_EQ(scratch::Contents(printed).substr(0, 4), "%PDF");
}

// Qt's own dialog opens the output file before it closes, to see whether it may be written: on a
// pipe that waits for a reader for ever.
TEST(PrintJob, ThePrintAndPrintSetupDialogsRefuseAnOutputFileThatIsAPipeAndStayUp)
{
    const scratch::ScratchFolder folder("print_dialog");
    const std::string pipe = folder / "pipe.pdf";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    BlankView view;
    const struct {
        const char* dialog;
        std::function<bool()> run;
    } cases[] = {
        {"Print",
         [&] {
             CPrintInfo info;
             return printing::PreparePrinter(view, info);
         }},
        {"Print Setup",
         [] { return printing::SetUpPrinter(*printing::ApplicationPrinter(), nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        QString message;
        bool stayedUp = false;
        const auto modalAnswer = testing_support::WhenModal([&](QWidget* dialog) {
            auto* outputFile = dialog->findChild<QLineEdit*>("filename");
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            if (!outputFile || !outputFile->isEnabled() || !buttons) {
                ADD_FAILURE() << "no dialog printing to a file";
                dialog->close();
                return;
            }
            outputFile->setText(QString::fromStdString(pipe));
            const auto warning = WhenWarned(message, dialog);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            stayedUp = dialog->isVisible();
            dialog->close();
        });
        EXPECT_FALSE(c.run());
        EXPECT_EQ(message.toStdString(),
                  "Cannot create the file " + pipe +
                      ": it is not a regular file but a device, a pipe or another special file.");
        EXPECT_TRUE(stayedUp) << "for another name";
        EXPECT_EQ(scratch::IdentityOf(pipe).mode & S_IFMT, S_IFIFO);
    }
}

// Qt's printer says nothing when a write fails, and would leave a PDF cut short where the file
// was: the disk full is stood for by a lowered file-size limit.
TEST(PrintJob, APrintThatCannotBeWrittenWholeFailsWithTheReasonAndLeavesTheFileAsItWas)
{
    const scratch::ScratchFolder folder("print_cut");
    const std::string printed = folder / "printed.pdf";
    LinesView view;
    PrintTo(view, printed, 3);
    const std::string whole = scratch::Contents(printed);
    ASSERT_GT(whole.size(), 6000u) << "a PDF that a lowered limit cuts";
    ASSERT_TRUE(whole.ends_with("%%EOF\n")) << whole.substr(whole.size() - 20);

    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "over a PDF" : "a new file");
        if (!existing) std::filesystem::remove(printed);
        QString message;
        {
            const scratch::FileSizeLimit limit(3000);
            const auto warning = WhenWarned(message);
            PrintTo(view, printed, 3);
        }
        EXPECT_EQ(message.toStdString(),
                  "Cannot write the file " + printed + ": the disk is full (File too large).");
        if (existing) {
            EXPECT_TRUE(scratch::Contents(printed) == whole) << "the PDF that was there";
            EXPECT_EQ(folder.Names(), std::vector<std::string>{"printed.pdf"});
        } else {
            EXPECT_TRUE(folder.Names().empty()) << folder.Names().front();
        }
    }
    // Without the limit it is written again, whole.
    PrintTo(view, printed, 3);
    EXPECT_TRUE(scratch::Contents(printed).ends_with("%%EOF\n"));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"printed.pdf"});
}
// The job carries the document's title: Print to File proposes it as the PDF's name, and the PDF
// written has it as its title.
TEST(PrintJob, IsNamedAfterTheDocument)
{
    const scratch::ScratchFolder folder("print_name");
    CNoteDoc document;
    document.SetTitle("notes.txt");
    BlankView view;
    document.AddView(&view);
    QString proposed;
    const auto modalAnswer = testing_support::WhenModal([&](QWidget* dialog) {
        if (auto* outputFile = dialog->findChild<QLineEdit*>("filename"))
            proposed = outputFile->text();
        dialog->close();
    });
    CPrintInfo info;
    EXPECT_FALSE(printing::PreparePrinter(view, info));
    EXPECT_TRUE(proposed.endsWith("/notes.pdf")) << proposed.toStdString();

    document.SetTitle("notes of today");
    const std::string printed = folder / "printed.pdf";
    QPrinter& printer = printing::ApplicationPrinter()->qt();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(printed));
    info.m_bDirect = TRUE;
    ASSERT_TRUE(printing::PreparePrinter(view, info));
    printing::PrintPages(view, info);
    printer.setOutputFileName(QString());
    QProcess pdfinfo;
    pdfinfo.start("pdfinfo", {QString::fromStdString(printed)});
    ASSERT_TRUE(pdfinfo.waitForFinished(20000));
    const QString properties = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    EXPECT_TRUE(properties.contains(
        QRegularExpression("^Title: +notes of today$", QRegularExpression::MultilineOption)))
        << properties.toStdString();
    document.RemoveView(&view);
}
}  // namespace
