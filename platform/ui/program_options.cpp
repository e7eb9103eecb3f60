/*
 * Turns a program's arguments into an action, operands and notices, and composes the texts that
 * answer the help and version options. The identity is stored by a registration object and read
 * back through RegisteredProgramIdentity; the parser and the text functions take it as a parameter
 * and keep no state of their own. Parsing is one pass from left to right, in which a help or
 * version option ends the work at once. Nothing is printed here: the results go back to the
 * caller.
 */
#include "platform/ui/program_options.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

namespace {
using namespace std::string_view_literals;

// Qt's own options, which Qt takes with one or two leading dashes and the value after a blank
// or an '='. Qt never sees them: the suite's programs look the same whatever the command line.
constexpr std::array kQtOptionsWithValue{
    "display"sv,       "dialogs"sv,      "fontengine"sv,    "geometry"sv,
    "icon"sv,          "name"sv,         "platform"sv,      "platformpluginpath"sv,
    "platformtheme"sv, "plugin"sv,       "qmljsdebugger"sv, "qwindowgeometry"sv,
    "qwindowicon"sv,   "qwindowtitle"sv, "session"sv,       "style"sv,
    "stylesheet"sv,    "title"sv,
};
constexpr std::array kQtFlags{
    "dograb"sv, "nograb"sv, "reverse"sv, "sync"sv, "widgetcount"sv,
};

template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Text broken at blanks into lines of at most 79 columns, each ending in a newline.
std::string Wrapped(const std::string& text)
{
    constexpr std::size_t kColumns = 79;
    std::string lines;
    std::string line;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // The 1 is the blank before the word. With 36 columns filled, a word of 61 would make 98,
        // over 79, so the line is closed first. A word longer than 79 is not broken and gets a
        // line to itself; the test for an empty line keeps a blank line from being written before
        // it.
        if (!line.empty() && line.size() + 1 + word.size() > kColumns) {
            lines += line + '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    return lines + line + '\n';
}

// The value lives inside a function so that it is constructed at first use: a registration in
// another source file may run before this file's own statics are initialised.
std::optional<ProgramIdentity>& Registered()
{
    static std::optional<ProgramIdentity> identity;
    return identity;
}
}  // namespace

ProgramIdentityRegistration::ProgramIdentityRegistration(ProgramIdentity identity)
{
    Registered() = std::move(identity);
}

ProgramIdentity RegisteredProgramIdentity(const std::string& name)
{
    if (Registered()) return *Registered();
    return ProgramIdentity{name, {}, false, {}};
}

ProgramOptions ParseProgramOptions(const ProgramIdentity& program,
                                   const std::vector<std::string>& arguments)
{
    ProgramOptions options;
    // Programs that take no file go through the same parsing, but their notices are dropped here,
    // which keeps them silent.
    const auto notice = [&](const std::string& text) {
        if (program.takesFile) options.notices.push_back(program.command + ": " + text);
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // An empty argument names nothing (a script's unset variable).
        if (argument.empty()) continue;
        // After "--" an argument counts as an operand even with a leading dash. A lone "-" before
        // it is not an operand: it falls through and ends up as an unknown option.
        if (optionsEnded || argument.front() != '-') {
            if (!program.takesFile) continue;
            if (options.operands.empty()) {
                options.operands.push_back(argument);
            } else {
                notice("only one file is opened; '" + argument + "' skipped");
            }
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Returning here leaves later arguments unread, but operands and notices gathered so far
        // stay in the result.
        if (argument == "--help" || argument == "-h") {
            options.action = ProgramOptions::Action::Help;
            return options;
        }
        if (argument == "--version") {
            options.action = ProgramOptions::Action::Version;
            return options;
        }
        std::string_view name{argument};
        // The name is a view into the argument, without its dashes and without "=value":
        // "--style=fusion" is looked up as "style".
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        const bool valueAttached = equals != std::string_view::npos;
        if (valueAttached) name = name.substr(0, equals);
        if (Holds(kQtOptionsWithValue, name)) {
            // A separate value is taken whatever it looks like, so "-style --help" uses up both
            // words and help is not shown. The extra step of i keeps the value from being read
            // again as a file name; as the last argument, the option is skipped alone.
            if (!valueAttached && i + 1 < arguments.size()) {
                notice("Qt's option '" + argument + " " + arguments[i + 1] + "' skipped");
                ++i;
            } else {
                notice("Qt's option '" + argument + "' skipped");
            }
        } else if (Holds(kQtFlags, name) && !valueAttached) {
            notice("Qt's option '" + argument + "' skipped");
        } else {
            notice("unknown option '" + argument + "' skipped; see " + program.command + " --help");
        }
    }
    return options;
}

std::string UsageText(const ProgramIdentity& program)
{
    std::string text = "Usage: " + program.command + (program.takesFile ? " [FILE]\n" : "\n");
    std::string about = program.shows.empty() ? std::string{} : "Shows " + program.shows;
    // The sentence starts with a capital only when nothing is said before it: "Shows typed text;
    // opens FILE" against "Opens FILE".
    if (program.takesFile)
        about += (about.empty() ? "Opens" : "; opens") +
                 std::string{" FILE at start, or a new document without one"};
    if (!about.empty()) text += Wrapped(about + ".");
    text +=
        "\nOptions:\n"
        "  -h, --help     show this help and exit\n"
        "      --version  show the version and exit\n";
    if (program.takesFile) text += "      --         end the options: what follows is the FILE\n";
    return text;
}

std::string VersionText(const ProgramIdentity& program)
{
    return program.command + " " + program.version + "\n";
}
