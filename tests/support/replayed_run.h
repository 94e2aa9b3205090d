#pragma once

// What a run of the real handler leaves on the window, drawn offscreen by dorvanel-replay: the
// display tests compare the screen with it once a run has ended.
#include <QImage>
#include <QRegion>
#include <chrono>
#include <functional>
#include <string>

namespace dorvanel {

struct ReplayedRun {
    QImage area;         // the drawing area after the run, at the stored size
    QRegion clockLines;  // where the run printed the time and the date, which differ run to run
    std::string failure; // empty when the replay ran
};

// The run at the stored size. Its path is the program's; the colours it samples are too, but for
// one place where the walker samples the first character of a clock line: the two agree while
// that character does, as within the same hour.
[[nodiscard]] ReplayedRun replayRun(const std::string& replay);

// Pixels of a screenshot of the window, outside the fields and the clock lines, that differ from
// the replayed area.
[[nodiscard]] int pixelsUnlikeReplay(const QImage& shown, const ReplayedRun& replayed);

// The window once it shows something other than `before` and then holds still, outside its
// fields: a run draws at every step, so a still window is one whose run has ended. A null image
// if it never does.
[[nodiscard]] QImage captureWhenStill(const std::function<QImage()>& capture, const QImage& before,
                                      std::chrono::seconds patience);

} // namespace dorvanel
