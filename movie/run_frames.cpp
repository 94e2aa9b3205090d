#include "run_frames.h"

#include <QPainter>
#include <utility>

namespace dorvanel {

RunFrames::RunFrames(const RecordedRun& run, const FieldLooks& fields, DrawingSurface::Style style)
    : run_(run), fields_(fields),
      view_(run.start().area.deviceIndependentSize().toSize(), run.start().area.devicePixelRatio()),
      form_(view_, DrawingSurface(QImage(), std::move(style)), noField_, noField_),
      texts_(run.start().texts) {
    form_.startFrom(run.start().area, run.start().position);
}

QImage RunFrames::after(int steps) {
    const auto calls = run_.callsUpTo(steps);
    for (; replayed_ < calls.size(); ++replayed_)
        replay(calls[replayed_]);
    QImage frame = form_.image().copy();
    QPainter painter(&frame);
    for (int field = 0; field < 2; ++field)
        fields_.draw(painter, field, texts_[static_cast<std::size_t>(field)]);
    return frame;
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

// Rounded half up: frame k shows round(k × steps / (frames − 1)) steps.
int stepsShownBy(int frame, int frames, int steps) {
    if (frames <= 1)
        return steps;
    const long long twice = 2LL * frame * steps + (frames - 1);
    return static_cast<int>(twice / (2LL * (frames - 1)));
}

} // namespace dorvanel
