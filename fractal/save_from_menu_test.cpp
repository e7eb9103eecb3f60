// The whole road of a save: a double-click computes the picture, File > Save reaches the view
// through the frame, the user names the file, and the file holds the picture on the screen.
#include <QFile>
#include <QTemporaryDir>

#include "fractal/testing/frame_fixture.h"
#include "platform/image/testing/picture_decoders.h"
#include "platform/testing/file_dialogs.h"
#include "platform/testing/modal.h"

TEST_F(FractalFrame, SaveFromTheFileMenuWritesThePictureOnTheScreen)
{
    QTemporaryDir folder;
    testing_support::QtSettingsKeptAside settings;
    QTest::mouseDClick(ViewClient(), Qt::LeftButton, {}, QPoint(20, 20));
    testing_support::LetIdle();
    ASSERT_FALSE(view->m_image.IsNull());

    const auto modalAnswer = testing_support::WhenModal(
        [&](QWidget* dialog) { testing_support::ChooseFile(dialog, 4, folder.filePath("set")); });
    QMenu* file = Menu("&File");
    ASSERT_NE(file, nullptr);
    file->popup(window->mapToGlobal(QPoint(10, 10)));
    file->actions().front()->trigger();
    file->hide();
    testing_support::LetIdle();

    const DecodedPicture saved = DecodePng(folder.filePath("set.png").toStdString());
    ASSERT_EQ(saved.width, view->m_image.GetWidth());
    ASSERT_EQ(saved.height, view->m_image.GetHeight());
    for (int y = 0; y < saved.height; y += 7) {
        for (int x = 0; x < saved.width; x += 7) {
            ASSERT_EQ(saved.At(x, y), view->m_image.GetPixel(x, y)) << x << "," << y;
        }
    }
}
