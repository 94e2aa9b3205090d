#include "click.h"

#include "clock.h"
#include "exact_rounding.h"
#include "maths.h"
#include "pacing.h"

#include <array>
#include <cstdint>

namespace dorvanel {

namespace {

// The constants, each a dynamic number of the kind it takes part in the arithmetic as: a 16-bit
// integer where it is whole, so that it widens no result, a double where it is fractional.
constexpr DynamicNumber kTangentFactorX = DynamicNumber::fromInt16(3);
constexpr DynamicNumber kTangentFactorY = DynamicNumber::fromInt16(2);
constexpr DynamicNumber kSampleOffsetX = DynamicNumber::fromInt16(4);
constexpr DynamicNumber kSampleOffsetY = DynamicNumber::fromInt16(2);
constexpr DynamicNumber kBound = DynamicNumber::fromInt16(0);
constexpr DynamicNumber kAspectModulus = DynamicNumber::fromInt16(32);
constexpr DynamicNumber kRadiusDivisor = DynamicNumber::fromInt16(3);
constexpr DynamicNumber kPauseStart = DynamicNumber::fromInt16(1);
constexpr DynamicNumber kTraceLimit = DynamicNumber::fromInt16(3);
constexpr DynamicNumber kTraceDrop = DynamicNumber::fromInt16(8);
constexpr float kHalfDivisor = 2.0f;   // of the initial halves and of the references
constexpr float kTenthDivisor = 10.0f; // of the references
constexpr double kStepIncrement = 0.25;
constexpr double kEndFraction = 0.5;

// One run of the animation: the walker's four working values, made afresh for every click.
class Run {
public:
    Run(Form& form, StepWait wait)
        : form_(form), wait_(wait), x_(half(form.ScaleWidth())), y_(half(form.ScaleHeight())),
          pause_(kPauseStart), t_(DynamicNumber::fromInt16(0)) {}

    // One step; false once the run has ended.
    bool step() {
        move();
        t_ = t_ + DynamicNumber::fromDouble(kStepIncrement);
        bound();
        drawEllipse();
        wait_(pause_);
        pause_ = kPauseStart;
        trace();
        form_.present();
        if (t_ > scaleWidth() * DynamicNumber::fromDouble(kEndFraction))
            return false;
        form_.Text1().setText("dorvanel");
        form_.Text2().setText(" ");
        return true;
    }

private:
    struct TraceLine {
        std::int16_t modulus;
        DynamicNumber (*value)(Run&);
    };
    static const std::array<TraceLine, 10> kTrace;

    static DynamicNumber half(float extent) {
        return (DynamicNumber::fromSingle(extent) / DynamicNumber::fromSingle(kHalfDivisor))
            .toSingle();
    }

    [[nodiscard]] DynamicNumber scaleWidth() const {
        return DynamicNumber::fromSingle(form_.ScaleWidth());
    }
    [[nodiscard]] DynamicNumber scaleHeight() const {
        return DynamicNumber::fromSingle(form_.ScaleHeight());
    }

    // The move: the tangents throw the walker anywhere, the cosine and sine bring it back within
    // the area's extent, unless it sits exactly on its reference.
    void move() {
        x_ = kTangentFactorX * x_ * Tan(y_);
        y_ = kTangentFactorY * y_ * Tan(x_);
        if (x_ != reference(form_.ScaleHeight(), form_.ScaleWidth()))
            x_ = Cos(y_) * scaleWidth();
        if (y_ != reference(form_.ScaleHeight(), form_.ScaleHeight()))
            y_ = Sin(x_) * scaleHeight();
    }

    // half / 2 + tenth / 10, rounded once to single.
    static DynamicNumber reference(float half, float tenth) {
        return DynamicNumber::fromSingle(
            singleOfQuotientSum(half, kHalfDivisor, tenth, kTenthDivisor));
    }

    // The bounds. A negative x goes to the height, not the width: the walker comes back in at
    // the height's distance across, as a negative y does (the path depends on it).
    void bound() {
        if (x_ < kBound)
            x_ = scaleHeight();
        if (y_ < kBound)
            y_ = scaleHeight();
        if (x_ > scaleWidth())
            x_ = scaleWidth();
        if (y_ > scaleHeight())
            y_ = scaleHeight();
    }

    // The colour beside the walker, and the ellipse in it around the walker.
    void drawEllipse() {
        const ColourValue colour = form_.Point((x_ + kSampleOffsetX).toSingle().asSingle(),
                                               (y_ - kSampleOffsetY).toSingle().asSingle());
        form_.Circle(x_.toSingle().asSingle(), y_.toSingle().asSingle(),
                     (t_ / kRadiusDivisor).toSingle().asSingle(), colour,
                     mod(t_, kAspectModulus).toSingle().asSingle());
    }

    // The trace, after the wait: each line prints while t rounds near a multiple of its modulus.
    void trace() {
        for (const TraceLine& line : kTrace) {
            if (mod(t_, DynamicNumber::fromInt16(line.modulus)) < kTraceLimit)
                form_.Print(line.value(*this));
        }
    }

    Form& form_;
    StepWait wait_;
    DynamicNumber x_;
    DynamicNumber y_;
    DynamicNumber pause_;
    DynamicNumber t_;
};

// The trace lines in their order: the modulus of t that lets a line print, and what it prints.
const std::array<Run::TraceLine, 10> Run::kTrace = {{
    {67, [](Run& run) { return run.t_; }},
    {59, [](Run& run) { return run.x_; }},
    {71, [](Run& run) { return run.y_; }},
    {40, [](Run& run) { return run.pause_; }},
    {45, [](Run& run) { return run.t_; }},
    {50, [](Run& run) { return run.scaleWidth(); }},
    {24, [](Run& run) { return run.scaleHeight(); }},
    {28, [](Run&) { return Time(); }},
    {37, [](Run& run) { return run.y_ - kTraceDrop; }},
    {41, [](Run&) { return Date(); }},
}};

} // namespace

void Click(Form& form) {
    runAnimation(form, pacingWait);
}

void runAnimation(Form& form, StepWait wait) {
    Run run(form, wait);
    while (run.step()) {
    }
}

} // namespace dorvanel
