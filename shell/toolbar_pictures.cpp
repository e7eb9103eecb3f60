// The pictures of the frame programs' tool-bar buttons: 16 x 15 pixels each, in the 16 colours
// of the standard palette, light grey ('7') being the background.
#include <array>

#include "shell/frame_resources.h"

namespace {
// Each string of a picture has to be this long. The compiler accepts a string of any length, and
// one a character short would shift every picture to its right one pixel left, in that row only.
constexpr int kPictureWidth = 16;
// Also the size of the Picture array, so a picture with more strings than this does not compile.
// One with fewer does, its remaining pointers being null, and ToolBarBitmap must not append a null
// pointer to a string.
constexpr int kPictureHeight = 15;

using Picture = std::array<const char*, kPictureHeight>;

// In the order of ToolBarPicture.
constexpr Picture kPictures[] = {
    // New
    {
        "7777777777777777",
        "7770000000077777",
        "7770ffffff0f0777",
        "7770ffffff0ff077",
        "7770ffffff000007",
        "7770ffffffffff07",
        "7770ffffffffff07",
        "7770ffffffffff07",
        "7770ffffffffff07",
        "7770ffffffffff07",
        "7770ffffffffff07",
        "7770ffffffffff07",
        "7770ffffffffff07",
        "7770000000000007",
        "7777777777777777",
    },
    // Open
    {
        "7777777777777777",
        "7777777777000777",
        "7777777770777070",
        "7777777777777007",
        "7700000777770007",
        "70bfbfb000000007",
        "70fbfbfbfbfbf077",
        "70bfbfbfbfbfb077",
        "70fbfb0000000000",
        "70bfb03333333307",
        "70fb033333333077",
        "70b0333333333077",
        "7003333333330777",
        "7000000000000777",
        "7777777777777777",
    },
    // Save
    {
        "7777777777777777",
        "7000000000000007",
        "7033000000008307",
        "7033000000008307",
        "7033000000008307",
        "7033000000000307",
        "7033333333333307",
        "7033333333333307",
        "7033000000003307",
        "7033088888803307",
        "7033088880803307",
        "7033088880803307",
        "7033088880803307",
        "7700000000000007",
        "7777777777777777",
    },
    // Cut
    {
        "7777777777777777",
        "7777077777077777",
        "7777077777077777",
        "7777077777077777",
        "7777707770777777",
        "7777707770777777",
        "7777770707777777",
        "7777777077777777",
        "7777774747777777",
        "7774447774447777",
        "7747747774774777",
        "7747747774774777",
        "7747747774774777",
        "7774477777447777",
        "7777777777777777",
    },
    // Copy
    {
        "7777777777777777",
        "0000007777777777",
        "0ffff00777777777",
        "0ffff0f077777777",
        "0f00f00000077777",
        "0ffff0ffff007777",
        "0f00f0ffff0f0777",
        "0ffff0f00f000007",
        "0f00f0ffffffff07",
        "0ffff0f0000f0f07",
        "000000ffffffff07",
        "777770f000000f07",
        "777770ffffffff07",
        "7777700000000007",
        "7777777777777777",
    },
    // Paste
    {
        "7777777777777777",
        "7777700007777777",
        "7000003300000777",
        "7033330000333077",
        "7033000000003077",
        "7033333333333077",
        "7033330000000000",
        "70333304ffffff04",
        "70333304f0000f04",
        "70333304ffffff04",
        "70333304f0000f04",
        "70333304ffffff04",
        "70000004f000ff04",
        "77777704ffffff04",
        "7777770000000000",
    },
    // Print
    {
        "7777777777777777",
        "7777000000000777",
        "7777ffffffff0777",
        "7777f000000f0777",
        "7777ffffffff0777",
        "7770000000000077",
        "7708888888888807",
        "7088888888880a07",
        "7088888888888807",
        "7000000000000007",
        "7088888888888807",
        "7700ffffffff0077",
        "7777f000000f0777",
        "7777000000000777",
        "7777777777777777",
    },
    // About
    {
        "7777777777777777",
        "7777744444777777",
        "777744cccc447777",
        "77744cc77cc44777",
        "7774cc7777cc4777",
        "7774cc7777cc4777",
        "777777777cc47777",
        "77777777cc477777",
        "7777777cc4777777",
        "7777777cc4777777",
        "7777777cc4777777",
        "7777777777777777",
        "7777777cc4777777",
        "7777777cc4777777",
        "7777777777777777",
    },
};
}  // namespace

// Lays the pictures side by side in the order asked for, so that button i takes columns 16 * i to
// 16 * i + 15. New, Open and Save give a bitmap of 48 x 15 with Save in columns 32 to 47. A
// picture listed twice is drawn twice, and an empty list gives width 0 and 15 empty rows.
BitmapTemplate ToolBarBitmap(const std::vector<ToolBarPicture>& pictures)
{
    // Casting the count first keeps the product an int; as a size_t it could not be narrowed to
    // int inside the braces.
    BitmapTemplate bitmap{kPictureWidth * static_cast<int>(pictures.size()), kPictureHeight, {}};
    // The bitmap is kept as whole rows, so each row runs through all the pictures before the next
    // one begins.
    for (int y = 0; y < kPictureHeight; ++y) {
        std::string row;
        // The enumerator's value is the index into kPictures, so a new picture needs the same
        // place in both lists. For New, Open and Save, row 1 is "7770000000077777",
        // "7777777777000777" and "7000000000000007" joined, 48 characters.
        for (const ToolBarPicture picture : pictures)
            row += kPictures[static_cast<int>(picture)][static_cast<std::size_t>(y)];
        bitmap.rows.push_back(std::move(row));
    }
    return bitmap;
}
