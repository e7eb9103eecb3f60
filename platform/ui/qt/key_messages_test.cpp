// Each key's WM_KEYDOWN and WM_KEYUP on a real window, with their virtual keys and flags, for
// key events as the X server and the Wayland compositor give them: the key's place as its
// native scan code (Linux input code plus 8), its keysym and the modifier state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/testing/focused_window_test.h"
#include "platform/ui/virtual_keys.h"
#include "platform/ui/window_classes.h"

namespace {
// One message as the window got it. The defaulted comparison takes in all three fields, so an
// entry that must match whatever its lParam was has to be stored with a fixed one.
struct Message {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;  // compared for the key messages only
    bool operator==(const Message&) const = default;
};

// gtest calls this to show a mismatch. Whatever is neither WM_KEYDOWN nor WM_KEYUP prints as
// WM_CHAR, which holds only while KeyWnd keeps just these three messages.
void PrintTo(const Message& m, std::ostream* os)
{
    *os << (m.message == WM_KEYDOWN ? "WM_KEYDOWN"
            : m.message == WM_KEYUP ? "WM_KEYUP"
                                    : "WM_CHAR")
        << std::hex << " 0x" << m.wParam << " 0x" << m.lParam;
}

// Keeps the key and character messages in one list, so a test checks their order as well as their
// content.
class KeyWnd : public CWnd {
public:
    std::vector<Message> seen;

    // Recording comes before the base class handles the message, and each message is still passed
    // on, so the window behaves as it would without the recording.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_KEYDOWN || message == WM_KEYUP) seen.push_back({message, wParam, lParam});
        // The lParam is dropped to 0 so that the expected WM_CHAR entries can be written without
        // flags.
        if (message == WM_CHAR) seen.push_back({message, wParam, 0});
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class KeyMessages : public FocusedWindowTest<KeyWnd> {
protected:
    // A key event as the desktop gives it: the key at Linux input code `code`.
    void Send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, quint32 code,
              quint32 keysym, const QString& text, bool autoRepeat = false)
    {
        // InputCode takes the 8 off again, so input code 30 travels as native scan code 38. The
        // native modifiers are 0. sendEvent delivers before it returns, so the event can live on
        // the stack and the messages can be checked at once.
        QKeyEvent event(type, key, modifiers, code + 8, keysym, 0, text, autoRepeat);
        QApplication::sendEvent(Client(), &event);
    }
};

// The lParam of a first WM_KEYDOWN: a repeat count of 1 in the low word and the scan code from bit
// 16. Down(30) is 0x1E0001.
constexpr LPARAM Down(unsigned scan)
{
    return 1 | LPARAM{scan} << 16;
}
// Adds the previous-state bit 30 and the transition bit 31, so Up(30) is 0xC01E0001.
constexpr LPARAM Up(unsigned scan)
{
    return Down(scan) | LPARAM{3} << 30;
}
constexpr LPARAM kExtended = LPARAM{1} << 24;

TEST_F(KeyMessages, EveryKeyGetsItsCodeAndItsOwnKeyUpUnderALatinAndARussianLayout)
{
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    struct Case {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        // The Linux input code, without the offset that Send adds.
        quint32 code;
        quint32 keysym;
        QString text;
        UINT vk;
        // The wParam of each expected WM_CHAR, in code page 1251 for Cyrillic; empty for a key
        // that types nothing.
        std::vector<unsigned> characters;
        unsigned extendedScan = 0;  // the scan code of an extended key, which is not its place
    };
    // The two rows with code 71 share a place and differ only in their Qt key: 7 with the keypad
    // modifier becomes a numpad code, while Home matches neither KeypadKey nor the typing block
    // and is told by its Qt key. Ctrl+Shift+2 builds its text from QChar(0), because a "\0"
    // literal would make an empty string.
    const std::vector<Case> cases{
        {"a", Qt::Key_A, none, 30, 0x61, "a", 'A', {'a'}},
        {"Russian ф on A", 0x424, none, 30, 0x6C6, "ф", 'A', {0xF4}},
        {"Russian Ф on A", 0x424, Qt::ShiftModifier, 30, 0x6E6, "Ф", 'A', {0xD4}},
        {"Russian й on Q", 0x419, none, 16, 0x6CA, "й", 'Q', {0xE9}},
        {"Russian д on L", 0x414, none, 38, 0x6C4, "д", 'L', {0xE4}},
        {"Russian я on Z", 0x42F, none, 44, 0x6D1, "я", 'Z', {0xFF}},
        {"Russian ь on M", 0x42C, none, 50, 0x6D8, "ь", 'M', {0xFC}},
        {"Russian 1 on 1", Qt::Key_1, none, 2, 0x31, "1", '1', {'1'}},
        {"Russian ж on ;", 0x416, none, 39, 0x6D6, "ж", VK_OEM_1, {0xE6}},
        {"Russian х on [", 0x425, none, 26, 0x6C8, "х", VK_OEM_4, {0xF5}},
        {"Russian б on ,", 0x411, none, 51, 0x6C2, "б", VK_OEM_COMMA, {0xE1}},
        {"Russian ю on .", 0x42E, none, 52, 0x6C0, "ю", VK_OEM_PERIOD, {0xFE}},
        {"Russian . on /", Qt::Key_Period, none, 53, 0x2E, ".", VK_OEM_2, {'.'}},
        {"Russian ё on `", 0x401, none, 41, 0x6A3, "ё", VK_OEM_3, {0xB8}},
        {"Russian э on '", 0x42D, none, 40, 0x6DC, "э", VK_OEM_7, {0xFD}},
        {"Russian Ctrl+ф", 0x424, Qt::ControlModifier, 30, 0x6C6, "\x01", 'A', {0x01}},
        {";", Qt::Key_Semicolon, none, 39, 0x3B, ";", VK_OEM_1, {';'}},
        {"=", Qt::Key_Equal, none, 13, 0x3D, "=", VK_OEM_PLUS, {'='}},
        {"-", Qt::Key_Minus, none, 12, 0x2D, "-", VK_OEM_MINUS, {'-'}},
        {"\\", Qt::Key_Backslash, none, 43, 0x5C, "\\", VK_OEM_5, {'\\'}},
        {"]", Qt::Key_BracketRight, none, 27, 0x5D, "]", VK_OEM_6, {']'}},
        {"< of the 102nd key", Qt::Key_Less, none, 86, 0x3C, "<", VK_OEM_102, {'<'}},
        {"Shift+1", Qt::Key_Exclam, Qt::ShiftModifier, 2, 0x21, "!", '1', {'!'}},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 15, 0xFE20, "", VK_TAB, {0x09}},
        {"Ctrl+Shift+2", Qt::Key_At, ctrlShift, 3, 0x40, QString(QChar(0)), '2', {0x00}},
        {"Ctrl+Shift+6", Qt::Key_AsciiCircum, ctrlShift, 7, 0x5E, "\x1E", '6', {0x1E}},
        {"Ctrl+Shift+minus", Qt::Key_Underscore, ctrlShift, 12, 0x5F, "\x1F", VK_OEM_MINUS, {0x1F}},
        {"Ctrl+2", Qt::Key_2, Qt::ControlModifier, 3, 0x32, "2", '2', {}},
        {"Right", Qt::Key_Right, none, 106, 0xFF53, "", VK_RIGHT, {}, 0x4D},
        {"Delete", Qt::Key_Delete, none, 111, 0xFFFF, "\x7F", VK_DELETE, {}, 0x53},
        {"keypad 7", Qt::Key_7, Qt::KeypadModifier, 71, 0xFFB7, "7", VK_NUMPAD0 + 7, {'7'}},
        {"keypad Home", Qt::Key_Home, Qt::KeypadModifier, 71, 0xFF95, "", VK_HOME, {}},
        {"F5", Qt::Key_F5, none, 63, 0xFFC2, "", VK_F1 + 4, {}},
    };
    for (const Case& c : cases) {
        window.seen.clear();
        // Without an extended scan code the input code itself is expected. Right has input code
        // 106 but scan code 0x4D, which gives 0x14D0001 with the extended bit.
        const LPARAM scan = c.extendedScan ? Down(c.extendedScan) | kExtended : Down(c.code);
        Send(QEvent::KeyPress, c.key, c.modifiers, c.code, c.keysym, c.text);
        Send(QEvent::KeyRelease, c.key, c.modifiers, c.code, c.keysym, c.text);
        std::vector<Message> expected{{WM_KEYDOWN, c.vk, scan}};
        for (const unsigned character : c.characters)
            expected.push_back({WM_CHAR, character, 0});
        // The key up carries the same scan code and extended bit as the key down, with bits 30 and
        // 31 added.
        expected.push_back({WM_KEYUP, c.vk, scan | LPARAM{3} << 30});
        EXPECT_EQ(window.seen, expected) << c.what;
    }
}

// Held down, a key repeats its WM_KEYDOWN with the previous-state bit, and the auto-repeated
// releases that the X server interleaves send nothing; one WM_KEYUP ends it.
TEST_F(KeyMessages, AHeldKeyRepeatsItsKeyDownAndEndsWithOneKeyUp)
{
    Send(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 30, 0x61, "a");
    for (int i = 0; i < 2; ++i) {
        // The release comes first in each round, as a repeat arrives in release and press pairs;
        // neither may end the hold.
        Send(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, 30, 0x61, "a", true);
        Send(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 30, 0x61, "a", true);
    }
    Send(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, 30, 0x61, "a");
    // The count stays 1 because each repeat is an event of its own; only bit 30 is new, giving
    // 0x401E0001.
    constexpr LPARAM repeated = Down(30) | LPARAM{1} << 30;
    EXPECT_EQ(window.seen, (std::vector<Message>{{WM_KEYDOWN, 'A', Down(30)},
                                                 {WM_CHAR, 'a', 0},
                                                 {WM_KEYDOWN, 'A', repeated},
                                                 {WM_CHAR, 'a', 0},
                                                 {WM_KEYDOWN, 'A', repeated},
                                                 {WM_CHAR, 'a', 0},
                                                 {WM_KEYUP, 'A', Up(30)}}));
}

// Keys that a program makes say nothing of their place: their Qt key tells the code.
TEST_F(KeyMessages, KeysWithoutAPlaceAreToldByTheirQtKey)
{
    // These events have no native scan code, so InputCode returns 0, which has no entry in the
    // typing block, and VirtualKeyOfQtKey decides. keyClick also presses and releases Shift around
    // the Tab.
    QTest::keyClick(Client(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(Client(), Qt::Key_Semicolon);
    std::vector<WPARAM> keys;
    for (const Message& m : window.seen) {
        // Key downs and key ups both go in, so each key appears twice, with Shift's pair enclosing
        // Tab's.
        if (m.message != WM_CHAR) keys.push_back(m.wParam);
    }
    EXPECT_EQ(keys, (std::vector<WPARAM>{VK_SHIFT, VK_TAB, VK_TAB, VK_SHIFT, VK_OEM_1, VK_OEM_1}));
}
}  // namespace
