#pragma once
// The character messages that a key press makes, as the platform makes them: only keys that
// type a character give one, Alt with a key gives a system character (a menu's mnemonic), and
// a character of two UTF-16 units gives one message for each. Internal to the class library.
#include <QString>
#include <vector>

#include "platform/core/types.h"

class QKeyEvent;

struct KeyCharacters {
    UINT message = 0;             // WM_CHAR or WM_SYSCHAR; 0 when the key makes no character
    std::vector<char16_t> units;  // UTF-16 units, one message each
};

// vk is the key's virtual key: Ctrl with a key types the control code that the key's place
// gives, whatever the layout's letter there.
KeyCharacters CharactersOfKey(UINT vk, int key, Qt::KeyboardModifiers modifiers,
                              const QString& text);
// The characters of a key event. A dead key whose accent no letter took comes before the key's
// own character, as the platform types both when the two do not combine.
KeyCharacters CharactersOfKey(const QKeyEvent& event);
// What text that the desktop's input method composed (a dead key and the letter after it)
// types; the dead key is used up.
KeyCharacters CharactersOfText(const QString& committed);

bool IsDeadKey(int key);
// Keeps the accent of a dead key until a key that types a character takes it.
void RememberDeadKey(int key);
