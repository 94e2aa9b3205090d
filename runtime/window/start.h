#pragma once

#include "command_line.h"
#include "form_settings.h"
#include "form_window.h"

#include <QObject>
#include <functional>
#include <memory>

namespace dorvanel {

// What the executable hands the runtime: its start-up window, the window's click handler and the
// names it goes by.
struct ProjectDescription {
    const FormSettings& startUpForm;
    ClickHandler click;
    const char* applicationName;
    const char* organisationName;
    const char* version; // as shown to the user
    const char* summary; // one line on what the program does, for --help
    const char* desktopFileName;
    const char* translationsFolder; // holds <applicationName>_<language>.qm
    // The options the program takes beyond the runtime's own, and what --help says of what it adds
    // to the window, after the window's own.
    std::span<const ProgramOption> options;
    std::span<const WindowHelp> windowHelp;
    // What the program adds to the window beyond the runtime's own, if anything, given the
    // options on the command line: it lives as long as the window, and goes first. It may show
    // the window its own way; else the window is shown as it is. A CommandLineMistake it throws
    // ends the program as a command line it cannot follow.
    std::function<std::unique_ptr<QObject>(FormWindow&, const FormSettings&, const GivenOptions&)>
        addToWindow;
};

// Answers --help (in the user's language) and --version, or creates the start-up window, shows it
// where the windowing system puts new windows and runs the event loop until the window closes.
// Gives the program's exit status: 0; 1 after a runtime error or when there is no display to show
// the window on; 2 for a command line it cannot follow.
[[nodiscard]] int start(int& argc, char** argv, const ProjectDescription& project);

} // namespace dorvanel
