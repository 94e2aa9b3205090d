#include "runtime_error.h"

namespace dorvanel {

RuntimeError::RuntimeError(Code code) : std::runtime_error(messageOf(code)), code_(code) {}

void RuntimeError::raise(Code code) {
    throw RuntimeError(code);
}

const char* messageOf(RuntimeError::Code code) noexcept {
    switch (code) {
    case RuntimeError::Code::Overflow:
        return "Overflow";
    case RuntimeError::Code::DivisionByZero:
        return "Division by zero";
    case RuntimeError::Code::InvalidCall:
        return "Invalid procedure call or argument";
    }
    return "Invalid procedure call or argument";
}

} // namespace dorvanel
