// The click handler on a recording form: what it asks the window to do, step by step.
#include "click.h"
#include "clock.h"
#include "number_printer.h"
#include "recording_form.h"
#include "runtime_error.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace dorvanel {
namespace {

using Call = RecordedCall::Kind;

TEST(Click, RunsTwiceTheWidthPlusOneSteps) {
    struct Case {
        float width;
        int steps;
    };
    for (const Case c :
         {Case{1016.0f, 2033}, Case{100.0f, 201}, Case{1.0f, 3}, Case{0.4f, 1}, Case{0.0f, 1}}) {
        SCOPED_TRACE(c.width);
        RecordingForm form(c.width, 741.0f);
        Click(form);
        EXPECT_EQ(form.steps(), c.steps);
        EXPECT_EQ(form.presents(), c.steps);
        EXPECT_EQ(form.callsOf(Call::Circle).size(), static_cast<std::size_t>(c.steps));
        if (c.width == std::floor(c.width)) {
            EXPECT_EQ(stepsOfARun(static_cast<int>(c.width)), c.steps);
        }
    }
}

TEST(Click, AOneStepRunPrintsAllTenLinesAndLeavesTheFields) {
    RecordingForm form(0.4f, 741.0f);
    Click(form);
    EXPECT_EQ(form.callsOf(Call::Print).size(), 10U);
    EXPECT_TRUE(form.callsOf(Call::Text).empty());
}

TEST(Click, EveryStepButTheLastWritesTheFields) {
    RecordingForm form(10.0f, 741.0f);
    Click(form);
    ASSERT_EQ(form.steps(), 21);
    for (int step = 1; step <= 21; ++step) {
        const auto writes = form.callsOf(Call::Text, step);
        ASSERT_EQ(writes.size(), step < 21 ? 2U : 0U) << step;
        if (writes.empty())
            continue;
        EXPECT_EQ(writes[0].field, "Text1");
        EXPECT_EQ(writes[0].text, "dorvanel");
        EXPECT_EQ(writes[1].field, "Text2");
        EXPECT_EQ(writes[1].text, " ");
    }
}

// One run at the stored size, recorded once for the tests that read it, with the clock read
// before and after it.
class ClickAtTheStoredSize : public testing::Test {
protected:
    static void SetUpTestSuite() {
        form_ = std::make_unique<RecordingForm>(1016.0f, 741.0f);
        before_ = Date() + Time();
        Click(*form_);
        after_ = Date() + Time();
    }
    static void TearDownTestSuite() { form_.reset(); }

    const RecordingForm& form = *form_;
    static inline std::unique_ptr<RecordingForm> form_;
    static inline DynamicNumber before_, after_;
};

// Whether a time and a date printed by the run name a moment between the readings before and
// after it. The run reads the time before the date, so where midnight passes between the two, the
// date is the next day's: the time is then checked against either day the run spans.
bool printedDuringTheRun(double time, double date, double before, double after) {
    const auto within = [&](double day) {
        return day + time >= before - 1e-9 && day + time <= after + 1e-9;
    };
    const double firstDay = std::floor(before), lastDay = std::floor(after);
    return (date == firstDay || date == lastDay) && (within(firstDay) || within(lastDay));
}

TEST_F(ClickAtTheStoredSize, TheFirstStepsEllipsesAreTinyAndFlat) {
    const auto circles = form.callsOf(Call::Circle);
    EXPECT_EQ(circles[0].radius, static_cast<float>(0.25 / 3));
    EXPECT_EQ(circles[0].aspect, 0.0f);
    EXPECT_EQ(circles[1].aspect, 0.0f); // t = 0.5 rounds to the even 0
    EXPECT_EQ(circles[2].aspect, 1.0f);
    EXPECT_EQ(circles.back().aspect, static_cast<float>(std::fmod(std::nearbyint(508.25), 32)));
    EXPECT_EQ(circles.back().radius, static_cast<float>(508.25 / 3));
}

TEST_F(ClickAtTheStoredSize, AllTenTraceLinesFireInEachOfTheFirstTenSteps) {
    for (int step = 1; step <= 10; ++step) {
        SCOPED_TRACE(step);
        const auto lines = form.callsOf(Call::Print, step);
        ASSERT_EQ(lines.size(), 10U);
        const double t = 0.25 * step;
        EXPECT_EQ(lines[0].value, DynamicNumber::fromDouble(t));
        EXPECT_TRUE(lines[0].value.isDouble());
        EXPECT_TRUE(lines[3].value.isInt16()); // pause, back at 1 after its wait
        EXPECT_EQ(lines[3].value.asInt32(), 1);
        EXPECT_EQ(lines[4].value, DynamicNumber::fromDouble(t));
        EXPECT_TRUE(lines[5].value.isSingle());
        EXPECT_EQ(lines[5].value.asSingle(), 1016.0f);
        EXPECT_TRUE(lines[6].value.isSingle());
        EXPECT_EQ(lines[6].value.asSingle(), 741.0f);
        // The clock is read as the line prints: a time on day 0, then today's date.
        ASSERT_TRUE(lines[7].value.isDate());
        EXPECT_LT(lines[7].value.asDate(), 1.0);
        ASSERT_TRUE(lines[9].value.isDate());
        EXPECT_EQ(lines[9].value.asDate(), std::floor(lines[9].value.asDate()));
        EXPECT_TRUE(printedDuringTheRun(lines[7].value.asDate(), lines[9].value.asDate(),
                                        before_.asDate(), after_.asDate()))
            << lines[9].value.asDate() << " + " << lines[7].value.asDate() << " is not between "
            << before_.asDate() << " and " << after_.asDate();
        // y - 8 has the kind of y.
        EXPECT_EQ(lines[8].value.kind(), lines[2].value.kind());
        EXPECT_EQ(lines[8].value.numericValue(), lines[2].value.numericValue() - 8);
    }
    // From t = 2.75 (rounding to 3) on, no line fires until its modulus comes round.
    EXPECT_TRUE(form.callsOf(Call::Print, 11).empty());
}

// The walker's path at 1016 x 741, worked out apart from this code by tests/reference_path.py.
struct PathStep {
    int step;
    double x;
    bool xIsSingle;
    double y;
    bool yIsSingle;
    float sampleX, sampleY, centreX, centreY, radius, aspect;
};

constexpr PathStep kPath[] = {
    // step, x, x is single, y, y is single, sample x, sample y, centre x, centre y, radius, aspect
    {1, 849.0225091385115, false, 527.6701883449703, false, 853.0225219726562f, 525.670166015625f,
     849.0225219726562f, 527.670166015625f, 0.0833333358168602f, 0.0f},
    {2, 741.0, true, 650.7948448913229, false, 745.0f, 648.7948608398438f, 741.0f,
     650.7948608398438f, 0.1666666716337204f, 0.0f},
    {3, 940.2287126509382, false, 741.0, true, 944.2286987304688f, 739.0f, 940.2286987304688f,
     741.0f, 0.25f, 1.0f},
    {4, 741.0, true, 619.4147019475809, false, 745.0f, 617.4146728515625f, 741.0f,
     619.4146728515625f, 0.3333333432674408f, 1.0f},
    {5, 815.4255471691946, false, 741.0, true, 819.425537109375f, 739.0f, 815.425537109375f, 741.0f,
     0.4166666567325592f, 1.0f},
    {6, 741.0, true, 696.9784978524258, false, 745.0f, 694.978515625f, 741.0f, 696.978515625f, 0.5f,
     2.0f},
    {7, 522.9574709916758, false, 735.8727712572172, false, 526.9574584960938f, 733.8727416992188f,
     522.9574584960938f, 735.8727416992188f, 0.5833333134651184f, 2.0f},
    {8, 968.0984123291531, false, 347.34366880755687, false, 972.098388671875f, 345.3436584472656f,
     968.098388671875f, 347.3436584472656f, 0.6666666865348816f, 2.0f},
    {9, 663.2415839856537, false, 741.0, true, 667.2415771484375f, 739.0f, 663.2415771484375f,
     741.0f, 0.75f, 2.0f},
    {10, 741.0, true, 472.92519939956134, false, 745.0f, 470.9252014160156f, 741.0f,
     472.9252014160156f, 0.8333333134651184f, 2.0f},
    {11, 741.0, true, 668.536385953243, false, 745.0f, 666.536376953125f, 741.0f, 668.536376953125f,
     0.9166666865348816f, 3.0f},
    {12, 741.0, true, 300.3205505787891, false, 745.0f, 298.320556640625f, 741.0f,
     300.320556640625f, 1.0f, 3.0f},
    {13, 741.0, true, 741.0, true, 745.0f, 739.0f, 741.0f, 741.0f, 1.0833333730697632f, 3.0f},
    {14, 741.0, true, 279.64500817620115, false, 745.0f, 277.64501953125f, 741.0f, 279.64501953125f,
     1.1666666269302368f, 4.0f},
    {15, 405.7848350633397, false, 741.0, true, 409.7848205566406f, 739.0f, 405.7848205566406f,
     741.0f, 1.25f, 4.0f},
    {16, 741.0, true, 735.1140146286631, false, 745.0f, 733.114013671875f, 741.0f,
     735.114013671875f, 1.3333333730697632f, 4.0f},
    {17, 741.0, true, 741.0, true, 745.0f, 739.0f, 741.0f, 741.0f, 1.4166666269302368f, 4.0f},
    {18, 741.0, true, 279.64500817620115, false, 745.0f, 277.64501953125f, 741.0f, 279.64501953125f,
     1.5f, 4.0f},
    {19, 405.7848350633397, false, 741.0, true, 409.7848205566406f, 739.0f, 405.7848205566406f,
     741.0f, 1.5833333730697632f, 5.0f},
    {20, 741.0, true, 735.1140146286631, false, 745.0f, 733.114013671875f, 741.0f,
     735.114013671875f, 1.6666666269302368f, 5.0f},
};

TEST_F(ClickAtTheStoredSize, FollowsTheWorkedOutPath) {
    for (const PathStep& expected : kPath) {
        SCOPED_TRACE(expected.step);
        const auto sample = form.callsOf(Call::Point, expected.step);
        const auto circle = form.callsOf(Call::Circle, expected.step);
        ASSERT_EQ(sample.size(), 1U);
        ASSERT_EQ(circle.size(), 1U);
        EXPECT_EQ(sample[0].x, expected.sampleX);
        EXPECT_EQ(sample[0].y, expected.sampleY);
        EXPECT_EQ(circle[0].x, expected.centreX);
        EXPECT_EQ(circle[0].y, expected.centreY);
        EXPECT_EQ(circle[0].radius, expected.radius);
        EXPECT_EQ(circle[0].aspect, expected.aspect);
        EXPECT_EQ(circle[0].colour, sample[0].colour);
        // x and y as the trace prints them, where it does: kind and value to the last bit.
        const auto lines = form.callsOf(Call::Print, expected.step);
        if (lines.size() == 10) {
            EXPECT_EQ(lines[1].value.isSingle(), expected.xIsSingle);
            EXPECT_EQ(lines[1].value.numericValue(), expected.x);
            EXPECT_EQ(lines[2].value.isSingle(), expected.yIsSingle);
            EXPECT_EQ(lines[2].value.numericValue(), expected.y);
        }
    }
}

TEST_F(ClickAtTheStoredSize, ANegativeXBecomesTheHeightAndPrintsAsASingle) {
    // In step 2 the cosine gives a negative x: the bound puts the walker at x = height.
    const auto lines = form.callsOf(Call::Print, 2);
    ASSERT_EQ(lines.size(), 10U);
    EXPECT_TRUE(lines[1].value.isSingle());
    EXPECT_EQ(lines[1].value.asSingle(), 741.0f);
    EXPECT_TRUE(form.callsOf(Call::Print, 1)[1].value.isDouble());
}

TEST(Click, ASampleOutsideTheAreaColoursTheEllipseMinusOne) {
    // Narrower than it is high: a negative x goes to the height, past the width, and the bound
    // leaves the walker on the right edge, where it samples 4 units beyond.
    RecordingForm form(100.0f, 741.0f);
    Click(form);
    int outside = 0;
    for (const RecordedCall& sample : form.callsOf(Call::Point)) {
        const RecordedCall circle = form.callsOf(Call::Circle, sample.step)[0];
        EXPECT_EQ(circle.colour, sample.colour);
        if (sample.x >= 100.0f) {
            EXPECT_EQ(circle.colour, kOutside);
            ++outside;
        }
    }
    EXPECT_GT(outside, 0);
}

TEST(Click, AnOverflowInTheSingleStepsRaisesTheRuntimeError) {
    RecordingForm form(3.0e38f, 741.0f); // 3 * (width / 2) leaves the single's range
    try {
        Click(form);
        FAIL() << "no error";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.code(), RuntimeError::Code::Overflow);
    }
}

} // namespace
} // namespace dorvanel
