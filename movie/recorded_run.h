#pragma once

#include "dynamic_number.h"
#include "form.h"

#include <QImage>
#include <QPointF>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

namespace dorvanel {

// The window as a run found it: its drawing area at the screen's pixel ratio, where the next
// Print would write, and the two fields' texts.
struct RunStart {
    QImage area;
    QPointF position;
    std::array<QString, 2> texts;
};

// What a run changed on the window, call by call, with the window as the run found it: enough to
// show the run again exactly, at any of its steps. A step begins at its Point call, which draws
// nothing and so is not kept.
class RecordedRun {
public:
    struct Ellipse {
        float x, y, radius;
        ColourValue colour;
        float aspect;
    };
    struct Printed {
        DynamicNumber value;
    };
    struct FieldText {
        int field;     // 0 or 1
        int textIndex; // into text()
    };
    using Call = std::variant<Ellipse, Printed, FieldText>;

    explicit RecordedRun(RunStart start);

    [[nodiscard]] const RunStart& start() const noexcept { return start_; }
    [[nodiscard]] int steps() const noexcept { return static_cast<int>(stepStarts_.size()); }

    // The calls that made the first `steps` steps, and whatever came before the first.
    [[nodiscard]] std::span<const Call> callsUpTo(int steps) const;
    [[nodiscard]] const QString& text(int index) const { return texts_[index]; }
    [[nodiscard]] int textCount() const noexcept { return static_cast<int>(texts_.size()); }

    // What the recording holds in memory, the start's picture included.
    [[nodiscard]] std::size_t memoryBytes() const;

    void beginStep() { stepStarts_.push_back(calls_.size()); }
    void add(const Call& call) { calls_.push_back(call); }
    // The text's index, the same for the same text.
    [[nodiscard]] int keepText(const QString& text);

private:
    RunStart start_;
    std::vector<Call> calls_;
    std::vector<std::size_t> stepStarts_; // where each step's calls begin
    std::vector<QString> texts_;
};

} // namespace dorvanel
