// The message loop of a thread: however it ends, ExitInstance runs, where settings are written.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QCoreApplication>
#include <QTimer>

#include "platform/core/file.h"
#include "platform/core/testing/scratch_folder.h"
#include "platform/ui/winapp.h"

namespace {
class CountingThread : public CWinThread {
public:
    int ExitInstance() override
    {
        ++exits;
        return 7;
    }
    int exits = 0;
};

TEST(MessageLoop, ExitInstanceRunsWhenTheLoopEndsAndTheLoopsOwnCodeWinsOverItsCode)
{
    for (const int loopCode : {0, 3}) {
        CountingThread thread;
        QTimer::singleShot(0, [loopCode] { QCoreApplication::exit(loopCode); });
        EXPECT_EQ(thread.Run(), loopCode == 0 ? 7 : loopCode);
        EXPECT_EQ(thread.exits, 1) << loopCode;
    }
}

// The limit's signal ends a process by default, and the test binary's own process never sees it:
// the child starts from that default, as a program started under `prlimit --fsize` does.
TEST(Application, ASaveBeyondTheFileSizeLimitFailsAsOnAFullDiskInsteadOfEndingTheProgram)
{
    const scratch::ScratchFolder folder("winapp");
    const std::string path = folder / "notes";
    scratch::WriteContents(path, "the old notes");
    const int status = scratch::InChild([&path] {
        signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &limit);
        const CWinApp app("Limited");
        try {
            CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::modeReplace);
            const std::string bytes(4096, 'x');
            file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
            file.Close();
        } catch (const CFileException& e) {
            return e.m_cause == CFileException::diskFull ? 0 : 2;
        }
        return 1;
    });
    EXPECT_TRUE(scratch::ExitedWith(status, 0))
        << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "exit code") << " "
        << (WIFEXITED(status) ? WEXITSTATUS(status) : 0);
    EXPECT_EQ(scratch::Contents(path), "the old notes");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"notes"}) << "no temporary file stays";
}
}  // namespace
