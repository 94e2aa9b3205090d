#pragma once

#include "harness.h"

#include <QApplication>
#include <QByteArray>
#include <functional>
#include <initializer_list>

namespace dorvanel {

// The whole of an offscreen benchmark program's main: its Qt application on the offscreen
// platform, its measurement and its verdicts.
[[nodiscard]] inline int measureOffscreen(int argc, char** argv, const char* usage,
                                          const char* name,
                                          std::function<void(benchmark::State&)> measure,
                                          std::initializer_list<Verdict> verdicts) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (!parseBenchmarkFlags(argc, argv, 0, usage))
        return 2;
    registerMeasurement(name, std::move(measure));
    return runBenchmarks(verdicts);
}

} // namespace dorvanel
