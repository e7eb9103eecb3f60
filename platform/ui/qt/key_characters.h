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

KeyCharacters CharactersOfKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);
KeyCharacters CharactersOfKey(const QKeyEvent& event);
// What text that the desktop's input method composed (a dead key and the letter after it)
// types.
KeyCharacters CharactersOfText(const QString& committed);
