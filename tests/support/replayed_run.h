#pragma once

// What a run of the real handler leaves on the window, drawn offscreen by dorvanel-replay: the
// display tests compare the screen with it once a run has ended.
#include <QDateTime>
#include <QImage>
#include <QRegion>
#include <string>

namespace dorvanel {

struct ReplayedRun {
    QImage area;          // the drawing area after the run, at the stored size
    QRegion clockLines;   // where the run printed the time and the date, which differ run to run
    QRegion sampledClock; // the ellipses whose colour was sampled there, or in one of them
    QDateTime from, to;   // when the replay ran, by the local clock
    std::string failure;  // empty when the replay ran
};

// The run at the stored size. Its path is the program's, and so are the colours it samples, but
// where the walker samples a clock line, which it does at the first character of the hour: there
// the replay's colour differs from the program's when an hour began between the two runs (one
// at 9:59, the other at 10:00), and so may every ellipse drawn in that colour, and every colour
// sampled from such an ellipse in turn.
[[nodiscard]] ReplayedRun replayRun(const std::string& replay);

// The same, from the replay's picture of the drawing area and its log.
[[nodiscard]] ReplayedRun replayedRunFromLog(QImage area, const QByteArray& log);

// The window's two fields, where a caret blinks: comparisons of the window leave them out.
[[nodiscard]] QRegion fieldsRegion();

// Pixels of the first picture of the window, outside its fields, that differ from the second.
[[nodiscard]] int pixelsUnlikeOutsideFields(const QImage& one, const QImage& other);

// Pixels of a screenshot of the window that differ from the replayed area, outside the fields
// and the clock lines, for a run clicked at `clicked`. Where an hour began between that and the
// replay, the ellipses coloured from the clock lines are left out as well.
[[nodiscard]] int pixelsUnlikeReplay(const QImage& shown, const ReplayedRun& replayed,
                                     const QDateTime& clicked);

} // namespace dorvanel
