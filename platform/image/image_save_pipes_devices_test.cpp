// Saving a picture onto what is not a regular file: a pipe, a device or a link to either fails
// and leaves it exactly as it was, with nothing beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/core/testing/scratch_folder.h"
#include "platform/image/image.h"

namespace {

namespace fs = std::filesystem;

TEST(ImageSaveOntoSpecialFiles, FailsAndLeavesThePipeTheDeviceAndTheLinksAsTheyWere)
{
    scratch::ScratchFolder folder("image_save_pipes_devices");
    ASSERT_EQ(mkfifo((folder / "pipe.png").c_str(), 0600), 0);
    fs::create_symlink("pipe.png", folder.Path() / "link to pipe.bmp");
    std::vector<std::string> names = {"pipe.png", "link to pipe.bmp"};
    if (scratch::MakeNullDevice(folder / "device.jpg")) {
        fs::create_symlink(folder.Path() / "device.jpg", folder.Path() / "link to device.gif");
        names.insert(names.end(), {"device.jpg", "link to device.gif"});
    } else {
        std::cout << "[ NOTE     ] no devices may be made here; pipes only\n";
    }

    CImage image;
    ASSERT_TRUE(image.Create(8, 4, 24));
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string path = folder / name;
        const scratch::Identity before = scratch::IdentityOf(path);
        EXPECT_EQ(image.Save(path.c_str()), E_FAIL);
        EXPECT_EQ(scratch::IdentityOf(path), before);
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(folder.Names(), names);
}

}  // namespace
