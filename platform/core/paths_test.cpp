/*
 * Checks PathFileExists against real entries in a scratch folder: a file with a Cyrillic name, the
 * folder itself, a dangling link, a missing name, and empty and null paths.
 */
#include "platform/core/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/code_page.h"
#include "platform/core/testing/scratch_folder.h"

namespace {

TEST(Paths, PathFileExistsFindsFilesFoldersAndLinksUnderTheirUnicodeNames)
{
    const scratch::ScratchFolder made("paths");
    const std::filesystem::path& folder = made.Path();
    std::ofstream(folder / "фрактал.gif") << "x";
    // The link's target does not exist, so this entry is found only if links are not followed.
    std::filesystem::create_symlink("nowhere", folder / "dangling");
    // Files are created under Unicode names but looked up in code page 1251.
    const std::string base = code_page::FromUtf8(folder.string());

    EXPECT_TRUE(PathFileExists((base + "/фрактал.gif"_cp1251.c_str()).c_str()));
    EXPECT_TRUE(PathFileExists(base.c_str()));
    EXPECT_TRUE(PathFileExists((base + "/dangling").c_str()));
    EXPECT_FALSE(PathFileExists((base + "/фрактал.png"_cp1251.c_str()).c_str()));
    EXPECT_FALSE(PathFileExists(""));
    EXPECT_FALSE(PathFileExists(nullptr));
}

}  // namespace
