// Saves what comes on standard input as the file named on the command line, the way every
// save does: the tests that watch a save's calls to the system, or make one of them fail, run
// it under strace.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>

#include "platform/core/replacing_file.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: save_from_input FILE < BYTES\n";
        return 2;
    }
    const std::string bytes{std::istreambuf_iterator<char>(std::cin), {}};
    ReplacingFile file(argv[1]);
    if (file.Open() && file.Write(bytes.data(), bytes.size()) && file.Commit()) return 0;
    std::cerr << "save_from_input: " << argv[1] << ": " << std::strerror(file.Error()) << '\n';
    return 1;
}
