// The common file dialog, driven the way a user drives it.
#include "platform/ui/file_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "platform/core/code_page.h"
#include "platform/testing/file_dialogs.h"
#include "platform/testing/modal.h"
#include "platform/testing/qstring_printing.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/winapp.h"

using testing_support::ChooseFile;
using testing_support::WhenModal;

namespace {

// Pairs of description and pattern; the constructor turns each bar into a NUL. File types are
// counted from 1 here, so GIF is 3 and PNG is 4.
constexpr const char* kPictureFilter =
    "Bitmap image|*.bmp|JPEG image|*.jpg|GIF image|*.gif|PNG image|*.png||";
// On a save, DoModal acts on OFN_OVERWRITEPROMPT alone among these.
constexpr DWORD kSaveFlags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;

// Each test gets a new fixture and so an empty folder of its own, but the cases looped over within
// one test share it.
class FileDialog : public ::testing::Test {
protected:
    QString PathOf(const char* name) const { return m_folder.filePath(name); }
    // Leaves an empty file behind: the temporary QFile closes it at the end of the statement.
    void CreateFile(const char* name) const { QFile(PathOf(name)).open(QIODevice::WriteOnly); }

    QTemporaryDir m_folder;
    testing_support::QtSettingsKeptAside m_settings;
};

TEST_F(FileDialog, SaveAsOffersTheFilterFromItsFirstTypeAndReportsTheChoice)
{
    struct Case {
        int fileType;
        const char* typed;
        DWORD filterIndex;
        const char* extension;  // what nFileExtension points at; null for none
    };
    // File type 0 expects index 1, that of the type selected at the start. The extension is what
    // follows the last period of the name, whatever type is chosen: "set.png" stays as typed under
    // the bitmap type, and a closing period gives none.
    const Case cases[] = {
        {3, "set", 3, nullptr},
        {1, "set.png", 1, "png"},
        {0, "set.PNG", 1, "PNG"},
        {4, "archive.tar.gz", 4, "gz"},
        {2, "ends with a period.", 2, nullptr},
        {2, "dot.folder/name", 2, nullptr},
    };
    // The last case names a file in this folder, whose period stands before the name and must not
    // be taken for the start of an extension.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("dot.folder"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CFileDialog dlg(FALSE, nullptr, nullptr, kSaveFlags, kPictureFilter);
        QStringList offered;
        QString title;
        const auto modalAnswer = WhenModal([&](QWidget* modal) {
            // Without the combo box the list stays empty, and the comparison after DoModal fails
            // instead of passing unnoticed.
            if (auto* types = modal->findChild<QComboBox*>("fileTypeCombo")) {
                for (int i = 0; i < types->count(); ++i)
                    offered.append(types->itemText(i));
                EXPECT_EQ(types->currentIndex(), 0);
            }
            title = modal->windowTitle();
            ChooseFile(modal, c.fileType, PathOf(c.typed));
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(offered, QStringList({"Bitmap image (*.bmp)", "JPEG image (*.jpg)",
                                        "GIF image (*.gif)", "PNG image (*.png)"}));
        EXPECT_EQ(title, "Save As");
        const CString path = dlg.m_ofn.lpstrFile;
        EXPECT_EQ(path, PathOf(c.typed).toStdString().c_str());
        EXPECT_EQ(dlg.GetPathName(), path);
        EXPECT_EQ(dlg.m_ofn.nFilterIndex, c.filterIndex);
        // The names are shorter than 100 characters, so both calls take the rest of the path: the
        // offset must point just behind the last slash.
        EXPECT_EQ(path.Mid(dlg.m_ofn.nFileOffset, 100), path.Mid(path.ReverseFind('/') + 1, 100));
        if (c.extension) {
            EXPECT_EQ(path.Mid(dlg.m_ofn.nFileExtension, 100), c.extension);
        } else {
            // Zero cannot be mistaken for a position, since an extension has at least its period
            // before it.
            EXPECT_EQ(dlg.m_ofn.nFileExtension, 0);
        }
    }
}

TEST_F(FileDialog, CancelChoosesNothing)
{
    CFileDialog dlg(FALSE, nullptr, nullptr, kSaveFlags, kPictureFilter);
    const auto modalAnswer =
        WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // DoModal returns before SetFile on a cancel, so the buffer still holds the empty name from
    // the constructor.
    EXPECT_EQ(CString(dlg.m_ofn.lpstrFile), "");
}

TEST_F(FileDialog, TheOverwritePromptAsksAboutAnExistingFileAsEntered)
{
    CreateFile("set.gif");
    struct Case {
        DWORD flags;
        QMessageBox::StandardButton answer;  // NoButton: no question may come
        int result;
    };
    // The same existing file each time: replaced after Yes, kept after No, and taken without a
    // question when the prompt flag is missing.
    const Case cases[] = {
        {kSaveFlags, QMessageBox::Yes, IDOK},
        {kSaveFlags, QMessageBox::No, IDCANCEL},
        {OFN_EXPLORER | OFN_HIDEREADONLY, QMessageBox::NoButton, IDOK},
    };
    for (const Case& c : cases) {
        CFileDialog dlg(FALSE, nullptr, nullptr, c.flags, kPictureFilter);
        bool asked = false;
        const auto modalAnswer = WhenModal([&](QWidget* dialog) {
            if (c.answer != QMessageBox::NoButton) {
                // DoModal asks only after the file dialog has been accepted, so the answer is
                // prepared before the file is chosen. A local variable would end with this lambda,
                // too early for the question.
                testing_support::HeldByTheAnswerGiven() = WhenModal(
                    [&](QWidget* modal) {
                        auto* box = qobject_cast<QMessageBox*>(modal);
                        asked = box != nullptr;
                        // An unexpected window is closed so that DoModal can return, and asked
                        // stays false to fail the test. The comma with void() lets one statement
                        // close it and leave the lambda without a value.
                        if (!box) return modal->close(), void();
                        EXPECT_TRUE(box->text().contains("set.gif")) << box->text().toStdString();
                        // No keeps the dialog open for another name; this user then gives up.
                        if (c.answer == QMessageBox::No) {
                            // Prepared before the click on No, which sends DoModal round its loop
                            // to show the file dialog again; Escape there is what makes the result
                            // IDCANCEL.
                            testing_support::HeldByTheAnswerGiven() = WhenModal(
                                [](QWidget* open) { QTest::keyClick(open, Qt::Key_Escape); }, box);
                        }
                        QTest::mouseClick(box->button(c.answer), Qt::LeftButton);
                    },
                    dialog);
            }
            ChooseFile(dialog, 3, PathOf("set.gif"));
        });
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(asked, c.answer != QMessageBox::NoButton);
    }
}

TEST_F(FileDialog, TheReplaceQuestionNamesTheFileAsItIsSpelled)
{
    // The name looks like markup, which a box left to detect the format by itself would render as
    // a heading, hiding part of the name.
    CreateFile("<h1>x.gif");
    CFileDialog dlg(FALSE, nullptr, nullptr, kSaveFlags, kPictureFilter);
    // Starts as something other than the expected format, so the test fails if the question never
    // comes.
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    const auto modalAnswer = WhenModal([&](QWidget* dialog) {
        testing_support::HeldByTheAnswerGiven() = WhenModal(
            [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (!box) return modal->close(), void();
                // The format is checked as well as the text, because text() returns the same
                // string however the box displays it.
                format = box->textFormat();
                text = box->text();
                QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
            },
            dialog);
        ChooseFile(dialog, 3, PathOf("<h1>x.gif"));
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(text, "<h1>x.gif already exists.\nDo you want to replace it?");
}

TEST_F(FileDialog, ANameInCodePage1251ComesBackInItsBytes)
{
    CFileDialog dlg(FALSE, nullptr, nullptr, kSaveFlags, kPictureFilter);
    const auto modalAnswer =
        WhenModal([&](QWidget* modal) { ChooseFile(modal, 4, PathOf("фрактал.png")); });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The path comes back with one byte for each letter: the seven Cyrillic letters take 14 bytes
    // in UTF-8 but 7 here.
    EXPECT_EQ(dlg.GetPathName(), CString(code_page::FromUtf8(PathOf("фрактал.png").toStdString())));
}

TEST_F(FileDialog, ANameTheCodePageCannotSpellIsRefusedWithItsCharactersAndTheDialogComesBack)
{
    struct Case {
        const char* typed;
        const char* characters;  // those the message names
    };
    // Each offending character is named once, in order of first appearance, so the second 日 and
    // the second λ are left out. The Cyrillic word in the last case is not named, as the code page
    // has its letters.
    const Case cases[] = {
        {"Grüße.png", "ü ß"},
        {"日本日.png", "日 本"},
        {"Привет Ελλάδα.png", "Ε λ ά δ α"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CFileDialog dlg(FALSE, nullptr, nullptr, kSaveFlags, kPictureFilter);
        QString warning;
        const auto modalAnswer = WhenModal([&](QWidget* dialog) {
            // Reads from the inside out: the choice at the end of the outer lambda happens first,
            // then the warning appears, and its handler prepares the second choice before
            // dismissing it.
            testing_support::HeldByTheAnswerGiven() = WhenModal(
                [&](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    if (!box) return modal->close(), void();
                    warning = box->text();
                    testing_support::HeldByTheAnswerGiven() = WhenModal(
                        [&](QWidget* again) { ChooseFile(again, 0, PathOf("plain.png")); }, box);
                    QTest::keyClick(box, Qt::Key_Return);
                },
                dialog);
            ChooseFile(dialog, 4, PathOf(c.typed));
        });
        ASSERT_EQ(dlg.DoModal(), IDOK);
        // The warning gives the full path as chosen, unlike the replace question, which gives the
        // file name alone.
        EXPECT_EQ(warning, PathOf(c.typed) +
                               "\nThe name has characters that this program cannot store in a "
                               "file name: " +
                               QString::fromUtf8(c.characters) + "\nChoose another name.");
        EXPECT_EQ(dlg.GetPathName(), PathOf("plain.png").toStdString().c_str());
    }
}

// Qt's own dialog only where the platform has none of the desktop's: the tests' platform has
// none, and the tests' main keeps it so for any platform chosen.
TEST_F(FileDialog, TheDesktopsDialogIsLeftToThePlatform)
{
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, kPictureFilter);
    // Starts as true so that the test also fails when the window that comes up is not a
    // QFileDialog.
    bool refusedNative = true;
    const auto modalAnswer = WhenModal([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            refusedNative = dialog->testOption(QFileDialog::DontUseNativeDialog);
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_FALSE(refusedNative);
}

TEST_F(FileDialog, OpenTakesAFileThatIsThere)
{
    // With OFN_FILEMUSTEXIST the dialog is in its existing-file mode, so the file has to be there
    // before it is chosen.
    CreateFile("there.png");
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, kPictureFilter);
    QString title;
    const auto modalAnswer = WhenModal([&](QWidget* dialog) {
        title = dialog->windowTitle();
        ChooseFile(dialog, 4, PathOf("there.png"));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(title, "Open");
    EXPECT_EQ(dlg.GetPathName(), PathOf("there.png").toStdString().c_str());
    EXPECT_EQ(dlg.m_ofn.nFilterIndex, 4u);
}

// Right after a file dialog the desktop may not have made its owner active again, and a save's
// failure comes up at once: the box still belongs to the window in use and gives it the
// keyboard back.
TEST_F(FileDialog, ABoxRightAfterTheDialogIsOwnedByTheWindowInUse)
{
    QWidget frame;
    frame.resize(300, 200);
    frame.show();
    frame.activateWindow();
    // Activation arrives through the event loop; without this wait the frame might not yet be the
    // window in use when the dialog opens.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    CFileDialog dlg(FALSE, nullptr, nullptr, kSaveFlags, kPictureFilter);
    const auto modalAnswer =
        WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    ASSERT_EQ(dlg.DoModal(), IDCANCEL);
    // Kept only for the failure message, as it may be null while the desktop has not yet made the
    // frame active again.
    QWidget* activeBetween = QApplication::activeWindow();
    QWidget* owner = nullptr;
    const auto modalAnswer2 = WhenModal([&](QWidget* box) {
        owner = box->parentWidget();
        box->close();
    });
    // No owner is passed, so the box has to find the frame by itself.
    ShowMessageBox(nullptr, "Save image failed", nullptr, MB_OK);
    EXPECT_EQ(owner, &frame) << "active in between: " << activeBetween;
    // Waits rather than checks once, since the frame becomes active again only some time after the
    // box has closed.
    EXPECT_TRUE(
        testing_support::WaitFor([&frame] { return QApplication::activeWindow() == &frame; }));
}

// A program's dialogs open where its user last chose a file, also after a restart, and not where
// another program's user did; a folder named by the caller wins.
TEST_F(FileDialog, OpensInTheFolderLastUsedInThisProgram)
{
    CWinApp& app = *CurrentApp();
    // The application object outlives this test, so its key and name are put back at the end;
    // otherwise later tests would keep folders under them.
    const CString keptKey = app.m_strRegistryKey;
    const CString keptName = app.m_strAppName;
    // LastFolder keeps nothing for a program whose key is empty.
    app.m_strRegistryKey = "Folder Test";
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("pictures"));
    const QString pictures = PathOf("pictures");
    // Notes the folder the dialog opens in and cancels. Only an accepted choice is kept, so
    // looking does not change what the next dialog shows.
    const auto folderShown = [](CFileDialog& dlg) {
        QString shown;
        const auto modalAnswer = WhenModal([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<QFileDialog*>(modal))
                shown = dialog->directory().absolutePath();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        dlg.DoModal();
        return shown;
    };

    app.m_strAppName = "Writer";
    {
        CFileDialog dlg(FALSE, nullptr, nullptr, kSaveFlags, kPictureFilter);
        const auto modalAnswer =
            WhenModal([&](QWidget* modal) { ChooseFile(modal, 1, pictures + "/set.bmp"); });
        ASSERT_EQ(dlg.DoModal(), IDOK);
    }
    // Each DoModal opens the settings anew, so the folder has to come from what was stored, as it
    // would after a restart.
    CFileDialog open(TRUE, nullptr, nullptr, OFN_HIDEREADONLY);
    EXPECT_EQ(folderShown(open), pictures);
    CFileDialog named(TRUE, nullptr, nullptr, OFN_HIDEREADONLY);
    const CString elsewhere(m_folder.path().toStdString());
    // The structure takes only a pointer, so elsewhere has to live until the dialog has closed.
    named.m_ofn.lpstrInitialDir = elsewhere;
    EXPECT_EQ(folderShown(named), m_folder.path());

    // Only the name changes while the key stays, which shows that programs sharing a key still
    // keep separate folders.
    app.m_strAppName = "Key";
    CFileDialog other(TRUE, nullptr, nullptr, OFN_HIDEREADONLY);
    // Only a difference is required: with nothing kept, DoModal sets no folder and the choice is
    // QFileDialog's.
    EXPECT_NE(folderShown(other), pictures);

    app.m_strRegistryKey = keptKey;
    app.m_strAppName = keptName;
}

}  // namespace
