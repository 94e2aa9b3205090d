// The command line as the program reads it before Qt starts.
#include "command_line.h"
#include "translations.h"

#include <gtest/gtest.h>
#include <span>
#include <vector>

namespace dorvanel {
namespace {

using Request = CommandLine::Request;

// A command line and what the program makes of it.
struct Case {
    // The words after the program name; expectRead puts "dorvanel" in front of them as argv[0].
    std::vector<const char*> arguments;
    Request request;
    // The option values and the exact mistake message expected; the Run, Help and Version cases
    // leave the message at this default.
    GivenOptions given = {};
    const char* mistake = "";
};

void expectRead(std::span<const Case> cases, std::span<const ProgramOption> options) {
    for (const Case& c : cases) {
        std::vector<const char*> argv{"dorvanel"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const CommandLine read =
            CommandLine::read(static_cast<int>(argv.size()), argv.data(), options);
        // Failures are traced by the first argument, or by an empty trace for an empty command
        // line.
        SCOPED_TRACE(c.arguments.empty() ? "" : c.arguments.front());
        EXPECT_EQ(read.request, c.request);
        EXPECT_EQ(read.mistake, c.mistake);
        EXPECT_EQ(read.given, c.given);
    }
}

// Qt's options pass through as Run with a value in the next word, and -style=fusion is taken too,
// but '-platform=xcb' is not; a Qt option without its value and any bare word are mistakes, and
// '--help' wins even after a Qt option.
TEST(CommandLine, AnswersItsOwnOptionsLeavesQtsToQtAndNamesWhatItCannotFollow) {
    const Case cases[] = {
        {{}, Request::Run},
        {{"--help"}, Request::Help},
        {{"--version"}, Request::Version},
        {{"-reverse", "--help"}, Request::Help},
        {{"-platform", "xcb"}, Request::Run},
        {{"--platform", "wayland", "-style=fusion", "-reverse"}, Request::Run},
        {{"-style", "fusion", "-geometry", "640x480"}, Request::Run},
        {{"--frobnicate"}, Request::Mistake, {}, "unrecognized option '--frobnicate'"},
        {{"-platform=xcb"}, Request::Mistake, {}, "unrecognized option '-platform=xcb'"},
        {{"-help"}, Request::Mistake, {}, "unrecognized option '-help'"},
        {{"-platform"}, Request::Mistake, {}, "option '-platform' requires a value"},
        {{"picture.png"}, Request::Mistake, {}, "unexpected argument 'picture.png'"},
    };
    // An empty option list: only the built-in and Qt options are known.
    expectRead(cases, {});
}

// Rejects a value that starts with '-'; the reason it returns ends up after the colon in the
// mistake message.
std::string noMinus(std::string_view value) {
    return value.starts_with('-') ? "a negative value" : "";
}

// A program's own options, as GNU's getopt_long reads long options: a value joined by '=' where
// it is optional, joined or next where it is required.
const ProgramOption kOptions[] = {
    {"slow", ProgramOption::Value::Optional, "      --slow[=S]  slowly\n", noMinus},
    {"saver", ProgramOption::Value::None, "      --saver     saves\n"},
    {"into", ProgramOption::Value::Required, "      --into=ID   into ID\n", noMinus},
};

// An optional value counts only when joined by '=', so '--slow 20' leaves 20 as a stray argument,
// while a required value is taken from the next word even when it starts with '-', and only then
// noMinus rejects it; given keeps the options in command-line order.
TEST(CommandLine, ReadsTheProgramsOwnOptionsAndTheirValues) {
    const Case cases[] = {
        {{"--slow"}, Request::Run, {{"slow", std::nullopt}}},
        {{"--slow=20", "--saver"}, Request::Run, {{"slow", "20"}, {"saver", std::nullopt}}},
        {{"--into", "0x2a", "-platform", "xcb"}, Request::Run, {{"into", "0x2a"}}},
        {{"--into=7"}, Request::Run, {{"into", "7"}}},
        {{"--slow", "20"}, Request::Mistake, {}, "unexpected argument '20'"},
        {{"--saver=yes"}, Request::Mistake, {}, "option '--saver' doesn't allow an argument"},
        {{"--into"}, Request::Mistake, {}, "option '--into' requires an argument"},
        {{"--slow=-1"},
         Request::Mistake,
         {},
         "invalid argument '-1' for '--slow': a negative value"},
        {{"--into", "-5"},
         Request::Mistake,
         {},
         "invalid argument '-5' for '--into': a negative value"},
        {{"-slow"}, Request::Mistake, {}, "unrecognized option '-slow'"},
    };
    expectRead(cases, kOptions);
}

TEST(CommandLine, AnswersAsGnuProgramsDo) {
    const auto formats = [] { return QStringList{"PNG", "SVG"}; };
    const WindowHelp window[] = {{"In the window: F5.\n"}, {"Ctrl+P prints (%1).\n", formats}};
    // Help is the usage line, the description, a blank line, each option's help text in table
    // order and then the --help line; window help comes last, with %1 filled from the formats
    // joined by ', '.
    const std::string help = helpText("dorvanel", {"Draws.", kOptions, window}, Translations());
    EXPECT_TRUE(help.starts_with("Usage: dorvanel [OPTION]...\nDraws.\n\n"
                                 "      --slow[=S]  slowly\n"
                                 "      --saver     saves\n"
                                 "      --into=ID   into ID\n"
                                 "      --help "))
        << help;
    for (const char* mention : {"--help", "--version", "-platform"})
        EXPECT_NE(help.find(mention), std::string::npos) << mention;
    EXPECT_TRUE(help.ends_with("\nIn the window: F5.\nCtrl+P prints (PNG, SVG).\n")) << help;
    EXPECT_EQ(versionText("dorvanel", "1.00"), "dorvanel 1.00\n");
}

} // namespace
} // namespace dorvanel
