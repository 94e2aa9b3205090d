/*
 * Adds the executable's window features and the command-line options that steer them. The options
 * table feeds the command line and --help. The runtime passes the options it read to
 * addWindowFeatures, whose WindowFeatures builds the run recording first and shares it with movie
 * saving and slow motion. It adds a screensaver when --screensaver, --root or --window-id is
 * given. The two helpers turn those options into a slow-motion length and an X11 host window,
 * throwing CommandLineMistake where they cannot be followed.
 */
#include "window_features.h"

#include "host_window.h"
#include "window_settings.h"

#include <QtGlobal>

namespace dorvanel {

namespace {

// Option names without their leading dashes; the table and every lookup in GivenOptions share
// these, so a name changed here changes both.
constexpr const char* kSlowMotion = "slow-motion";
constexpr const char* kScreensaver = "screensaver";
constexpr const char* kRoot = "root";
constexpr const char* kWindowId = "window-id";

using Value = ProgramOption::Value;

constexpr ProgramOption kOptions[] = {
    {kSlowMotion, Value::Optional,
     QT_TRANSLATE_NOOP("CommandLine",
                       "      --slow-motion[=SECONDS]  play every run slowly in the window, over "
                       "SECONDS\n"
                       "                               (as the menu last set it, else 10)\n"),
     SlowMotion::checkLength},
    {kScreensaver, Value::None,
     QT_TRANSLATE_NOOP("CommandLine",
                       "      --screensaver            show runs one after another, full screen, "
                       "until a key,\n"
                       "                               a click or a move of the pointer\n")},
    {kRoot, Value::None,
     QT_TRANSLATE_NOOP("CommandLine",
                       "      --root                   the screensaver as an XScreenSaver hack, "
                       "drawn into\n"
                       "                               XScreenSaver's window, else over the "
                       "screen (X11)\n")},
    {kWindowId, Value::Required,
     QT_TRANSLATE_NOOP("CommandLine",
                       "      --window-id=ID           the screensaver drawn into the X11 window "
                       "ID\n"),
     checkWindowId},
};

// The length the command line gives, if any; the screensaver always plays slowly.
std::optional<int> slowMotionLength(const GivenOptions& given) {
    // A value given with --slow-motion wins; a bare --slow-motion, or any screensaver option,
    // takes the remembered length; with neither, there is no length.
    const auto asked = given.find(kSlowMotion);
    if (asked != given.end() && asked->second)
        return SlowMotion::readLength(*asked->second); // checked as the command line was read
    const bool screensaver =
        given.contains(kScreensaver) || given.contains(kRoot) || given.contains(kWindowId);
    if (asked != given.end() || screensaver)
        return SlowMotion::rememberedLength();
    return std::nullopt;
}

// The window the hack draws into: the one given, XScreenSaver's, or none, for the whole screen.
std::unique_ptr<QWindow> hostFor(const GivenOptions& given) {
    // The error names --window-id when it is given, since it then decides the window, and
    // otherwise --root.
    const char* option = given.contains(kWindowId) ? kWindowId : kRoot;
    if (!isOnX11())
        throw CommandLineMistake("option '--" + std::string(option) +
                                 "' draws into an X11 window, and this display is not X11");
    const auto id =
        given.contains(kWindowId) ? readWindowId(*given.at(kWindowId)) : xscreensaverWindow();
    if (!id)
        return nullptr;
    HostWindow host = hostWindow(*id);
    if (!host.window)
        throw CommandLineMistake("option '--" + std::string(option) +
                                 "': " + host.failure.toStdString());
    return std::move(host.window);
}

} // namespace

std::span<const ProgramOption> WindowFeatures::options() {
    return kOptions;
}

// Built on the first call and kept for the program's life, so the returned span stays valid.
std::span<const WindowHelp> WindowFeatures::help() {
    static const WindowHelp paragraphs[] = {MovieSaving::help(), SlowMotion::help(),
                                            PosterSaving::help()};
    return paragraphs;
}

// Members initialise in their declared order, so recording_ exists before the movie saving and
// slow motion that take it. screensaver_ is destroyed first, so it never outlives slowMotion_ or
// host_.
WindowFeatures::WindowFeatures(FormWindow& window, const FormSettings& settings,
                               const GivenOptions& given)
    : recording_(window), movieSaving_(window, settings, recording_),
      posterSaving_(window, settings, {QString::fromUtf8(settings.picture), kPrintPicture}),
      slowMotion_(window, settings, recording_, slowMotionLength(given)) {
    // --root or --window-id takes precedence over --screensaver when both are given; hostFor may
    // throw here, before any screensaver exists.
    if (given.contains(kRoot) || given.contains(kWindowId)) {
        host_ = hostFor(given);
        screensaver_ = std::make_unique<Screensaver>(window, slowMotion_, host_.get());
    } else if (given.contains(kScreensaver)) {
        screensaver_ = std::make_unique<Screensaver>(window, slowMotion_);
    }
}

std::unique_ptr<QObject> addWindowFeatures(FormWindow& window, const FormSettings& settings,
                                           const GivenOptions& given) {
    return std::make_unique<WindowFeatures>(window, settings, given);
}

} // namespace dorvanel
