#include "recorded_run.h"

#include <algorithm>
#include <utility>

namespace dorvanel {

RecordedRun::RecordedRun(RunStart start) : start_(std::move(start)) {
    // The typical run makes a call and a half a step for some two thousand steps.
    calls_.reserve(4096);
    stepStarts_.reserve(4096);
}

std::span<const RecordedRun::Call> RecordedRun::callsUpTo(int steps) const {
    const std::size_t end = steps < this->steps()
                                ? stepStarts_[static_cast<std::size_t>(std::max(steps, 0))]
                                : calls_.size();
    return std::span(calls_).first(end);
}

// A run writes the same few texts over and over: each is kept once.
int RecordedRun::keepText(const QString& text) {
    const auto kept = std::find(texts_.begin(), texts_.end(), text);
    if (kept != texts_.end())
        return static_cast<int>(kept - texts_.begin());
    texts_.push_back(text);
    return static_cast<int>(texts_.size()) - 1;
}

std::size_t RecordedRun::memoryBytes() const {
    std::size_t bytes = sizeof(*this) + static_cast<std::size_t>(start_.area.sizeInBytes()) +
                        calls_.capacity() * sizeof(Call) +
                        stepStarts_.capacity() * sizeof(std::size_t);
    for (const QString& text : texts_)
        bytes += sizeof(QString) + static_cast<std::size_t>(text.capacity()) * sizeof(QChar);
    for (const QString& text : start_.texts)
        bytes += static_cast<std::size_t>(text.capacity()) * sizeof(QChar);
    return bytes;
}

} // namespace dorvanel
