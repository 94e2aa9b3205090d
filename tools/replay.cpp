// dorvanel-replay: one click's run of the real handler on the real window, offscreen, with every
// call the handler makes written to stdout as JSON Lines.
//
//     dorvanel-replay [--width W] [--height H] [--png FILE] [--window-png FILE]
//                     [--movie FILE [--length S] [--fps N]]
//                     [--poster FILE [--scale K] [--page SIZE[,portrait|landscape]]]
//
// --png saves the drawing area as the handler sees it; --window-png the whole window as a user
// sees it, the fields included; --movie the run as a movie, --poster the window as a poster, as
// the window's menu makes them.
#include "call_log.h"
#include "click.h"
#include "field_looks.h"
#include "form_window.h"
#include "movie_writer.h"
#include "picture_file.h"
#include "poster_saving.h"
#include "program.h"
#include "qt_conversions.h"
#include "run_recorder.h"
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
    std::string movie;
    MovieRequest request;
    std::string poster;
    PosterRequest posterRequest;
};

constexpr const char* kUsage =
    "usage: dorvanel-replay [--width W] [--height H] [--png FILE] [--window-png FILE]\n"
    "                       [--movie FILE [--length S] [--fps N]]\n"
    "                       [--poster FILE [--scale K] [--page SIZE[,portrait|landscape]]]\n";

std::optional<int> wholeNumber(const char* text, long least, long most) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < least || value > most)
        return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> extent(const char* text) {
    return wholeNumber(text, 0, 16384);
}

std::optional<int> rate(const char* text) {
    const auto value = wholeNumber(text, 1, 1000);
    for (const int offered : MovieRequest::kRates) {
        if (value == offered)
            return value;
    }
    return std::nullopt;
}

std::optional<int> scale(const char* text) {
    const auto value = wholeNumber(text, 1, 1000);
    for (const int offered : kPosterScales) {
        if (value == offered)
            return value;
    }
    return std::nullopt;
}

// A4, a3,portrait, Letter,landscape: a page by its name, and its orientation.
bool readPage(const char* text, PosterRequest& request) {
    const QStringList parts = QString::fromUtf8(text).split(QLatin1Char(','));
    if (parts.size() > 2)
        return false;
    if (parts.size() == 2) {
        if (parts[1].compare(QLatin1String("portrait"), Qt::CaseInsensitive) == 0)
            request.orientation = QPageLayout::Portrait;
        else if (parts[1].compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0)
            request.orientation = QPageLayout::Landscape;
        else
            return false;
    }
    for (const PosterPage& page : kPosterPages) {
        if (parts[0].compare(QLatin1String(page.name), Qt::CaseInsensitive) == 0) {
            request.page = page.id;
            return true;
        }
    }
    return false;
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
        } else if (std::strcmp(argv[i], "--movie") == 0 && hasValue && *argv[i + 1] != '\0') {
            options.movie = argv[++i];
        } else if (std::strcmp(argv[i], "--poster") == 0 && hasValue && *argv[i + 1] != '\0') {
            options.poster = argv[++i];
        } else if (std::strcmp(argv[i], "--scale") == 0 && hasValue) {
            const auto k = scale(argv[++i]);
            if (!k)
                return std::nullopt;
            options.posterRequest.scale = *k;
        } else if (std::strcmp(argv[i], "--page") == 0 && hasValue) {
            if (!readPage(argv[++i], options.posterRequest))
                return std::nullopt;
        } else if (std::strcmp(argv[i], "--length") == 0 && hasValue) {
            const auto seconds =
                wholeNumber(argv[++i], MovieRequest::kShortest, MovieRequest::kLongest);
            if (!seconds)
                return std::nullopt;
            options.request.seconds = *seconds;
        } else if (std::strcmp(argv[i], "--fps") == 0 && hasValue) {
            const auto framesPerSecond = rate(argv[++i]);
            if (!framesPerSecond)
                return std::nullopt;
            options.request.framesPerSecond = *framesPerSecond;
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
        std::fputs("  W and H are whole numbers of pixels from 0 to 16384; FILE is not empty;\n"
                   "  S is a whole number of seconds from 1 to 120; N is 24, 30 or 60;\n"
                   "  K is 2, 4 or 8; SIZE is A4, A3, A2, Letter or Tabloid\n",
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

    // Recorded only for a poster: the record watches the window from before the run.
    std::optional<PosterSaving> posters;
    if (!options->poster.empty())
        posters.emplace(
            window, kDorvanelWindow,
            PosterPhotographs{QString::fromUtf8(kDorvanelWindow.picture), kPrintPicture});
    CallLog log(window.form(), stdout);
    // Recorded only for a movie: the recording starts with a copy of the window's picture.
    std::optional<RunRecorder> recorder;
    if (!options->movie.empty())
        recorder.emplace(log, runStartOf(window));
    try {
        Click(recorder ? static_cast<Form&>(*recorder) : log);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dorvanel-replay: the run ended with a runtime error: %s\n",
                     error.what());
        return 1;
    }
    // Whole or not at all, as the window saves a picture.
    const auto save = [](const QImage& image, const std::string& file) {
        if (file.empty())
            return true;
        const auto failure = savePicture(image, QString::fromStdString(file));
        if (failure)
            std::fprintf(stderr, "dorvanel-replay: cannot write %s: %s\n", file.c_str(),
                         qUtf8Printable(*failure));
        return !failure;
    };
    // The window as the screen would show it once the run has presented its last drawings.
    bool saved = save(window.form().image(), options->png) &&
                 save(window.grab().toImage(), options->windowPng);
    if (saved && !options->movie.empty()) {
        const auto run = recorder->take();
        const FieldLooks looks(kDorvanelWindow, *run, window.devicePixelRatioF());
        MovieRequest request = options->request;
        request.path = QString::fromStdString(options->movie);
        const WriteOutcome outcome = writeMovie(*run, looks, drawingStyle(kDorvanelWindow), request,
                                                [](double) { return true; });
        if (outcome.status != WriteOutcome::Status::Written) {
            std::fprintf(stderr, "dorvanel-replay: cannot write the movie %s: %s\n",
                         options->movie.c_str(), qUtf8Printable(outcome.failure));
            saved = false;
        }
    }
    if (saved && posters) {
        PosterRequest request = options->posterRequest;
        request.path = QString::fromStdString(options->poster);
        const WriteOutcome outcome =
            writePoster(posters->scene(posterPixelRatio(request, window.size())), request);
        if (outcome.status != WriteOutcome::Status::Written) {
            std::fprintf(stderr, "dorvanel-replay: cannot write the poster %s: %s\n",
                         options->poster.c_str(), qUtf8Printable(outcome.failure));
            saved = false;
        }
    }
    // A log cut short by a full disk or a closed pipe must not pass for a whole one.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "dorvanel-replay: cannot write the log: %s\n",
                     errno != 0 ? std::strerror(errno) : "a write failed");
        return 1;
    }
    return saved ? 0 : 1;
}
