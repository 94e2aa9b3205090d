#include "fixed_clock.h"

#include <cstdlib>

namespace dorvanel {

std::vector<std::string> fixedClockEnvironment() {
    // AddressSanitizer wants to be the first library loaded, which a preloaded one is not; the
    // check is its own, and both work in either order.
    const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
    const std::string linkOrder =
        std::string(sanitizerOptions ? sanitizerOptions : "") + ":verify_asan_link_order=0";
    return {"LD_PRELOAD=" DORVANEL_FAKETIME_LIBRARY, std::string("FAKETIME=") + kFixedMoment,
            "FAKETIME_DONT_FAKE_MONOTONIC=1", "ASAN_OPTIONS=" + linkOrder};
}

std::vector<std::string> withFixedClock(std::vector<std::string> environment) {
    for (std::string& entry : fixedClockEnvironment())
        environment.push_back(std::move(entry));
    return environment;
}

} // namespace dorvanel
