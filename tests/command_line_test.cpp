// The command line as the program reads it before Qt starts.
#include "command_line.h"
#include "translations.h"

#include <gtest/gtest.h>
#include <vector>

namespace dorvanel {
namespace {

using Request = CommandLine::Request;

TEST(CommandLine, AnswersItsOwnOptionsLeavesQtsToQtAndNamesWhatItCannotFollow) {
    struct Case {
        std::vector<const char*> arguments;
        Request request;
        const char* mistake = "";
    };
    const Case cases[] = {
        {{}, Request::Run},
        {{"--help"}, Request::Help},
        {{"--version"}, Request::Version},
        {{"-reverse", "--help"}, Request::Help},
        {{"-platform", "xcb"}, Request::Run},
        {{"--platform", "wayland", "-style=fusion", "-reverse"}, Request::Run},
        {{"-style", "fusion", "-geometry", "640x480"}, Request::Run},
        {{"--frobnicate"}, Request::Mistake, "unrecognized option '--frobnicate'"},
        {{"-platform=xcb"}, Request::Mistake, "unrecognized option '-platform=xcb'"},
        {{"-help"}, Request::Mistake, "unrecognized option '-help'"},
        {{"-platform"}, Request::Mistake, "option '-platform' requires a value"},
        {{"picture.png"}, Request::Mistake, "unexpected argument 'picture.png'"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"dorvanel"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const CommandLine read = CommandLine::read(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(read.request, c.request) << c.mistake;
        EXPECT_EQ(read.mistake, c.mistake);
    }
}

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

TEST(CommandLine, ReadsTheProgramsOwnOptionsAndTheirValues) {
    struct Case {
        std::vector<const char*> arguments;
        GivenOptions given;
        const char* mistake = "";
    };
    const Case cases[] = {
        {{"--slow"}, {{"slow", std::nullopt}}},
        {{"--slow=20", "--saver"}, {{"slow", "20"}, {"saver", std::nullopt}}},
        {{"--into", "0x2a", "-platform", "xcb"}, {{"into", "0x2a"}}},
        {{"--into=7"}, {{"into", "7"}}},
        {{"--slow", "20"}, {}, "unexpected argument '20'"},
        {{"--saver=yes"}, {}, "option '--saver' doesn't allow an argument"},
        {{"--into"}, {}, "option '--into' requires an argument"},
        {{"--slow=-1"}, {}, "invalid argument '-1' for '--slow': a negative value"},
        {{"--into", "-5"}, {}, "invalid argument '-5' for '--into': a negative value"},
        {{"-slow"}, {}, "unrecognized option '-slow'"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"dorvanel"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const CommandLine read =
            CommandLine::read(static_cast<int>(argv.size()), argv.data(), kOptions);
        SCOPED_TRACE(c.arguments.front());
        EXPECT_EQ(read.mistake, c.mistake);
        EXPECT_EQ(read.request, *c.mistake ? Request::Mistake : Request::Run);
        if (!*c.mistake) {
            EXPECT_EQ(read.given, c.given);
        }
    }
}

TEST(CommandLine, AnswersAsGnuProgramsDo) {
    const auto formats = [] { return QStringList{"PNG", "SVG"}; };
    const WindowHelp window[] = {{"In the window: F5.\n"}, {"Ctrl+P prints (%1).\n", formats}};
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
