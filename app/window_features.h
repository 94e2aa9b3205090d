#pragma once

#include "command_line.h"
#include "form_settings.h"
#include "movie_saving.h"
#include "poster_saving.h"
#include "run_recording.h"
#include "screensaver.h"
#include "slow_motion.h"

#include <QObject>
#include <QWindow>
#include <memory>
#include <span>

namespace dorvanel {

class FormWindow;

// What dorvanel adds to its window beyond the runtime's own: every run recorded, kept as a movie
// and watched slowly; the window's picture as posters, PDF, SVG and prints; and the screensaver,
// when the command line asks for it.
class WindowFeatures final : public QObject {
public:
    // The options it takes, for the command line and --help, and what --help says of what it adds
    // to the window.
    [[nodiscard]] static std::span<const ProgramOption> options();
    [[nodiscard]] static std::span<const WindowHelp> help();

    // Throws CommandLineMistake for options that cannot be followed on this display.
    WindowFeatures(FormWindow& window, const FormSettings& settings, const GivenOptions& given);

private:
    RunRecording recording_;
    MovieSaving movieSaving_;
    PosterSaving posterSaving_;
    SlowMotion slowMotion_;
    std::unique_ptr<QWindow> host_;
    std::unique_ptr<Screensaver> screensaver_;
};

[[nodiscard]] std::unique_ptr<QObject>
addWindowFeatures(FormWindow& window, const FormSettings& settings, const GivenOptions& given);

} // namespace dorvanel
