#pragma once

#include "forwarding_form.h"
#include "recorded_run.h"

#include <memory>
#include <string>

namespace dorvanel {

class FormWindow;

// A Form that passes every call of one run on to the window's form and keeps what it changed,
// so that the run can be shown again: the calls that draw or print, with the values drawn, and
// the fields' texts where they change.
class RunRecorder final : public ForwardingForm {
public:
    RunRecorder(Form& target, RunStart start);

    [[nodiscard]] ColourValue Point(float x, float y) override;
    void Circle(float x, float y, float radius, ColourValue colour, float aspect) override;
    void Print(DynamicNumber value) override;
    [[nodiscard]] TextField& Text1() override { return text1_; }
    [[nodiscard]] TextField& Text2() override { return text2_; }

    // The recording so far; the recorder keeps none of it.
    [[nodiscard]] std::unique_ptr<RecordedRun> take() { return std::move(run_); }

private:
    class RecordedField final : public TextField {
    public:
        RecordedField(RunRecorder& recorder, TextField& target, int field, const QString& text);
        void setText(std::string_view text) override;

    private:
        RunRecorder& recorder_;
        TextField& target_;
        int field_;
        std::string shown_; // UTF-8, so that the same text costs no conversion
    };

    std::unique_ptr<RecordedRun> run_;
    RecordedField text1_;
    RecordedField text2_;
};

// The window as a run would find it now.
[[nodiscard]] RunStart runStartOf(FormWindow& window);

} // namespace dorvanel
