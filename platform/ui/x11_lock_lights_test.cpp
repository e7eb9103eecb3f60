// The lock keys' lights read from an X server. The tests' own windows are offscreen, where
// nothing is read and the key events decide; these tests need an X display of their own
// (xvfb-run) and are skipped without one.
#include "platform/ui/x11_lock_lights.h"

#include <gtest/gtest.h>

#include <memory>
// Xlib's names come after every other header.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace {
struct CloseDisplay {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, CloseDisplay>;

TEST(LockLights, OffXThereIsNothingToRead)
{
    EXPECT_EQ(ReadLockLight(nullptr, LockLight::caps), std::nullopt);
    EXPECT_EQ(ApplicationLockLight(LockLight::num), std::nullopt) << "the tests run offscreen";
}

TEST(LockLights, TheLightsFollowTheLocksWhoeverSetsThem)
{
    const DisplayConnection display(XOpenDisplay(nullptr));
    if (!display) GTEST_SKIP() << "no X display";
    struct Lock {
        LockLight light;
        unsigned mask;
    };
    const Lock locks[] = {
        {LockLight::caps, LockMask},
        {LockLight::num, XkbKeysymToModifiers(display.get(), XK_Num_Lock)},
    };
    XkbStateRec before{};
    ASSERT_EQ(XkbGetState(display.get(), XkbUseCoreKbd, &before), Success);
    for (const Lock& lock : locks) {
        ASSERT_NE(lock.mask, 0u);
        std::vector<std::optional<bool>> seen;
        for (const bool on : {true, false}) {
            XkbLockModifiers(display.get(), XkbUseCoreKbd, lock.mask, on ? lock.mask : 0);
            XSync(display.get(), False);
            seen.push_back(ReadLockLight(display.get(), lock.light));
        }
        EXPECT_EQ(seen, (std::vector<std::optional<bool>>{true, false}));
    }
    EXPECT_NE(ReadLockLight(display.get(), LockLight::scroll), std::nullopt);
    XkbLockModifiers(display.get(), XkbUseCoreKbd, LockMask | locks[1].mask, before.locked_mods);
    XSync(display.get(), False);
}
}  // namespace
