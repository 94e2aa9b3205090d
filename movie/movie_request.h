#pragma once

#include <QString>

namespace dorvanel {

// What a user asks of a movie, with the limits of what may be asked.
struct MovieRequest {
    static constexpr int kShortest = 1; // seconds
    static constexpr int kLongest = 120;
    static constexpr int kRates[] = {24, 30, 60};

    QString path;
    int seconds = 10;
    int framesPerSecond = 60;
};

} // namespace dorvanel
