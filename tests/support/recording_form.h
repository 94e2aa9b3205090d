/*
 * A Form that draws nothing and logs every call made on it. Point is the only call that advances
 * the step counter, so each logged call carries the number of the last Point before it, and calls
 * made before the first Point carry step 0. Circle, Print and text written to either field are
 * appended with the current step, while present only counts. colourAt is a replaceable function
 * that answers Point, and callsOf filters the log by kind and, optionally, by step.
 */
#pragma once

// A Form that draws nothing and remembers every call the handler makes, numbered by step: each
// step of the animation begins with its one Point call.
#include "form.h"

#include <functional>
#include <string>
#include <vector>

namespace dorvanel {

// One logged call; the fields its kind does not use keep their defaults.
struct RecordedCall {
    enum class Kind { Point, Circle, Print, Text };
    Kind kind;
    // Step 0 for any call made before the first Point.
    int step;
    float x = 0, y = 0, radius = 0, aspect = 0;
    ColourValue colour = 0;
    DynamicNumber value{};
    std::string field{};
    std::string text{};
};

class RecordingForm final : public Form {
public:
    RecordingForm(float width, float height) : width_(width), height_(height) {}

    // What Point answers; by default a dark grey inside the area and kOutside beyond it.
    std::function<ColourValue(float, float)> colourAt = [this](float x, float y) {
        // The area is half-open: with a width of 100, x = 99.5 answers 0x202020 and x = 100
        // answers kOutside.
        return x >= 0 && y >= 0 && x < width_ && y < height_ ? 0x202020 : kOutside;
    };

    [[nodiscard]] float ScaleWidth() const override { return width_; }
    [[nodiscard]] float ScaleHeight() const override { return height_; }
    [[nodiscard]] ColourValue Point(float x, float y) override {
        // Incremented before logging, so the first Point is step 1 and each Point belongs to the
        // step it opens.
        ++steps_;
        // colourAt is read on every call, so a test can replace it at any time to make Point
        // answer anything.
        const ColourValue colour = colourAt(x, y);
        calls_.push_back(
            {.kind = RecordedCall::Kind::Point, .step = steps_, .x = x, .y = y, .colour = colour});
        return colour;
    }
    void Circle(float x, float y, float radius, ColourValue colour, float aspect) override {
        calls_.push_back({.kind = RecordedCall::Kind::Circle,
                          .step = steps_,
                          .x = x,
                          .y = y,
                          .radius = radius,
                          .aspect = aspect,
                          .colour = colour});
    }
    void Print(DynamicNumber value) override {
        calls_.push_back({.kind = RecordedCall::Kind::Print, .step = steps_, .value = value});
    }
    [[nodiscard]] TextField& Text1() override { return text1_; }
    [[nodiscard]] TextField& Text2() override { return text2_; }
    // Only counted; it leaves no entry in the log.
    void present() override { ++presents_; }

    [[nodiscard]] int steps() const noexcept { return steps_; }
    [[nodiscard]] int presents() const noexcept { return presents_; }
    [[nodiscard]] const std::vector<RecordedCall>& calls() const noexcept { return calls_; }

    // The calls of one kind, or of one kind in one step.
    [[nodiscard]] std::vector<RecordedCall> callsOf(RecordedCall::Kind kind, int step = 0) const {
        std::vector<RecordedCall> found;
        for (const RecordedCall& call : calls_)
            if (call.kind == kind && (step == 0 || call.step == step))
                found.push_back(call);
        return found;
    }

private:
    // Writes to the field go into the owning form's log, tagged with the current step and the
    // field's name.
    class Field final : public TextField {
    public:
        Field(RecordingForm& form, const char* name) : form_(form), name_(name) {}
        void setText(std::string_view text) override {
            form_.calls_.push_back({.kind = RecordedCall::Kind::Text,
                                    .step = form_.steps_,
                                    .field = name_,
                                    .text = std::string(text)});
        }

    private:
        RecordingForm& form_;
        const char* name_;
    };

    float width_;
    float height_;
    int steps_ = 0;
    int presents_ = 0;
    std::vector<RecordedCall> calls_;
    Field text1_{*this, "Text1"};
    Field text2_{*this, "Text2"};
};

} // namespace dorvanel
