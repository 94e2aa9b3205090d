#pragma once

#include "click.h"
#include "program.h"
#include "start.h"
#include "window_settings.h"

#include <QtGlobal>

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
        .summary = QT_TRANSLATE_NOOP(
            "CommandLine",
            "Shows a night photograph; a click on it runs a drawing animation over it."),
        .desktopFileName = kProgramName,
        .translationsFolder = kTranslationsFolder,
        .options = {},
        .windowHelp = {},
        .addToWindow = nullptr,
    };
}

} // namespace dorvanel
