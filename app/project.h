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
        .windowHelp = QT_TRANSLATE_NOOP(
            "CommandLine",
            "In the window: a click on the picture, F5 or the context menu's Run starts a run;\n"
            "Ctrl+Shift+C copies the picture, Ctrl+S saves it. Once a run has ended,\n"
            "Ctrl+Shift+S saves it as a movie (MP4, WebM, WebP or GIF) and Ctrl+R plays it\n"
            "again slowly; Ctrl+M plays every run slowly. While a run plays, Space pauses,\n"
            "Left and Right step, Home and End go to its start and end, Escape stops it.\n"
            "F11 shows the window full screen, and Escape leaves it. Ctrl+Shift+P saves the\n"
            "picture as a poster (PNG, JPEG, PDF or SVG, larger than the screen), Ctrl+P\n"
            "prints it.\n"),
        .addToWindow = nullptr,
    };
}

} // namespace dorvanel
