// The wait cursor while a picture is computed or saved: it shows from the creation or the
// save until the event loop runs again, which it does only when the work is done.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <functional>

#include "platform/image/image.h"

namespace {

bool WaitCursorShows()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

TEST(CImageWaitCursor, ShowsFromCreatingOrSavingAPictureUntilTheEventLoopRuns)
{
    QTemporaryDir folder;
    CImage picture;
    ASSERT_TRUE(picture.Create(3, 2, 24));
    QCoreApplication::processEvents();
    const std::string path = folder.filePath("a.png").toStdString();
    struct Case {
        const char* name;
        std::function<void(CImage&)> work;
    };
    const Case cases[] = {
        {"create", [](CImage& image) { EXPECT_TRUE(image.Create(4, 4, 24)); }},
        {"save", [&](CImage& image) { EXPECT_EQ(image.Save(path.c_str()), S_OK); }},
        {"a save that fails on the way",
         [&](CImage& image) {
             const std::string missing = folder.filePath("missing/a.png").toStdString();
             EXPECT_EQ(image.Save(missing.c_str()), E_FAIL);
         }},
        {"two creations and a save",
         [&](CImage& image) {
             EXPECT_TRUE(image.Create(4, 4, 24));
             EXPECT_TRUE(image.Create(3, 2, 24));
             EXPECT_EQ(image.Save(path.c_str()), S_OK);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(WaitCursorShows());
        c.work(picture);
        EXPECT_TRUE(WaitCursorShows());
        QCoreApplication::processEvents();
        // However often the work asked for it, one turn of the loop takes it away.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }
}

TEST(CImageWaitCursor, NothingThatCannotTakeLongShowsIt)
{
    CImage picture;
    EXPECT_FALSE(picture.Create(0, 4, 24));
    EXPECT_EQ(picture.Save("empty.png"), E_FAIL);
    ASSERT_TRUE(picture.Create(3, 2, 24));
    QCoreApplication::processEvents();
    EXPECT_EQ(picture.Save("no format.txt"), E_FAIL);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
