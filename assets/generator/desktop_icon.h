#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dorvanel::assets {

// A square image in full colour with straight alpha, RGBA row by row from the top.
struct RgbaImage {
    int size = 0;
    std::vector<std::uint8_t> rgba;
};

// The pyramid of the window icon for the desktop's launchers and software centres, drawn for
// the size asked: the same design (silver lit face, grey shaded face, white front ridge, black
// outline, transparent ground), with its edges antialiased.
[[nodiscard]] RgbaImage renderDesktopIcon(int size);

// The same pyramid as scalable vector graphics.
[[nodiscard]] std::string desktopIconSvg();

} // namespace dorvanel::assets
