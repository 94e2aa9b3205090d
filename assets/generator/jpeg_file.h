#pragma once

#include "night_photograph.h"

#include <string>

namespace dorvanel::assets {

// Writes a baseline JPEG as an image editor would: JFIF 1.02 at 72 dpi, full-resolution colour,
// a restart marker after every row of blocks, an embedded sRGB profile and the editor's XMP
// and Photoshop resource segments. Returns false, having said why on stderr, if it cannot.
[[nodiscard]] bool writeJpeg(const std::string& path, const RgbImage& image, int quality);

} // namespace dorvanel::assets
