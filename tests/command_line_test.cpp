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

TEST(CommandLine, AnswersAsGnuProgramsDo) {
    const std::string help = helpText("dorvanel", "Draws.", Translations());
    EXPECT_TRUE(help.starts_with("Usage: dorvanel [OPTION]...\nDraws.\n")) << help;
    for (const char* mention :
         {"--help", "--version", "-platform", "F5", "Ctrl+Shift+C", "Ctrl+S", "Ctrl+Shift+S"})
        EXPECT_NE(help.find(mention), std::string::npos) << mention;
    EXPECT_EQ(versionText("dorvanel", "1.00"), "dorvanel 1.00\n");
}

} // namespace
} // namespace dorvanel
