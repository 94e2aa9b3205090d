#pragma once

#include "drawing_surface.h"
#include "field_looks.h"
#include "movie_request.h"
#include "recorded_run.h"
#include "write_outcome.h"

#include <QString>
#include <functional>

namespace dorvanel {

// Writes a movie of the run: the run's steps spread evenly over its frames, the first frame the
// window as the run found it and the last the window at its end. In the format the path's
// extension names; a file is there afterwards only if it was written whole. Works on any thread.
[[nodiscard]] WriteOutcome writeMovie(const RecordedRun& run, const FieldLooks& fields,
                                      const DrawingSurface::Style& style,
                                      const MovieRequest& request, const WriteProgress& progress);

} // namespace dorvanel
