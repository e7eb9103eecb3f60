// The lock keys' lights read from an X server. The tests' own windows are offscreen, where
// nothing is read and the key events decide; the lights are read from an X server of the
// test's own (Xvfb), whose locks the test may set as it likes.
#include "platform/ui/qt/x11_lock_lights.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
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
}  // namespace
