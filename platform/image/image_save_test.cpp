// Saving a CImage, checked by reading the files back with Qt's readers.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <functional>

#include "platform/core/code_page.h"
#include "platform/core/testing/scratch_folder.h"
#include "platform/image/image.h"
#include "platform/image/testing/failing_allocations.h"
#include "platform/image/testing/picture_decoders.h"

namespace {

// All sixteen entries differ, so a picture has as many colours as FillBlocks comes up with
// different indices.
constexpr COLORREF kPalette[16] = {
    RGB(128, 0, 0),   RGB(255, 0, 0),   RGB(255, 128, 128), RGB(255, 128, 192),
    RGB(255, 0, 255), RGB(128, 0, 255), RGB(0, 0, 255),     RGB(0, 0, 128),
    RGB(0, 128, 128), RGB(0, 255, 0),   RGB(128, 255, 128), RGB(255, 255, 128),
    RGB(255, 255, 0), RGB(255, 128, 0), RGB(255, 128, 64),  RGB(128, 64, 0),
};

// 16 colours in blocks of 8 x 8 pixels. The odd width gives rows with padding.
void FillBlocks(CImage& image, int width = 37, int height = 23)
{
    // A failed ASSERT_TRUE leaves only this function; the test that called it goes on.
    ASSERT_TRUE(image.Create(width, height, 24));
    // The step of 5 per row of blocks keeps neighbours apart: at 37 x 23 the block columns 0 to 4
    // and block rows 0 to 2 give the indices 0 to 14, each in one block only. At 5 x 5 there is a
    // single block and so a single colour.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, kPalette[(x / 8 + y / 8 * 5) % 16]);
    }
}

// A smooth picture of 851 colours, more than a GIF palette holds.
void FillGradient(CImage& image)
{
    ASSERT_TRUE(image.Create(37, 23, 24));
    // The last pixel is RGB(252, 242, 147), so no channel wraps and each of the 37 x 23 = 851
    // pixels has a colour of its own.
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 37; ++x)
            image.SetPixel(x, y, RGB(x * 7, y * 11, 255 - x * 3));
    }
}

// The largest difference of one colour channel between the picture and the decoded file, and
// the mean over all channels; -1 when the sizes differ.
struct Deviation {
    int largest = 0;
    double mean = 0;
};
Deviation Compare(const CImage& image, const DecodedPicture& file)
{
    // A largest of -1 would pass any upper bound, so a caller that sets a tolerance must also ask
    // for at least 0. A comparison with exactly 0 needs nothing more.
    if (file.width != image.GetWidth() || file.height != image.GetHeight()) return {-1, -1};
    Deviation d;
    for (int y = 0; y < file.height; ++y) {
        for (int x = 0; x < file.width; ++x) {
            const COLORREF a = image.GetPixel(x, y);
            const COLORREF b = file.At(x, y);
            for (const int diff : {GetRValue(a) - GetRValue(b), GetGValue(a) - GetGValue(b),
                                   GetBValue(a) - GetBValue(b)}) {
                d.largest = std::max(d.largest, std::abs(diff));
                d.mean += std::abs(diff);
            }
        }
    }
    // Until here the mean holds the plain sum. In a picture of 2 x 1 pixels, one channel that is
    // off by 6 gives a largest of 6 and a mean of 6 / (3 * 2) = 1.
    d.mean /= 3.0 * file.width * file.height;
    return d;
}

// A picture of noise, whose file in every format is larger than what a save gathers before it
// writes, so that the writes fail while the encoder still runs.
void FillNoise(CImage& image)
{
    // The pixels take 1000 * 600 * 3 = 1,800,000 bytes, nearly seven times the 262,144 bytes that
    // PictureSink gathers.
    ASSERT_TRUE(image.Create(1000, 600, 24));
    std::uint32_t state = 1;
    for (int y = 0; y < 600; ++y) {
        BYTE* row = image.GetRow(y);
        for (int i = 0; i < 1000 * CImage::kBytesPerPixel; ++i) {
            // A linear congruential generator that wraps at 32 bits. The fixed start gives the
            // same noise in every run, and the top byte is taken because the low bits of such a
            // generator repeat after a short period.
            state = state * 1664525u + 1013904223u;
            row[i] = static_cast<BYTE>(state >> 24);
        }
    }
}

// A picture of `colours` colours (at most 16 x 16 x 16) in pairs of pixels, all of them when
// it has twice as many pixels.
void FillColours(CImage& image, int colours, int width = 37, int height = 23)
{
    ASSERT_TRUE(image.Create(width, height, 24));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The three base-16 digits of n become the channels, and 17 stretches a digit from
            // 0..15 to 0..255. With n = 257 the digits are 1, 0, 1 and the colour is RGB(17, 0,
            // 17), so different n below 4096 never share a colour.
            const int n = (y * width + x) / 2 % colours;
            image.SetPixel(x, y, RGB(n % 16 * 17, n / 16 % 16 * 17, n / 256 * 17));
        }
    }
}

// Each test gets a folder of its own, which is deleted with the fixture, so a listing shows only
// what that test left there.
class ImageSave : public ::testing::Test {
protected:
    std::string PathOf(const std::string& name) const
    {
        return m_folder.filePath(name.c_str()).toStdString();
    }
    // Hidden files count as well, so that a temporary file left behind under a dotted name would
    // be noticed. Folders are not listed, and the names come sorted.
    QStringList Files() const
    {
        return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir m_folder;
};

TEST_F(ImageSave, EachFormatReadsBackWithThePixelsItWasGiven)
{
    struct Case {
        const char* name;
        std::function<void(CImage&)> fill;
        DecodedPicture (*decode)(const std::string&);
        int largest;  // tolerance of one channel of one pixel
        double mean;  // tolerance of the mean over all channels
    };
    // A tolerance of 0 demands the exact pixels, which GIF can give for the blocks since their
    // colours fit its palette. The hard edges between blocks cost JPEG far more than the smooth
    // gradient does, hence 160 and 14 against 20 and 4.
    const Case cases[] = {
        {"blocks.bmp", [](CImage& i) { FillBlocks(i); }, DecodeBmp, 0, 0},
        {"blocks.png", [](CImage& i) { FillBlocks(i); }, DecodePng, 0, 0},
        {"blocks.gif", [](CImage& i) { FillBlocks(i); }, DecodeGif, 0, 0},
        {"one-colour.gif", [](CImage& i) { FillBlocks(i, 5, 5); }, DecodeGif, 0, 0},
        {"blocks.jpg", [](CImage& i) { FillBlocks(i); }, DecodeJpeg, 160, 14},
        {"gradient.bmp", FillGradient, DecodeBmp, 0, 0},
        {"gradient.png", FillGradient, DecodePng, 0, 0},
        {"gradient.jpg", FillGradient, DecodeJpeg, 20, 4},
        // More colours than a palette holds: the colours of a cube, dithered.
        {"gradient.gif", FillGradient, DecodeGif, 60, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImage image;
        c.fill(image);
        ASSERT_EQ(image.Save(PathOf(c.name).c_str()), S_OK);
        const DecodedPicture file = c.decode(PathOf(c.name));
        // A file that does not decode ends the test here, with the decoder's own message, before
        // its pixels are compared.
        ASSERT_EQ(file.error, "");
        const Deviation d = Compare(image, file);
        // Rules out the -1 of differing sizes, which the two upper bounds below would let through.
        EXPECT_GE(d.largest, 0) << "size " << file.width << "x" << file.height;
        EXPECT_LE(d.largest, c.largest);
        EXPECT_LE(d.mean, c.mean);
    }
}

TEST_F(ImageSave, APngOfAtMost256ColoursHasAPaletteAtTheFewestBitsThatHoldIt)
{
    struct Case {
        int colours;
        int colourType;  // 3 palette, 2 colour
        int bitDepth;
    };
    // The cases sit on both sides of each limit: 1, 2, 4 and 8 bits hold 2, 4, 16 and 256 colours.
    // So 4 colours take 2 bits, 5 take 4, 17 take 8, and 257 have to do without a palette.
    const Case cases[] = {
        {1, 3, 1},  {2, 3, 1},  {3, 3, 2},   {4, 3, 2},   {5, 3, 4},
        {16, 3, 4}, {17, 3, 8}, {256, 3, 8}, {257, 2, 8}, {851, 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.colours) + " colours");
        // The odd width leaves a part of the last byte of each packed row unused.
        CImage image;
        // FillColours needs two pixels for each colour. 37 x 23 makes 426 pairs, enough for 257
        // colours but not for 851; 61 x 29 makes 885 pairs.
        FillColours(image, c.colours, c.colours > 300 ? 61 : 37, c.colours > 300 ? 29 : 23);
        const std::string path = PathOf("colours.png");
        ASSERT_EQ(image.Save(path.c_str()), S_OK);
        const PngLayout layout = PngLayoutOf(path);
        EXPECT_EQ(layout.colourType, c.colourType);
        EXPECT_EQ(layout.bitDepth, c.bitDepth);
        // The palette lists just the colours in use: 5 colours at 4 bits make 5 entries, not 16. A
        // PNG without a palette is expected to report -1.
        EXPECT_EQ(layout.paletteEntries, c.colourType == 3 ? c.colours : -1);
        const DecodedPicture file = DecodePng(path);
        ASSERT_EQ(file.error, "");
        EXPECT_EQ(Compare(image, file).largest, 0);
    }
}

// Dithering may move single pixels a long way from their colour, so only the mean over an area is
// checked, not each pixel as in the other tests.
TEST_F(ImageSave, AGifOfMoreThan256ColoursKeepsTheShadeOfEachAreaOnAverage)
{
    // The left half one shade between the palette's colours, the right half 1024 others.
    CImage image;
    ASSERT_TRUE(image.Create(64, 64, 24));
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The right half is there to push the picture far beyond 256 colours, so that the flat
            // left half cannot simply get a palette entry of its own by way of an exact palette.
            image.SetPixel(x, y, x < 32 ? RGB(100, 150, 200) : RGB(x * 4, y * 4, 77));
        }
    }
    ASSERT_EQ(image.Save(PathOf("shade.gif").c_str()), S_OK);
    const DecodedPicture file = DecodeGif(PathOf("shade.gif"));
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.width, 64);
    double sum[3] = {};
    for (int y = 0; y < 64; ++y) {
        // Only the flat half is summed, 32 * 64 = 2048 pixels.
        for (int x = 0; x < 32; ++x) {
            sum[0] += GetRValue(file.At(x, y));
            sum[1] += GetGValue(file.At(x, y));
            sum[2] += GetBValue(file.At(x, y));
        }
    }
    EXPECT_NEAR(sum[0] / (32 * 64), 100, 2);
    EXPECT_NEAR(sum[1] / (32 * 64), 150, 2);
    EXPECT_NEAR(sum[2] / (32 * 64), 200, 2);
}

TEST_F(ImageSave, ABmpFileIsItsHeadersAndThePaddedRowsBottomUp)
{
    CImage image;
    FillBlocks(image);
    // Row 22 is the last one, so this marks the bottom left pixel. Three different values show the
    // order of the channels; the block's own colour, RGB(128, 255, 128), would read the same both
    // ways.
    image.SetPixel(0, 22, RGB(1, 2, 3));
    ASSERT_EQ(image.Save(PathOf("a.bmp").c_str()), S_OK);
    QFile file(PathOf("a.bmp").c_str());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 37 pixels of three bytes take 111 bytes, padded to 112.
    ASSERT_EQ(bytes.size(), 54 + 112 * 23);
    // The bottom row comes first, each pixel as blue, green, red.
    EXPECT_EQ(bytes.mid(54, 3), QByteArray("\x03\x02\x01", 3));
    // Byte 111 of the first stored row is its one byte of padding, which has to be zero.
    EXPECT_EQ(bytes.at(54 + 111), 0);
}

TEST_F(ImageSave, ASaveThatCannotGetMemoryFailsSaysSoAndLeavesTheFileThatWasThere)
{
    struct Case {
        const char* name;
        int colours;  // of a picture two rows high
        int width;
        std::size_t failFrom;  // the smallest request that fails
    };
    // The sizes aim at the encoders' row buffers where they have rows that large, and at the
    // buffer of the file's bytes where not.
    const Case cases[] = {
        {"kept.bmp", 851, 2'000'000, 1 << 20},        {"kept.png", 16, 2'000'000, 1 << 20},
        {"kept-colour.png", 851, 2'000'000, 1 << 20}, {"kept.gif", 16, 60'000, 128 << 10},
        {"kept.jpg", 851, 60'000, 128 << 10},
    };
    // The GIF and the JPEG are only 60,000 pixels wide because neither format allows 2,000,000.
    // PictureSink's buffer of 262,144 bytes is over their limit of 131,072, but under the
    // 1,048,576 of the other cases.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImage image;
        // The picture is made before memory runs short, so that only the save meets the refusal.
        FillColours(image, c.colours, c.width, 2);
        {
            QFile old(PathOf(c.name).c_str());
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        HRESULT hr;
        {
            // The scope ends right after the save, since the checks that follow need memory
            // themselves.
            const FailingAllocations noMemory(c.failFrom);
            hr = image.Save(PathOf(c.name).c_str());
            // Shows that the save really asked for a block of this size; if not, the case would no
            // longer test what it is for.
            EXPECT_GT(noMemory.Refused(), 0u);
        }
        EXPECT_EQ(hr, E_OUTOFMEMORY);
        QFile kept(PathOf(c.name).c_str());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "old");
        // The old file must be the only one, with no half-made file beside it.
        EXPECT_EQ(Files(), QStringList{c.name});
        QFile::remove(PathOf(c.name).c_str());

        // With the memory back the same save succeeds.
        ASSERT_EQ(image.Save(PathOf(c.name).c_str()), S_OK);
        // The next case expects its own file alone in the folder.
        QFile::remove(PathOf(c.name).c_str());
    }
}

TEST_F(ImageSave, TheExtensionOfTheFileNameChoosesTheFormatWhateverItsCase)
{
    struct Case {
        const char* name;
        // Left empty, the extension decides. A given type wins over the extension, so "m.png"
        // becomes a JPEG file.
        std::optional<ImageFileType> type;
        const char* format;  // "" when nothing may be written
    };
    // Only the last extension of the last part of the path counts: "i.txt.png" is a PNG, while
    // "j.png.txt" and a name inside "dot.png.folder" have no known format.
    const Case cases[] = {
        {"a.bmp", {}, "bmp"},
        {"b.BMP", {}, "bmp"},
        {"c.dib", {}, "bmp"},
        {"d.jpg", {}, "jpeg"},
        {"e.JPEG", {}, "jpeg"},
        {"f.Gif", {}, "gif"},
        {"g.png", {}, "png"},
        {"h.PNG", {}, "png"},
        {"i.txt.png", {}, "png"},
        {"j.png.txt", {}, ""},
        {"k.txt", {}, ""},
        {"no extension", {}, ""},
        {"dot.png.folder/name", {}, ""},
        {"ends with a period.", {}, ""},
        {"l.txt", ImageFileType::Gif, "gif"},
        {"m.png", ImageFileType::Jpeg, "jpeg"},
    };
    // Without this folder the save would fail for the missing path and say nothing about the dot
    // in the folder's name.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("dot.png.folder"));
    CImage image;
    FillBlocks(image);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first character of an empty format is the terminating zero, so these cases expect
        // E_FAIL.
        EXPECT_EQ(image.Save(PathOf(c.name).c_str(), c.type), *c.format ? S_OK : E_FAIL);
        EXPECT_EQ(PictureFormatOf(PathOf(c.name)), c.format);
        // A refused name must not leave even an empty file.
        EXPECT_EQ(QFile::exists(PathOf(c.name).c_str()), *c.format != 0);
    }
}

TEST_F(ImageSave, ANameInCodePage1251IsTheFileNameInUnicode)
{
    CImage image;
    FillBlocks(image);
    const std::string folder = m_folder.path().toStdString();
    // Save takes its path in code page 1251, so the folder is converted too. The seven Cyrillic
    // letters are 7 bytes here but 14 in the UTF-8 name that the next check opens.
    const std::string name = code_page::FromUtf8(folder) + "/фрактал.png"_cp1251.c_str();
    EXPECT_EQ(image.Save(name.c_str()), S_OK);
    EXPECT_EQ(PictureFormatOf(folder + "/фрактал.png"), "png");
}

TEST_F(ImageSave, ANewFileGetsThePermissionsOfAnyNewFileAndAReplacedOneKeepsItsOwn)
{
    CImage image;
    FillBlocks(image);
    // The mask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    ASSERT_EQ(image.Save(PathOf("new.png").c_str()), S_OK);
    struct stat info {};
    ASSERT_EQ(stat(PathOf("new.png").c_str(), &info), 0);
    // With a mask of 022 this is 0644. The 0777 drops the bits of st_mode that tell the file's
    // type.
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);

    // With a mask of 022 a new file would get 0644, so 0604 after the second save can only have
    // been carried over from the old file.
    ASSERT_EQ(chmod(PathOf("new.png").c_str(), 0604), 0);
    ASSERT_EQ(image.Save(PathOf("new.png").c_str()), S_OK);
    ASSERT_EQ(stat(PathOf("new.png").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0604u);
}

// The same save as a document's: a private picture with a second name is written in place.
TEST_F(ImageSave, APictureWithTwoNamesGetsTheNewPixelsUnderBothAndStaysPrivate)
{
    CImage image;
    FillBlocks(image);
    // The unnamed QFile creates the file empty and closes it at the end of the statement.
    ASSERT_TRUE(QFile(PathOf("set.png").c_str()).open(QIODevice::WriteOnly));
    ASSERT_EQ(chmod(PathOf("set.png").c_str(), 0600), 0);
    // Both names now lead to one file. A save that put a new file under "set.png" would leave the
    // old content under "same set.png".
    ASSERT_EQ(link(PathOf("set.png").c_str(), PathOf("same set.png").c_str()), 0);
    ASSERT_EQ(image.Save(PathOf("set.png").c_str()), S_OK);
    for (const char* name : {"set.png", "same set.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Compare(image, DecodePng(PathOf(name))).largest, 0);
        struct stat info {};
        ASSERT_EQ(stat(PathOf(name).c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        // Still two names for the same file, so the link was not broken by the save.
        EXPECT_EQ(info.st_nlink, 2u);
    }
    EXPECT_EQ(Files(), (QStringList{"same set.png", "set.png"}));
}

TEST_F(ImageSave, AFailedSaveLeavesTheFolderAsItWas)
{
    struct Case {
        const char* name;
        std::function<HRESULT(const std::string& path)> save;
    };
    const Case cases[] = {
        {"empty image", [](const std::string& p) { return CImage().Save(p.c_str()); }},
        {"a GIF wider than the format allows",
         [](const std::string& p) {
             CImage wide;
             // GIF keeps its width in 16 bits, so 65,535 is the most. EXPECT_TRUE is used because
             // ASSERT_TRUE returns no value, which a function returning HRESULT does not allow.
             EXPECT_TRUE(wide.Create(70000, 1, 24));
             return wide.Save(p.c_str(), ImageFileType::Gif);
         }},
        {"a JPEG wider than the format allows",
         [](const std::string& p) {
             CImage wide;
             // One pixel more than the 65,500 that libjpeg accepts; EncodeJpeg turns its error
             // into E_FAIL.
             EXPECT_TRUE(wide.Create(65501, 1, 24));
             return wide.Save(p.c_str(), ImageFileType::Jpeg);
         }},
    };
    ASSERT_TRUE(QFile(PathOf("kept.png").c_str()).open(QIODevice::WriteOnly));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Each case writes the old content afresh, so damage done by one case does not show up
            // in the next.
            QFile old(PathOf("kept.png").c_str());
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("the picture that was there");
        }
        EXPECT_EQ(c.save(PathOf("kept.png")), E_FAIL);
        QFile kept(PathOf("kept.png").c_str());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "the picture that was there");
        EXPECT_EQ(Files(), QStringList{"kept.png"});
    }
}

TEST_F(ImageSave, AWriteThatFailsHalfWayLeavesTheExistingFileAndNoOther)
{
    CImage image;
    FillNoise(image);
    for (const char* name : {"kept.bmp", "kept.jpg", "kept.gif", "kept.png"}) {
        SCOPED_TRACE(name);
        {
            QFile old(PathOf(name).c_str());
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        HRESULT hr;
        {
            // The limit lasts only for the save, and the old file was written before it.
            const scratch::FileSizeLimit diskFull(64);
            hr = image.Save(PathOf(name).c_str());
        }
        // EncodeJpeg itself returns just E_FAIL when a write fails, so the code that calls it has
        // to pass on the reason the file gave.
        EXPECT_EQ(hr, HRESULT_FROM_WIN32(ERROR_DISK_FULL));
        QFile kept(PathOf(name).c_str());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "old");
        QFile::remove(PathOf(name).c_str());
        // With the old file removed nothing may remain, so a partly written file would show here.
        EXPECT_EQ(Files(), QStringList{});
    }
}

TEST_F(ImageSave, AFolderThatDoesNotExistFails)
{
    CImage image;
    FillBlocks(image);
    EXPECT_EQ(image.Save(PathOf("missing/set.png").c_str()),
              HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND));
    // Folders are listed too, unlike in Files(), because the save must not create "missing" on the
    // way.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{});
}

TEST(ImageSaveFailures, AFileThatCannotBeWrittenSaysWhyInItsStatusAndTheFolderStaysAsItWas)
{
    using scratch::ScratchFolder;
    struct Case {
        const char* what;
        std::string name;
        HRESULT status;
        // Runs in the fresh folder before its state is recorded, so what it creates counts as
        // having been there.
        std::function<void(const ScratchFolder&)> prepare = [](const ScratchFolder&) {};
        bool asOtherUser = false;  // a user whom the folder's permissions bind
        rlim_t sizeLimit = RLIM_INFINITY;
    };
    const Case cases[] = {
        {"a folder that is not there", "missing/set.png", HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND)},
        {"a file where a folder should be", "plain/set.png",
         HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND),
         [](const ScratchFolder& f) { scratch::WriteContents(f / "plain", "plain"); }},
        {"a folder the user may not write", "locked/set.png",
         HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED),
         [](const ScratchFolder& f) {
             // The other user may pass through the folders but write in neither.
             ASSERT_EQ(chmod(f.Path().c_str(), 0755), 0);
             // No one has the right to write here, but root is not bound by that, which is why
             // this case saves as another user.
             ASSERT_EQ(mkdir((f / "locked").c_str(), 0555), 0);
         },
         true},
        {"a folder under the name", "set.png", HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED),
         [](const ScratchFolder& f) { ASSERT_EQ(mkdir((f / "set.png").c_str(), 0755), 0); }},
        {"a full disk", "set.png", HRESULT_FROM_WIN32(ERROR_DISK_FULL),
         [](const ScratchFolder& f) { scratch::WriteContents(f / "set.png", "old"); }, false, 64},
        {"a name longer than the system takes", std::string(300, 'n') + ".png",
         HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE)},
        {"a loop of links", "loop a.png", HRESULT_FROM_WIN32(ERROR_CANT_RESOLVE_FILENAME),
         [](const ScratchFolder& f) {
             // Each link leads to the other, so following the name never arrives at a file.
             ASSERT_EQ(symlink("loop b.png", (f / "loop a.png").c_str()), 0);
             ASSERT_EQ(symlink("loop a.png", (f / "loop b.png").c_str()), 0);
         }},
    };
    // What a file that was there holds; a folder or a link's loop holds nothing to compare.
    const auto contents = [](const std::string& path) {
        // With an error code to fill, is_regular_file returns false for the loop or the overlong
        // name instead of throwing.
        std::error_code notThere;
        return std::filesystem::is_regular_file(path, notThere) ? scratch::Contents(path) : "";
    };
    CImage image;
    FillBlocks(image);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScratchFolder folder("image_save_failures");
        c.prepare(folder);
        // Names and content are recorded after prepare and compared after the save, so any
        // difference is the save's doing.
        const std::vector<std::string> before = folder.Names();
        const std::string held = contents(folder / c.name);
        const auto save = [&] {
            const scratch::FileSizeLimit limit(c.sizeLimit);
            return image.Save((folder / c.name).c_str());
        };
        if (c.asOtherUser) {
            // The change of user is made in a child process, so the test itself keeps its rights
            // for the checks and the later cases.
            const int status = scratch::InChild([&] {
                // An exit code of 10 means that the change of user failed, and 1 that the save
                // returned another status. A gtest failure recorded in the child would not reach
                // the parent.
                if (!scratch::AsUnprivilegedUser()) return 10;
                const HRESULT hr = save();
                if (hr == c.status) return 0;
                std::fprintf(stderr, "the save returned %x\n", static_cast<unsigned>(hr));
                return 1;
            });
            EXPECT_TRUE(scratch::ExitedWith(status, 0)) << "exit code " << WEXITSTATUS(status);
        } else {
            EXPECT_EQ(save(), c.status);
        }
        EXPECT_EQ(folder.Names(), before);
        EXPECT_EQ(contents(folder / c.name), held);
    }
}

}  // namespace
