#pragma once

#include <QString>
#include <functional>

namespace dorvanel {

// How the writing of a file on a thread of its own ended.
struct WriteOutcome {
    enum class Status { Written, Cancelled, Failed };
    Status status;
    QString failure; // why, when it failed
};

// Hears the share written, from 0 to 1, often; answers false to stop the writing.
using WriteProgress = std::function<bool(double done)>;

} // namespace dorvanel
