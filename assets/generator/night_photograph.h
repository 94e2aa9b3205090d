#pragma once

#include <cstdint>
#include <vector>

namespace dorvanel::assets {

// Eight-bit sRGB pixels, three bytes each, row by row from the top.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

// A floodlit clock tower against a night sky, with the date a camera printed in its corner, as a
// long exposure would show it, at `factor` times its own 1024 by 768 pixels. Deterministic: the
// same picture every time.
[[nodiscard]] RgbImage renderNightPhotograph(int factor = 1);

} // namespace dorvanel::assets
