/*
 * Sets SIGXFSZ to ignored for the whole process, but only while its action is still the default,
 * so a second call changes nothing.
 */
#include "platform/core/file_size_signal.h"

#include <csignal>

namespace file_size_signal {

void LetWritesFail()
{
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) != 0) return;
    if ((current.sa_flags & SA_SIGINFO) || current.sa_handler != SIG_DFL) return;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace file_size_signal
