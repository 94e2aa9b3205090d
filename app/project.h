#pragma once

#include "click.h"
#include "program.h"
#include "start.h"
#include "window_settings.h"

namespace dorvanel {

// The program as the runtime starts it: its window, its handler and its names. What it adds to the
// window beyond the runtime's own is the executable's to choose.
[[nodiscard]] inline ProjectDescription dorvanelProject() {
    return {
        .startUpForm = kDorvanelWindow,
        .click = Click,
        .applicationName = kProgramName,
        .organisationName = "none",
        .version = kShownVersion,
        .summary = "Shows a night photograph; a click on it runs a drawing animation over it.",
        .desktopFileName = kProgramName,
        .addToWindow = nullptr,
    };
}

} // namespace dorvanel
