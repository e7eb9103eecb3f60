#pragma once
// A document/view program started as the program starts, for its tests: the command line it
// is given, its frame, view and menus within reach, typing into the view, the File commands
// chosen from the menu and their dialogs answered as a user answers them. Settings and files
// live in temporary folders of the test's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "platform/docview/document.h"
#include "platform/docview/document_manager.h"
#include "platform/docview/qt/print_job.h"
#include "platform/docview/view.h"
#include "platform/testing/file_dialogs.h"
#include "platform/testing/idle.h"
#include "platform/testing/modal.h"
#include "platform/testing/qstring_printing.h"
#include "platform/testing/widgets.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/winapp.h"
#include "shell/testing/frame_program_fixture.h"

class DocumentProgram : public FrameProgram {
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    void TearDown() override
    {
        testing_support::LetIdle();
        Quit();
    }

    // Starts the program as its start-up does, with these arguments; false when the start-up
    // ended the program.
    bool Start(const QStringList& arguments = {})
    {
        app.m_arguments.clear();
        for (const QString& argument : arguments)
            app.m_arguments.push_back(argument.toStdString());
        if (!app.InitInstance()) return false;
        frame = dynamic_cast<CFrameWnd*>(app.m_pMainWnd);
        EXPECT_NE(frame, nullptr);
        if (!frame) return false;
        window = qobject_cast<QMainWindow*>(qt_bridge::WidgetOf(frame->m_hWnd));
        window->resize(480, 320);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        testing_support::LetIdle();
        return true;
    }

    // Ends the program without asking, as the end of the process would, so that the next
    // start-up begins from nothing: the frame and the documents go, the settings stay.
    void Quit()
    {
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        app.m_pDocManager.reset();
        app.m_pMainWnd = nullptr;
        frame = nullptr;
        window = nullptr;
        testing_support::LetIdle();
    }

    CView* View() const { return frame ? dynamic_cast<CView*>(frame->GetActiveView()) : nullptr; }
    CDocument* Document() const { return View() ? View()->GetDocument() : nullptr; }
    QWidget* ViewClient() const { return View() ? View()->m_hWnd->client() : nullptr; }
    QString Caption() const { return window ? window->windowTitle() : QString(); }

    // Types into the widget that has the keyboard, the view unless a dialog is up. After a
    // dialog the frame is active again only once the window system has said so.
    void Type(const QString& text)
    {
        ASSERT_TRUE(testing_support::WaitFor([] { return QApplication::focusWidget(); }));
        testing_support::TypeText(QApplication::focusWidget(), text);
        testing_support::LetIdle();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(testing_support::WaitFor([] { return QApplication::focusWidget(); }));
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        testing_support::LetIdle();
    }

    // The next file dialog is answered with name, a file in the test's folder unless it is a
    // full path, or cancelled when name is empty. What comes up after it is answered by then,
    // which is given the dialog (the answers it gives skip the dialog) and whose answer is held
    // as long as this one.
    using Then = std::function<testing_support::Answer(QWidget*)>;
    testing_support::Answer WhenFileDialogChoose(const QString& name, Then then = {},
                                                 QWidget* skip = nullptr)
    {
        const QString path =
            name.isEmpty() || QDir::isAbsolutePath(name) ? name : folder.filePath(name);
        auto next = std::make_shared<std::optional<testing_support::Answer>>();
        return testing_support::WhenModal(
            [path, then, next](QWidget* dialog) {
                if (then) next->emplace(then(dialog));
                if (path.isEmpty()) {
                    QTest::keyClick(dialog, Qt::Key_Escape);
                } else {
                    testing_support::ChooseFile(dialog, 0, path);
                }
            },
            skip,
            path.isEmpty() ? "a file dialog to cancel"
                           : "a file dialog to choose " + name.toStdString());
    }
    testing_support::Answer WhenFileDialogCancel(QWidget* skip = nullptr)
    {
        return WhenFileDialogChoose(QString(), {}, skip);
    }
    // The next message box is answered with the button labelled answer; its text goes to
    // *text when text is given. What comes up after it (a file dialog, another box) is answered
    // by then, which is given the box (the answers it gives skip the box) and whose answer is
    // held as long as this one.
    testing_support::Answer WhenAsked(const QString& answer, QString* text = nullptr,
                                      Then then = {}, QWidget* skip = nullptr)
    {
        auto next = std::make_shared<std::optional<testing_support::Answer>>();
        return testing_support::WhenModal(
            [answer, text, then, next](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (!box) {
                    ADD_FAILURE() << "no message box came up but "
                                  << modal->windowTitle().toStdString();
                    return;
                }
                if (text) *text = box->text();
                QPushButton* button = testing_support::ButtonNamed(box, answer);
                ASSERT_NE(button, nullptr) << answer.toStdString();
                if (then) next->emplace(then(box));
                QTest::mouseClick(button, Qt::LeftButton);
            },
            skip, "a message box to answer " + answer.toStdString());
    }

    // The next print job writes the PDF file name of the test's folder: the application's printer
    // is set to print to a file, as the Print dialog offers with no printer installed, and the
    // dialog is answered with its Print button.
    testing_support::Answer WhenPrintingWritePdf(const QString& name)
    {
        QPrinter& printer = Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PathOf(name));
        return testing_support::WhenModal(
            [](QWidget* dialog) {
                QPushButton* print = testing_support::ButtonNamed(dialog, "&Print");
                ASSERT_NE(print, nullptr);
                QTest::mouseClick(print, Qt::LeftButton);
            },
            nullptr, "the Print dialog");
    }
    // Opens the print preview from the File menu and lets it draw its pages; null when it did
    // not come up.
    QPrintPreviewWidget* OpenPreview()
    {
        Choose("Print Pre&view");
        auto* preview = window->findChild<QPrintPreviewWidget*>();
        if (preview) testing_support::LetIdle();
        return preview;
    }
    // The application's printer, which the printing module made.
    QPrinter& Printer() const { return DocumentManager::Of(app).Printer().printer->qt(); }

    // Whether a message box (a question) came up while step ran; one that does is closed.
    bool AskedDuring(const std::function<void()>& step)
    {
        bool asked = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&asked] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                asked = true;
                box->close();
            }
        });
        watch.start(10);
        step();
        watch.stop();
        return asked;
    }

    // The bytes of a file of the test's folder, or of any path.
    QByteArray Bytes(const QString& name) const
    {
        QFile file(QDir::isAbsolutePath(name) ? name : folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QString PathOf(const QString& name) const { return folder.filePath(name); }
    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The names in the test's folder: a failed save leaves no debris there.
    QStringList FolderEntries() const
    {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    CWinApp& app = *CurrentApp();
    QTemporaryDir folder;
    testing_support::QtSettingsKeptAside settings;
    CFrameWnd* frame = nullptr;
};

// A document file as the archive stores a string shorter than 255 bytes: its length, then its
// bytes (code page 1251).
inline QByteArray StoredString(const QByteArray& bytes)
{
    return char(bytes.size()) + bytes;
}

// A word that pdftotext found on the first page of a PDF file, with its box in points.
struct PrintedWord {
    QString text;
    QRectF box;
};
struct PrintedPage {
    QSizeF size;  // in points
    std::vector<PrintedWord> words;
};
inline PrintedPage FirstPageOf(const QString& pdf)
{
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    if (!pdftotext.waitForFinished(20000)) return {};
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)")re");
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    const auto size = page.match(html);
    if (!size.hasMatch()) return {};
    PrintedPage printed{{size.captured(1).toDouble(), size.captured(2).toDouble()}, {}};
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        printed.words.push_back(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return printed;
}
