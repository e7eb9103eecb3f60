// The lock keys' state from what comes with each key of the desktop's keyboard where no X
// server keeps the lights (Wayland): the modifier state before the key's own change.
#include "platform/ui/qt/key_state.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

namespace {
constexpr quint32 kLock = 1u << 1;
constexpr quint32 kNumLock = 1u << 4;

struct Key {
    QEvent::Type type;
    int key;
    quint32 code;  // Linux input code; 0 for a key that a program made
    quint32 modifiers;
};

std::vector<bool> CapsAfterEach(const std::vector<Key>& keys, SeenLocks& locks)
{
    std::vector<bool> caps;
    for (const Key& k : keys) {
        const QKeyEvent event(k.type, k.key, Qt::NoModifier, k.code ? k.code + 8 : 0, 0,
                              k.modifiers, QString());
        FollowLockKeys(locks, event);
        caps.push_back(locks.caps);
    }
    return caps;
}

TEST(LockKeys, TheModifierStateOfEachKeyIsTheTruthCapsLockAlreadyOnIncluded)
{
    constexpr auto press = QEvent::KeyPress;
    constexpr auto release = QEvent::KeyRelease;
    SeenLocks locks;  // nothing known yet: off
    // Caps Lock was on before the program started: the first key says so, its own press turns
    // it off, and its release already has the new state.
    EXPECT_EQ(CapsAfterEach({{press, Qt::Key_A, 30, kLock},
                             {release, Qt::Key_A, 30, kLock},
                             {press, Qt::Key_CapsLock, 58, kLock},
                             {release, Qt::Key_CapsLock, 58, 0},
                             {press, Qt::Key_CapsLock, 58, 0},
                             {release, Qt::Key_CapsLock, 58, kLock}},
                            locks),
              (std::vector<bool>{true, true, false, false, true, true}));
    EXPECT_FALSE(locks.num);
    CapsAfterEach({{press, Qt::Key_B, 48, kLock | kNumLock}}, locks);
    EXPECT_TRUE(locks.num);
    // Scroll Lock is in no modifier state: its presses toggle it.
    CapsAfterEach({{press, Qt::Key_ScrollLock, 70, kLock | kNumLock},
                   {release, Qt::Key_ScrollLock, 70, kLock | kNumLock}},
                  locks);
    EXPECT_TRUE(locks.scroll);
    // A key that a program made brings no state; the lock keys toggle what was seen.
    EXPECT_EQ(CapsAfterEach({{press, Qt::Key_A, 0, 0}, {press, Qt::Key_CapsLock, 0, 0}}, locks),
              (std::vector<bool>{true, false}));
}
}  // namespace
