// The lock keys' lights read from an X server. The tests' own windows are offscreen, where
// nothing is read and the key events decide; the lights are read from an X server of the
// test's own (Xvfb), whose locks the test may set as it likes.
#include "platform/ui/qt/x11_lock_lights.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <array>
#include <cstring>
#include <memory>
// Xlib's names come after every other header.
#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace {
struct CloseDisplay {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayConnection = std::unique_ptr<Display, CloseDisplay>;

// A virtual X server for the length of a test, on the first free display.
class VirtualServer {
public:
    VirtualServer()
    {
        const QString program = QStandardPaths::findExecutable("Xvfb");
        if (program.isEmpty()) return;
        // The server writes its display number when it takes connections.
        m_server.start(program,
                       {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "64x64x24"});
        while (m_server.waitForReadyRead(10000)) {
            m_output += m_server.readAllStandardOutput();
            if (m_output.endsWith('\n')) {
                m_name = m_output.trimmed().prepend(':').toStdString();
                return;
            }
        }
    }
    ~VirtualServer()
    {
        m_server.terminate();
        m_server.waitForFinished(10000);
    }

    // The display's name, or empty when no server came up.
    const std::string& name() const { return m_name; }

private:
    QProcess m_server;
    QByteArray m_output;
    std::string m_name;
};

// The keyboard extension's notice that an indicator changed, as the X server sends it.
std::array<unsigned char, 32> IndicatorNotice(int eventBase, unsigned char type, std::uint32_t state)
{
    std::array<unsigned char, 32> event{};
    event[0] = static_cast<unsigned char>(eventBase);
    event[1] = type;
    std::memcpy(event.data() + 12, &state, sizeof state);
    const std::uint32_t changed = ~state;  // which changed: anything but the state
    std::memcpy(event.data() + 16, &changed, sizeof changed);
    return event;
}

TEST(LockLights, TheIndicatorNoticesTellTheLightsByTheirIndicatorsNumbers)
{
    constexpr int base = 85;
    const LockIndicators indicators{0, 1, 2};
    const auto notice = IndicatorNotice(base, XkbIndicatorStateNotify, 0b101);
    const auto state = IndicatorStateOfEvent(notice.data(), base);
    ASSERT_TRUE(state);
    EXPECT_EQ(LightsOfIndicators(indicators, *state), (LockLights{true, false, true}));
    EXPECT_EQ(LightsOfIndicators({std::nullopt, 4, 6}, 1u << 6), (LockLights{std::nullopt, false, true}));

    auto sent = IndicatorNotice(base, XkbIndicatorStateNotify, 0b10);
    sent[0] |= 0x80;  // sent by another client
    EXPECT_EQ(IndicatorStateOfEvent(sent.data(), base), 0b10u);
    EXPECT_EQ(IndicatorStateOfEvent(IndicatorNotice(base, XkbIndicatorMapNotify, 1).data(), base),
              std::nullopt);
    EXPECT_EQ(IndicatorStateOfEvent(IndicatorNotice(base + 1, XkbIndicatorStateNotify, 1).data(), base),
              std::nullopt);
    EXPECT_EQ(IndicatorStateOfEvent(notice.data(), -1), std::nullopt) << "no keyboard extension";
}

TEST(LockLights, OffXThereIsNothingToRead)
{
    EXPECT_EQ(ReadLockLights(nullptr), LockLights{});
    EXPECT_EQ(ApplicationLockLights(), LockLights{}) << "the tests run offscreen";
}

TEST(LockLights, TheLightsFollowTheLocksWhoeverSetsThem)
{
    const VirtualServer server;
    if (server.name().empty()) GTEST_SKIP() << "no X server to start";
    const DisplayConnection display(XOpenDisplay(server.name().c_str()));
    ASSERT_NE(display, nullptr);
    struct Lock {
        LockLight light;
        unsigned mask;
    };
    const Lock locks[] = {
        {LockLight::caps, LockMask},
        {LockLight::num, XkbKeysymToModifiers(display.get(), XK_Num_Lock)},
    };
    for (const Lock& lock : locks) {
        ASSERT_NE(lock.mask, 0u);
        std::vector<std::optional<bool>> seen;
        for (const bool on : {true, false}) {
            XkbLockModifiers(display.get(), XkbUseCoreKbd, lock.mask, on ? lock.mask : 0);
            XSync(display.get(), False);
            seen.push_back(ReadLockLights(display.get())[static_cast<std::size_t>(lock.light)]);
        }
        EXPECT_EQ(seen, (std::vector<std::optional<bool>>{true, false}));
    }
    EXPECT_NE(ReadLockLights(display.get())[static_cast<std::size_t>(LockLight::scroll)],
              std::nullopt);
}

// Caps Lock on before anybody follows the lights: the first reading says so, and from then on
// the server's notices alone tell each change, Scroll Lock's too.
TEST(LockLights, TheServersNoticesFollowEveryChangeFromALockAlreadyOn)
{
    const VirtualServer server;
    if (server.name().empty()) GTEST_SKIP() << "no X server to start";
    const DisplayConnection display(XOpenDisplay(server.name().c_str()));
    ASSERT_NE(display, nullptr);
    XkbLockModifiers(display.get(), XkbUseCoreKbd, LockMask, LockMask);
    XSync(display.get(), False);
    int opcode = 0, eventBase = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    ASSERT_TRUE(XkbQueryExtension(display.get(), &opcode, &eventBase, &error, &major, &minor));
    XkbSelectEvents(display.get(), XkbUseCoreKbd, XkbIndicatorStateNotifyMask,
                    XkbIndicatorStateNotifyMask);
    const LockIndicators indicators = ReadLockIndicators(display.get());
    LockLights lights = ReadLockLights(display.get());
    EXPECT_EQ(lights[0], true);
    const auto follow = [&] {
        XSync(display.get(), False);
        while (XPending(display.get())) {
            XEvent event;
            XNextEvent(display.get(), &event);
            // The wire's layout of the notice, rebuilt from Xlib's decoding of it.
            const auto& notice = reinterpret_cast<const XkbIndicatorNotifyEvent&>(event);
            const auto wire = IndicatorNotice(event.type, static_cast<unsigned char>(notice.xkb_type),
                                              static_cast<std::uint32_t>(notice.state));
            if (const auto state = IndicatorStateOfEvent(wire.data(), eventBase))
                lights = LightsOfIndicators(indicators, *state);
        }
    };
    XkbLockModifiers(display.get(), XkbUseCoreKbd, LockMask, 0);
    follow();
    EXPECT_EQ(lights[0], false);
    char name[] = "Scroll Lock";
    XkbSetNamedIndicator(display.get(), XInternAtom(display.get(), name, True), True, True, False,
                         nullptr);
    follow();
    EXPECT_EQ(lights, (LockLights{false, false, true}));
}
}  // namespace
