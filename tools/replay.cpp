// dorvanel-replay: one click's run of the real handler on the real window, offscreen, with every
// call the handler makes written to stdout as JSON Lines.
//
//     dorvanel-replay [--width W] [--height H] [--png FILE] [--window-png FILE]
//
// --png saves the drawing area as the handler sees it; --window-png the whole window as a user
// sees it, the fields included.
#include "call_log.h"
#include "click.h"
#include "form_window.h"
#include "program.h"
#include "qt_conversions.h"
#include "window_settings.h"

#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace dorvanel {
namespace {

struct Options {
    int width = clientSize(kDorvanelWindow).width();
    int height = clientSize(kDorvanelWindow).height();
    std::string png;
    std::string windowPng;
};

constexpr const char* kUsage =
    "usage: dorvanel-replay [--width W] [--height H] [--png FILE] [--window-png FILE]\n";

std::optional<int> extent(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < 0 || value > 16384)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        // An empty file name would write nothing and still look like success.
        if (std::strcmp(argv[i], "--png") == 0 && hasValue && *argv[i + 1] != '\0') {
            options.png = argv[++i];
        } else if (std::strcmp(argv[i], "--window-png") == 0 && hasValue && *argv[i + 1] != '\0') {
            options.windowPng = argv[++i];
        } else if ((std::strcmp(argv[i], "--width") == 0 ||
                    std::strcmp(argv[i], "--height") == 0) &&
                   hasValue) {
            const bool isWidth = argv[i][2] == 'w';
            const auto value = extent(argv[++i]);
            if (!value)
                return std::nullopt;
            (isWidth ? options.width : options.height) = *value;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    using namespace dorvanel;
    const auto options = parse(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        std::fputs("  W and H are whole numbers of pixels from 0 to 16384; FILE is not empty\n",
                   stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(kProgramName);
    FormWindow window(kDorvanelWindow, nullptr);
    window.setMinimumSize(0, 0);
    window.resize(options->width, options->height);
    window.show();

    CallLog log(window.form(), stdout);
    try {
        Click(log);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dorvanel-replay: the run ended with a runtime error: %s\n",
                     error.what());
        return 1;
    }
    const auto save = [](const QImage& image, const std::string& file) {
        if (file.empty() || image.save(QString::fromStdString(file)))
            return true;
        std::fprintf(stderr, "dorvanel-replay: cannot write %s\n", file.c_str());
        return false;
    };
    // The window as the screen would show it once the run has presented its last drawings.
    const bool saved = save(window.form().image(), options->png) &&
                       save(window.grab().toImage(), options->windowPng);
    // A log cut short by a full disk or a closed pipe must not pass for a whole one.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "dorvanel-replay: cannot write the log: %s\n",
                     errno != 0 ? std::strerror(errno) : "a write failed");
        return 1;
    }
    return saved ? 0 : 1;
}
