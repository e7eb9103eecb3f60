#pragma once
// The command line as Unix users expect it, decided before any window system is touched:
// --help and --version answer on standard output, "--" ends the options, other options are
// skipped with a line on standard error, and Qt's own options are skipped with their values so
// that a program always looks and behaves the same.
#include <string>
#include <vector>

// Who the program is on the command line: its installed command, what it shows, whether it
// takes a document file and its version. The build writes one for every program.
struct ProgramIdentity {
    std::string command;
    std::string shows;
    bool takesFile = false;
    std::string version;
};

// Registers the identity of the program being built; made once, during static initialisation.
class ProgramIdentityRegistration {
public:
    explicit ProgramIdentityRegistration(ProgramIdentity identity);
};

// The registered identity; without one (a test binary), a program called name that takes no
// file.
ProgramIdentity RegisteredProgramIdentity(const std::string& name);

struct ProgramOptions {
    enum class Action { Run, Help, Version };
    Action action = Action::Run;
    // The operands, in order: for a program that takes a file, its name.
    std::vector<std::string> operands;
    // One line for each argument skipped, for standard error.
    std::vector<std::string> notices;
};

// arguments: the command line after the program's name. A program that takes no file answers
// --help and --version and otherwise ignores its command line without a word.
ProgramOptions ParseProgramOptions(const ProgramIdentity& program,
                                   const std::vector<std::string>& arguments);

// The texts of --help and --version, each ending in a newline.
std::string UsageText(const ProgramIdentity& program);
std::string VersionText(const ProgramIdentity& program);
