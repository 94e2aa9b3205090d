#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dorvanel::assets {

// A square image in the sixteen colours of the classic palette, with its transparency mask.
struct IconImage {
    int size = 0;
    std::vector<std::uint8_t> colours; // palette indices, row by row from the top
    std::vector<bool> transparent;
};

// A grey-and-black triangular pyramid on a transparent ground, shaded so that its three
// dimensions read even at 16 by 16.
[[nodiscard]] IconImage renderPyramid(int size);

// The icon file: a directory, then each image as a 4-bit bitmap followed by its mask.
[[nodiscard]] std::vector<std::uint8_t> encodeIcon(const std::vector<IconImage>& images);

[[nodiscard]] bool writeIcon(const std::string& path, const std::vector<IconImage>& images);

} // namespace dorvanel::assets
