// Renders the program's background picture and icon into the folder it is given. Everything is
// seeded, nothing reads the clock: run twice, it writes the same bytes twice.
#include "desktop_icon.h"
#include "icon_file.h"
#include "jpeg_file.h"
#include "night_photograph.h"
#include "png_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace dorvanel {
namespace {

constexpr int kJpegQuality = 98;
// The photograph for posters: four times the size, so that a poster of up to four times the
// window's size shows detail the photograph of the window's size cannot have. A lower quality
// keeps the grain, and the file, within reason.
constexpr int kPrintFactor = DORVANEL_PRINT_PHOTOGRAPH_FACTOR; // from the build
constexpr int kPrintJpegQuality = 90;
// The sizes a desktop asks for beyond the window's own 16 and 32: docks, launcher grids and
// software centres.
constexpr int kDesktopIconSizes[] = {DORVANEL_DRAWN_ICON_SIZES}; // from the build

// Share of pixels whose every channel is below 40: the picture is meant to be mostly night.
double darkShare(const assets::RgbImage& image) {
    long dark = 0;
    for (std::size_t i = 0; i < image.bytes.size(); i += 3) {
        if (image.bytes[i] < 40 && image.bytes[i + 1] < 40 && image.bytes[i + 2] < 40)
            ++dark;
    }
    return static_cast<double>(dark) / (image.width * image.height);
}

} // namespace
} // namespace dorvanel

int main(int argc, char** argv) {
    using namespace dorvanel;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const assets::RgbImage photograph = assets::renderNightPhotograph();
    std::printf("night.jpg: %dx%d, %.1f %% dark\n", photograph.width, photograph.height,
                100 * darkShare(photograph));
    if (!assets::writeJpeg(folder + "/night.jpg", photograph, kJpegQuality))
        return 1;
    const assets::RgbImage print = assets::renderNightPhotograph(kPrintFactor);
    if (!assets::writeJpeg(folder + "/night-print.jpg", print, kPrintJpegQuality))
        return 1;
    const std::vector<assets::IconImage> icons = {assets::renderPyramid(32),
                                                  assets::renderPyramid(16)};
    if (!assets::writeIcon(folder + "/dorvanel.ico", icons))
        return 1;
    std::filesystem::create_directories(folder + "/icons");
    for (const int size : kDesktopIconSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        if (!assets::writePng(folder + "/icons/" + name + ".png", assets::renderDesktopIcon(size)))
            return 1;
    }
    std::ofstream(folder + "/icons/dorvanel.svg") << assets::desktopIconSvg();
    return 0;
}
