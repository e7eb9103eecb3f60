#pragma once
// Memory figures taken in a child process, so that what one measurement leaves behind (its
// peak above all) never counts in the next.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace bench_support {

constexpr double kMiB = 1024.0 * 1024.0;

// A figure of /proc/self/status in bytes ("VmHWM", the peak resident size; "VmRSS").
inline double StatusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::atof(line.c_str() + field.size() + 1) * 1024;
    }
    return 0;
}

// What measurement gives in a child process of this one, which inherits everything made before;
// -1 when the child gives nothing back.
inline double InChildProcess(const std::function<double()>& measurement)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const double figure = measurement();
        (void)!write(pipeEnds[1], &figure, sizeof figure);
        _exit(0);
    }
    close(pipeEnds[1]);
    double figure = -1;
    if (read(pipeEnds[0], &figure, sizeof figure) != sizeof figure) figure = -1;
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return figure;
}

}  // namespace bench_support
