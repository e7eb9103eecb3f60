#include "platform/core/replacing_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReplacingFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "replacing-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    bool Replace(const fs::path& path, const std::string& bytes)
    {
        ReplacingFile file(path.string());
        return file.Open() && file.Write(bytes.data(), bytes.size()) && file.Commit();
    }

    fs::path m_folder;
};

TEST_F(ReplacingFileTest, ALinkKeepsPointingAtTheFileWhichGetsTheNewBytes)
{
    std::ofstream(m_folder / "picture.png") << "old";
    fs::create_symlink("picture.png", m_folder / "link.png");
    ASSERT_TRUE(Replace(m_folder / "link.png", "new"));
    EXPECT_TRUE(fs::is_symlink(m_folder / "link.png"));
    EXPECT_EQ(Contents(m_folder / "picture.png"), "new");
}

TEST_F(ReplacingFileTest, TheLongestNameAFolderTakesStillGetsATemporaryFile)
{
    const fs::path longest = m_folder / (std::string(251, 'n') + ".png");
    ASSERT_TRUE(Replace(longest, "bytes"));
    EXPECT_EQ(Contents(longest), "bytes");
}

TEST_F(ReplacingFileTest, WithoutCommitNothingIsLeftBehind)
{
    {
        ReplacingFile file((m_folder / "never.png").string());
        ASSERT_TRUE(file.Open());
        ASSERT_TRUE(file.Write("abc", 3));
    }
    EXPECT_TRUE(fs::is_empty(m_folder));
}

}  // namespace
