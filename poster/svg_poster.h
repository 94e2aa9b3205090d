#pragma once

#include "poster_scene.h"
#include "poster_writer.h"

#include <QString>

namespace dorvanel {

// The picture as an SVG drawing written straight, element by element: one <ellipse> for each
// ellipse drawn (a flat one is a <line>), each trace line a <text>, the photograph its own JPEG
// data unchanged and the fields their looks as PNG data. Restores are clip paths. In the area's
// pixels as the drawing's units.
[[nodiscard]] WriteOutcome writeSvgPoster(const PosterScene& scene, const QString& path,
                                          const WriteProgress& progress = {});

} // namespace dorvanel
