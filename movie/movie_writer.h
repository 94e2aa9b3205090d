#pragma once

#include "drawing_surface.h"
#include "field_looks.h"
#include "movie_request.h"
#include "recorded_run.h"

#include <QString>
#include <functional>

namespace dorvanel {

struct MovieOutcome {
    enum class Status { Written, Cancelled, Failed };
    Status status;
    QString failure; // why, when it failed
};

// Hears the share of the movie made, from 0 to 1, often; answers false to stop it.
using MovieProgress = std::function<bool(double done)>;

// Writes a movie of the run: the run's steps spread evenly over its frames, the first frame the
// window as the run found it and the last the window at its end. In the format the path's
// extension names; a file is there afterwards only if it was written whole. Works on any thread.
[[nodiscard]] MovieOutcome writeMovie(const RecordedRun& run, const FieldLooks& fields,
                                      const DrawingSurface::Style& style,
                                      const MovieRequest& request, const MovieProgress& progress);

} // namespace dorvanel
