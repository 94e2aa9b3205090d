#pragma once

#include <string>
#include <string_view>

namespace dorvanel {

// What the command line asks for, read before Qt sees it, so that the program can answer --help
// and --version without a display. Qt's own options (-platform, -style, ...) are left to Qt.
struct CommandLine {
    enum class Request { Run, Help, Version, Mistake };

    Request request = Request::Run;
    std::string mistake; // what was wrong, for Mistake: the argument named

    [[nodiscard]] static CommandLine read(int argc, const char* const* argv);
};

class Translations;

// The answers, as GNU programs give them; the help in the user's language, the summary included.
[[nodiscard]] std::string helpText(std::string_view name, std::string_view summary,
                                   const Translations& translations);
[[nodiscard]] std::string versionText(std::string_view name, std::string_view version);

// The exit status of a command line the program cannot follow.
inline constexpr int kUsageStatus = 2;

} // namespace dorvanel
