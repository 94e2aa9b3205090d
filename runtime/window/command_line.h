#pragma once

#include <QStringList>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dorvanel {

// An option a program adds to the runtime's own, GNU style: --name, --name=VALUE where the value
// is optional, and --name VALUE or --name=VALUE where it is required.
struct ProgramOption {
    enum class Value { None, Optional, Required };

    const char* name; // without the dashes
    Value value;
    // Its lines in --help, aligned with the runtime's own, translated in the "CommandLine" context.
    const char* help;
    // Why a value given cannot be taken, empty if it can; null takes any value.
    std::string (*check)(std::string_view value) = nullptr;
};

// The program's options given, by name, each with its value if it was given one.
using GivenOptions = std::map<std::string, std::optional<std::string>, std::less<>>;

// What the command line asks for, read before Qt sees it, so that the program can answer --help
// and --version without a display. Qt's own options (-platform, -style, ...) are left to Qt.
struct CommandLine {
    enum class Request { Run, Help, Version, Mistake };

    Request request = Request::Run;
    std::string mistake; // what was wrong, for Mistake: the argument named
    GivenOptions given;

    [[nodiscard]] static CommandLine read(int argc, const char* const* argv,
                                          std::span<const ProgramOption> options = {});
};

// A command line that turns out, once the display is known, to ask what cannot be done there.
class CommandLineMistake : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Translations;

// A paragraph of what --help says of the window, translated in the "CommandLine" context. Its %1,
// if it has one, takes the names the function gives (the formats a feature writes, say), listed
// as the user's language lists them.
struct WindowHelp {
    const char* text;
    QStringList (*names)() = nullptr;
};

// The answers, as GNU programs give them; the help in the user's language: the summary, the
// program's options and what it says of its window included, a paragraph a part of it.
struct HelpTexts {
    std::string_view summary;
    std::span<const ProgramOption> options;
    std::span<const WindowHelp> window;
};
[[nodiscard]] std::string helpText(std::string_view name, const HelpTexts& texts,
                                   const Translations& translations);
[[nodiscard]] std::string versionText(std::string_view name, std::string_view version);

// The exit status of a command line the program cannot follow.
inline constexpr int kUsageStatus = 2;

} // namespace dorvanel
