#pragma once
// What the tests of the document/view programs whose documents store nothing check in the same
// way: Save and Save As write empty files, Open of any file changes the title and nothing else,
// New keeps the text, and Exit ends the program without a question. Included by the programs'
// *_test.cpp files only.
#include "shell/testing/document_program_fixture.h"

class EmptyFileProgram : public DocumentProgram {
protected:
    explicit EmptyFileProgram(QString name) : m_name(std::move(name)) {}

    // The text that the program's document holds, in code page 1251.
    virtual QByteArray Text() const = 0;

    // With some text in the document: the File commands leave it as it is.
    void CheckTheFileCommandsKeepTheText()
    {
        const QByteArray text = Text();
        ASSERT_FALSE(text.isEmpty()) << "the test puts some text in first";

        const auto fileAnswer = WhenFileDialogChoose("saved");
        Choose("&Save\tCtrl+S");
        EXPECT_EQ(Bytes("saved"), QByteArray());
        EXPECT_EQ(Caption(), "saved - " + m_name);
        const auto fileAnswer2 = WhenFileDialogChoose("saved as");
        Choose("Save &As...");
        EXPECT_EQ(Bytes("saved as"), QByteArray());
        EXPECT_EQ(Caption(), "saved as - " + m_name);

        // Files of another program, empty, or of no kind at all open alike: nothing is read.
        QByteArray everyByte;
        for (int byte = 255; byte >= 0; --byte)
            everyByte += char(byte);
        const std::pair<const char*, QByteArray> files[] = {
            {"stored string", StoredString("other text")},
            {"empty", QByteArray()},
            {"every byte", everyByte},
        };
        for (const auto& [name, bytes] : files) {
            WriteFile(name, bytes);
            const auto fileAnswer3 = WhenFileDialogChoose(name);
            Choose("&Open...\tCtrl+O");
            EXPECT_EQ(Text(), text) << name;
            EXPECT_EQ(Caption(), name + (" - " + m_name)) << name;
            EXPECT_EQ(Document()->GetPathName(), qt_bridge::FromQt(PathOf(name))) << name;
            EXPECT_EQ(Bytes(name), bytes) << name << " is only read";
        }

        Choose("&New\tCtrl+N");
        EXPECT_EQ(Text(), text);
        EXPECT_EQ(Caption(), "Untitled - " + m_name);
        EXPECT_FALSE(Document()->IsModified());

        Choose("E&xit");
        EXPECT_EQ(app.m_pMainWnd, nullptr) << "the frame is gone without a question";
    }

    // Started with the name of a file, the program opens it and reads nothing from it.
    void CheckTheCommandLineFileGivesOnlyTheTitle()
    {
        WriteFile("given", StoredString("not read"));
        ASSERT_TRUE(Start({PathOf("given")}));
        EXPECT_EQ(Text(), QByteArray());
        EXPECT_EQ(Caption(), "given - " + m_name);
    }

    QString m_name;
};
