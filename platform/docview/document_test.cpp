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
}  // namespace
