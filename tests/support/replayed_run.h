#pragma once

// What a run of the real handler leaves on the window, drawn offscreen by dorvanel-replay: the
// display tests compare the screen with it once a run has ended.
#include <QImage>
#include <QRegion>
#include <string>

namespace dorvanel {

struct ReplayedRun {
    QImage area;          // the drawing area after the run, at the stored size
    QRegion clockLines;   // where the run printed the time and the date, which differ run to run
    QRegion sampledClock; // the ellipses whose colour was sampled there, or in one of them
    std::string failure;  // empty when the replay ran
};

// The run at the stored size. Its path is the program's, and so are the colours it samples, but
// where the walker samples a clock line: there the time the replay printed may differ from the
// program's (a run on either side of ten o'clock), and so may every ellipse drawn in that colour
// and every colour sampled from such an ellipse in turn.
[[nodiscard]] ReplayedRun replayRun(const std::string& replay);

// The same, from the replay's picture of the drawing area and its log.
[[nodiscard]] ReplayedRun replayedRunFromLog(QImage area, const QByteArray& log);

// Pixels of a screenshot of the window, outside the fields and the clock lines, that differ from
// the replayed area.
[[nodiscard]] int pixelsUnlikeReplay(const QImage& shown, const ReplayedRun& replayed);

} // namespace dorvanel
