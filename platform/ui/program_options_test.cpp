// The command line's options: what a document program opens, what it says on standard error,
// and the programs without a document that answer --help and --version and nothing else.
#include <gtest/gtest.h>

#include "platform/ui/program_options.h"

namespace {
// The two identities differ in takesFile, which decides whether operands are kept and notices
// written.
const ProgramIdentity kWriter{"docview-writer", "typed text", true, "1.0.0.1"};
const ProgramIdentity kStarter{"docview-starter", "an edit box", false, "1.0.0.1"};

using Action = ProgramOptions::Action;
using Words = std::vector<std::string>;

// One row of a table: the arguments after the program's name and the three parts of the result
// expected for them.
struct Case {
    Words arguments;
    Action action;
    Words operands;
    Words notices;
};

// What the program makes of each case's arguments.
void ExpectParsed(const ProgramIdentity& program, const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        const ProgramOptions options = ParseProgramOptions(program, c.arguments);
        // The arguments are printed with each failure, as the loop runs many rows through the same
        // three checks.
        const std::string shown = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(options.action, c.action) << shown;
        EXPECT_EQ(options.operands, c.operands) << shown;
        EXPECT_EQ(options.notices, c.notices) << shown;
    }
}

// Help and version win wherever they stand before "--", yet "notes" ahead of "--version" stays
// among the operands because it was read first.
TEST(ProgramOptions, ADocumentProgramTakesOneFileAndSkipsEveryOptionWithALine)
{
    // The rows pin down how many arguments an option uses up. "-display :1 -reverse notes" gives
    // two notices and one operand: the first option takes ":1" with it, the second takes nothing.
    // With "=" the value is part of the argument, so "notes" after "-style=fusion" is still the
    // file; "-geometry" at the end has no value to take. The second of two file names is dropped
    // with a notice, and an empty argument is passed over without one.
    const std::vector<Case> cases{
        {{}, Action::Run, {}, {}},
        {{"notes"}, Action::Run, {"notes"}, {}},
        {{"my notes.txt"}, Action::Run, {"my notes.txt"}, {}},
        {{"--help"}, Action::Help, {}, {}},
        {{"-h"}, Action::Help, {}, {}},
        {{"--version"}, Action::Version, {}, {}},
        {{"notes", "--version"}, Action::Version, {"notes"}, {}},
        {{"--", "-notes"}, Action::Run, {"-notes"}, {}},
        {{"--", "--help"}, Action::Run, {"--help"}, {}},
        {{"--"}, Action::Run, {}, {}},
        {{"-x", "notes"},
         Action::Run,
         {"notes"},
         {"docview-writer: unknown option '-x' skipped; see docview-writer --help"}},
        {{"--frobnicate=3"},
         Action::Run,
         {},
         {"docview-writer: unknown option '--frobnicate=3' skipped; see docview-writer --help"}},
        {{"-"},
         Action::Run,
         {},
         {"docview-writer: unknown option '-' skipped; see docview-writer --help"}},
        {{"-style", "fusion", "notes"},
         Action::Run,
         {"notes"},
         {"docview-writer: Qt's option '-style fusion' skipped"}},
        {{"--platform", "xcb"},
         Action::Run,
         {},
         {"docview-writer: Qt's option '--platform xcb' skipped"}},
        {{"-style=fusion", "notes"},
         Action::Run,
         {"notes"},
         {"docview-writer: Qt's option '-style=fusion' skipped"}},
        {{"-display", ":1", "-reverse", "notes"},
         Action::Run,
         {"notes"},
         {"docview-writer: Qt's option '-display :1' skipped",
          "docview-writer: Qt's option '-reverse' skipped"}},
        {{"-geometry"}, Action::Run, {}, {"docview-writer: Qt's option '-geometry' skipped"}},
        {{"notes", "more"},
         Action::Run,
         {"notes"},
         {"docview-writer: only one file is opened; 'more' skipped"}},
        {{"", "notes"}, Action::Run, {"notes"}, {}},
    };
    ExpectParsed(kWriter, cases);
}

TEST(ProgramOptions, AProgramWithoutADocumentAnswersHelpAndVersionAndIgnoresTheRestSilently)
{
    // Silence does not change how arguments are paired: in "-style --help" the second word is the
    // value of the first, so the action stays Run. "--" likewise turns the "--version" after it
    // into an operand, which is then ignored.
    const std::vector<Case> cases{
        {{"notes", "-style", "fusion", "-x", "--"}, Action::Run, {}, {}},
        {{"-style", "--help"}, Action::Run, {}, {}},
        {{"notes", "--help"}, Action::Help, {}, {}},
        {{"--version"}, Action::Version, {}, {}},
        {{"--", "--version"}, Action::Run, {}, {}},
    };
    ExpectParsed(kStarter, cases);
}

TEST(ProgramOptions, UsageAndVersionNameTheInstalledCommand)
{
    EXPECT_EQ(VersionText(kWriter), "docview-writer 1.0.0.1\n");
    // The comparison stops at the semicolon, where the description is joined to the sentence about
    // FILE that document programs get.
    EXPECT_TRUE(UsageText(kWriter).starts_with("Usage: docview-writer [FILE]\nShows typed text;"))
        << UsageText(kWriter);
    EXPECT_TRUE(UsageText(kStarter).starts_with("Usage: docview-starter\nShows an edit box.\n"))
        << UsageText(kStarter);
    // Neither the "[FILE]" of the first line nor the option line for "--" may appear for a program
    // that takes no file.
    EXPECT_EQ(UsageText(kStarter).find("FILE"), std::string::npos);
}

TEST(ProgramOptions, ALongDescriptionIsWrappedUnderEightyColumns)
{
    // "Shows " and the 30 letters fill 36 columns. The second word is 61 long with its full stop,
    // and 36 + 1 + 61 = 98 exceeds 79, so the break must fall between the two words.
    const ProgramIdentity program{
        "docview-fractal", std::string(30, 'x') + " " + std::string(60, 'y'), false, "1.0.0.1"};
    const std::string usage = UsageText(program);
    // Searching for both lines with their newlines also proves that the blank at the break is
    // dropped and the full stop stays with its word.
    EXPECT_NE(usage.find("Shows " + std::string(30, 'x') + "\n" + std::string(60, 'y') + ".\n"),
              std::string::npos)
        << usage;
}
}  // namespace
