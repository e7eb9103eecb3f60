// A document's changes at stake: the question before they are lost, and a save that fails,
// which says which file and why and keeps the changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/testing/scratch_folder.h"
#include "platform/docview/testing/note_document.h"
#include "platform/testing/message_boxes.h"

namespace {
// Reads the whole file as bytes. A file that cannot be opened gives an empty string, the same as
// an empty file, so the test checks for a missing file separately.
std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Answers the message box that comes up next with answer and keeps its text.
testing_support::Answer WhenAsked(QString& text, QMessageBox::StandardButton answer)
{
    return testing_support::WhenMessageBox(answer, text);
}

// Runs SaveModified once for each row and checks its result, the wording of the question, the file
// afterwards and the modified flag.
TEST(SaveQuestion, EachAnswerKeepsOrSavesTheChangesOrStopsAndAFailedSaveStops)
{
    const scratch::ScratchFolder folder("save question");
    const std::string saved = folder / "note";
    // The folder "missing" is never made, so a save to this path cannot create its file.
    const std::string unwritable = folder / "missing/note";
    const struct {
        const char* name;
        const std::string& path;
        QMessageBox::StandardButton answer;
        BOOL goesOn;
        // Null also marks the row whose save fails, so a second message box is expected there.
        const char* fileAfter;  // null: there is no file
        bool modifiedAfter;
    } cases[] = {
        {"yes saves", saved, QMessageBox::Yes, TRUE, "changed", false},
        {"no goes on without saving", saved, QMessageBox::No, TRUE, "as it was", true},
        {"cancel stops", saved, QMessageBox::Cancel, FALSE, "as it was", true},
        {"yes with a save that fails stops", unwritable, QMessageBox::Yes, FALSE, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written afresh for each row: the first one leaves "changed" in the file, while the next
        // two expect "as it was".
        scratch::WriteContents(saved, "as it was");
        CNoteDoc note;
        note.SetPathName(c.path.c_str(), FALSE);
        note.m_text = "changed";
        note.SetModifiedFlag();
        QString question;
        const auto asked = WhenAsked(question, c.answer);
        QString failure;
        // Both answers are set up before SaveModified, which shows its boxes while it runs. Only
        // the failing row gets a second one, for the message after the question.
        const auto told =
            c.fileAfter ? testing_support::Answer() : WhenAsked(failure, QMessageBox::Ok);
        EXPECT_EQ(note.SaveModified(), c.goesOn);
        EXPECT_EQ(question.toStdString(), "Save changes to " + c.path + "?");
        if (c.fileAfter) {
            EXPECT_EQ(Contents(c.path), c.fileAfter);
        } else {
            EXPECT_FALSE(std::filesystem::exists(c.path));
            EXPECT_NE(failure.toStdString().find(c.path), std::string::npos)
                << failure.toStdString() << " names the file";
        }
        // Going on is not the same as saved: after No the call returns TRUE, yet the changes still
        // count as unsaved.
        EXPECT_EQ(note.IsModified(), c.modifiedAfter);
    }
}

TEST(SaveQuestion, NothingIsAskedWithoutChanges)
{
    CNoteDoc note;
    note.SetTitle("Untouched");
    EXPECT_TRUE(note.SaveModified()) << "no question came up to stop it";
}

TEST(SaveQuestion, AnUntitledDocumentIsAskedAboutByItsTitle)
{
    CNoteDoc note;
    note.SetModifiedFlag();
    // The flag set once above serves both rounds, because answering No does not clear it. The
    // empty title comes second and replaces "Note1".
    for (const char* title : {"Note1", ""}) {
        note.SetTitle(title);
        QString question;
        const auto asked = WhenAsked(question, QMessageBox::No);
        EXPECT_TRUE(note.SaveModified());
        EXPECT_EQ(question, *title ? "Save changes to Note1?" : "Save changes to Untitled?");
    }
}
}  // namespace
