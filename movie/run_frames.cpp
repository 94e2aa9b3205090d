/*
 * Rebuilds a recorded run's pictures by replaying its calls onto a private SurfaceForm whose view
 * and own fields go nowhere, then painting the two field texts over the result. The form, texts_
 * and replayed_ (the count of calls already replayed) advance together, so a request for a larger
 * step count replays only the new calls. A smaller count restarts from the run's start.
 * stepsShownAt maps a moment of a showing to a step count.
 */
#include "run_frames.h"

#include <QPainter>
#include <utility>

namespace dorvanel {

RunFrames::RunFrames(const RecordedRun& run, const FieldLooks& fields, DrawingSurface::Style style)
    : run_(run), fields_(fields),
      view_(run.start().area.deviceIndependentSize().toSize(), run.start().area.devicePixelRatio()),
      form_(view_, DrawingSurface(QImage(), std::move(style)), noField_, noField_),
      texts_(run.start().texts) {
    // The form begins at the run's recorded picture and drawing position, since it was built over
    // an empty image.
    form_.startFrom(run.start().area, run.start().position);
}

QImage RunFrames::after(int steps) {
    drawUpTo(steps);
    QImage frame = form_.image().copy();
    QPainter painter(&frame);
    paintFields(painter);
    return frame;
}

void RunFrames::paintAfter(QPainter& painter, int steps) {
    drawUpTo(steps);
    painter.drawImage(QPointF(0, 0), form_.image());
    paintFields(painter);
}

void RunFrames::drawUpTo(int steps) {
    const auto calls = run_.callsUpTo(steps);
    // Fewer calls than already replayed means going backward, and drawn calls cannot be undone, so
    // everything restarts from the run's start.
    if (calls.size() < replayed_) {
        form_.startFrom(run_.start().area, run_.start().position);
        texts_ = run_.start().texts;
        replayed_ = 0;
    }
    for (; replayed_ < calls.size(); ++replayed_)
        replay(calls[replayed_]);
}

void RunFrames::paintFields(QPainter& painter) const {
    for (int field = 0; field < 2; ++field)
        fields_.draw(painter, field, texts_[static_cast<std::size_t>(field)]);
}

void RunFrames::replay(const RecordedRun::Call& call) {
    if (const auto* ellipse = std::get_if<RecordedRun::Ellipse>(&call)) {
        form_.Circle(ellipse->x, ellipse->y, ellipse->radius, ellipse->colour, ellipse->aspect);
    } else if (const auto* printed = std::get_if<RecordedRun::Printed>(&call)) {
        form_.Print(printed->value);
    } else if (const auto* text = std::get_if<RecordedRun::FieldText>(&call)) {
        texts_[static_cast<std::size_t>(text->field)] = run_.text(text->textIndex);
    }
}

// Rounded half up, in whole numbers, so that a movie's frame and a playback's moment at the same
// share show the same step.
int stepsShownAt(long long elapsed, long long length, int steps) {
    if (length <= 0 || elapsed >= length)
        return steps;
    if (elapsed <= 0)
        return 0;
    // Adding length before dividing by 2 × length rounds half up: elapsed 1, length 4 and steps 2
    // give (4 + 4) / 8 = 1, where 1 × 2 / 4 is 0.5.
    const long long twice = 2 * elapsed * steps + length;
    return static_cast<int>(twice / (2 * length));
}

} // namespace dorvanel
