/*
 * Records a run while passing each call on to the target form. Point marks the start of a step,
 * and Circle and Print are stored with their arguments. The two wrapped fields store a FieldText
 * only when their text differs from what they last showed, starting from the start's texts.
 * runStartOf captures the window's picture, drawing position and field texts.
 */
#include "run_recorder.h"

#include "form_window.h"

#include <utility>

namespace dorvanel {

RunRecorder::RunRecorder(Form& target, RunStart start)
    : ForwardingForm(target), run_(std::make_unique<RecordedRun>(std::move(start))),
      text1_(*this, target.Text1(), 0, run_->start().texts[0]),
      text2_(*this, target.Text2(), 1, run_->start().texts[1]) {}

ColourValue RunRecorder::Point(float x, float y) {
    run_->beginStep();
    return target().Point(x, y);
}

void RunRecorder::Circle(float x, float y, float radius, ColourValue colour, float aspect) {
    run_->add(RecordedRun::Ellipse{x, y, radius, colour, aspect});
    target().Circle(x, y, radius, colour, aspect);
}

void RunRecorder::Print(DynamicNumber value) {
    run_->add(RecordedRun::Printed{value});
    target().Print(value);
}

RunRecorder::RecordedField::RecordedField(RunRecorder& recorder, TextField& target, int field,
                                          const QString& text)
    : recorder_(recorder), target_(target), field_(field), shown_(text.toStdString()) {}

void RunRecorder::RecordedField::setText(std::string_view text) {
    // Repeated sets of the same text record nothing, yet the target still receives every call.
    if (text != shown_) {
        shown_ = text;
        RecordedRun& run = *recorder_.run_;
        const QString changed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        run.add(RecordedRun::FieldText{field_, run.keepText(changed)});
    }
    target_.setText(text);
}

RunStart runStartOf(FormWindow& window) {
    SurfaceForm& form = window.form();
    return {form.image().copy(),
            QPointF(form.currentX(), form.currentY()),
            {window.text1().text(), window.text2().text()}};
}

} // namespace dorvanel
