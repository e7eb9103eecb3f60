// A document that cannot be opened says which file and why, and stays as it was.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <new>

#include "platform/core/archive.h"
#include "platform/core/testing/scratch_folder.h"
#include "platform/docview/document.h"
#include "platform/testing/message_boxes.h"

namespace {
// A document whose loading runs out of memory, in one of the two ways it can: the archive's
// exception, or the allocation's own.
class StarvedDocument : public CDocument {
public:
    explicit StarvedDocument(bool archiveException) : m_archiveException(archiveException) {}
    void Serialize(CArchive&) override
    {
        if (m_archiveException) throw CMemoryException();
        throw std::bad_alloc();
    }

private:
    bool m_archiveException;
};

TEST(Document, RunningOutOfMemoryWhileOpeningNamesTheFile)
{
    const scratch::ScratchFolder folder("document");
    const std::string path = folder / "large notes";
    scratch::WriteContents(path, "a document too large for the memory left");
    for (const bool archiveException : {true, false}) {
        SCOPED_TRACE(archiveException ? "the archive's exception" : "the allocation's");
        StarvedDocument document(archiveException);
        document.SetModifiedFlag(TRUE);
        QString message;
        const auto modalAnswer = testing_support::WhenMessageBox(QMessageBox::Ok, message);
        EXPECT_FALSE(document.OnOpenDocument(path.c_str()));
        EXPECT_EQ(message.toStdString(),
                  "Cannot open the file " + path + ": there is not enough memory to read it.");
        EXPECT_TRUE(document.IsModified()) << "the document is as it was";
    }
}

// A document that empties itself before it is read, as its class may: a file that does not read
// whole leaves its text and its modified flag as they were, so that the next Save does not write
// an empty document over the file it came from; a whole file replaces the text.
class ClearingDocument : public CDocument {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << m_text;
        else
            ar >> m_text;
    }
    void DeleteContents() override { m_text.Empty(); }

    CString m_text;
};
const CRuntimeClass ClearingDocument::classRecord{"ClearingDocument", &CDocument::classRecord,
                                                  CreateObjectOf<ClearingDocument>};

TEST(Document, AFileThatDoesNotReadWholeLeavesTheDocumentAsItWas)
{
    const scratch::ScratchFolder folder("document");
    const std::string path = folder / "notes";
    ClearingDocument saved;
    saved.m_text = "the text of the file";
    ASSERT_TRUE(saved.OnSaveDocument(path.c_str()));
    const std::string whole = scratch::Contents(path);
    for (const std::string& damaged : {whole.substr(0, whole.size() - 3), std::string()}) {
        SCOPED_TRACE(damaged.size());
        scratch::WriteContents(path, damaged);
        ClearingDocument document;
        document.m_text = "typed and not saved";
        document.SetModifiedFlag(TRUE);
        QString message;
        const auto modalAnswer = testing_support::WhenMessageBox(QMessageBox::Ok, message);
        EXPECT_FALSE(document.OnOpenDocument(path.c_str()));
        EXPECT_NE(message.toStdString().find(path), std::string::npos) << message.toStdString();
        EXPECT_EQ(document.m_text.bytes(), "typed and not saved");
        EXPECT_TRUE(document.IsModified());
    }
    scratch::WriteContents(path, whole);
    ClearingDocument document;
    document.m_text = "typed and not saved";
    document.SetModifiedFlag(TRUE);
    EXPECT_TRUE(document.OnOpenDocument(path.c_str()));
    EXPECT_EQ(document.m_text.bytes(), "the text of the file");
    EXPECT_FALSE(document.IsModified());
}
}  // namespace
