#include "platform/core/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/code_page.h"

namespace {

TEST(Paths, PathFileExistsFindsFilesFoldersAndLinksUnderTheirUnicodeNames)
{
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "paths-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    std::ofstream(folder / "фрактал.gif") << "x";
    fs::create_symlink("nowhere", folder / "dangling");
    const std::string base = code_page::FromUtf8(pattern);

    EXPECT_TRUE(PathFileExists((base + "/фрактал.gif"_cp1251.c_str()).c_str()));
    EXPECT_TRUE(PathFileExists(base.c_str()));
    EXPECT_TRUE(PathFileExists((base + "/dangling").c_str()));
    EXPECT_FALSE(PathFileExists((base + "/фрактал.png"_cp1251.c_str()).c_str()));
    EXPECT_FALSE(PathFileExists(""));
    EXPECT_FALSE(PathFileExists(nullptr));
    fs::remove_all(folder);
}

}  // namespace
