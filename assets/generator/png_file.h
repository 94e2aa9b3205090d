#pragma once

#include "desktop_icon.h"

#include <string>

namespace dorvanel::assets {

// Writes an 8-bit RGBA PNG, compressed at zlib's best. Returns false, having said why on stderr,
// if it cannot.
[[nodiscard]] bool writePng(const std::string& path, const RgbaImage& image);

} // namespace dorvanel::assets
