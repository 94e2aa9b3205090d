#include "runtime_error.h"

// The messages are shown in the user's language by the window layer, which looks them up under
// the context "RuntimeError". The build's lupdate reads this marker as Qt's QT_TRANSLATE_NOOP, so
// that the core needs no Qt to have its texts found.
#define DORVANEL_TRANSLATABLE(context, text) text

namespace dorvanel {

RuntimeError::RuntimeError(Code code) : std::runtime_error(messageOf(code)), code_(code) {}

void RuntimeError::raise(Code code) {
    throw RuntimeError(code);
}

const char* messageOf(RuntimeError::Code code) noexcept {
    switch (code) {
    case RuntimeError::Code::Overflow:
        return DORVANEL_TRANSLATABLE("RuntimeError", "Overflow");
    case RuntimeError::Code::DivisionByZero:
        return DORVANEL_TRANSLATABLE("RuntimeError", "Division by zero");
    case RuntimeError::Code::InvalidCall:
        return DORVANEL_TRANSLATABLE("RuntimeError", "Invalid procedure call or argument");
    }
    return DORVANEL_TRANSLATABLE("RuntimeError", "Invalid procedure call or argument");
}

} // namespace dorvanel
