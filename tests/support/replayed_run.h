#pragma once

// What a run of the real handler leaves on the window, drawn offscreen by dorvanel-replay: the
// display tests compare the screen with it once a run has ended. The replay and the program both
// run under the fixed clock, so the two draw the same picture to the last pixel, the printed
// time and date and the colours sampled from them included.
#include <QImage>
#include <set>
#include <string>

namespace dorvanel {

struct ReplayedRun {
    QImage area;                      // the drawing area after the run, at the stored size
    std::set<std::string> clockTexts; // the times and dates it printed
    std::string failure;              // empty when the replay ran
};

// The run at the stored size, under the fixed clock.
[[nodiscard]] ReplayedRun replayRun();

// Pixels of a screenshot of the window that differ from the replayed area, outside the fields.
[[nodiscard]] int pixelsUnlikeReplay(const QImage& shown, const ReplayedRun& replayed);

} // namespace dorvanel
