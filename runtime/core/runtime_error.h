#pragma once

#include <stdexcept>

namespace dorvanel {

// The program handles no error of its own: whatever fails in the runtime is thrown as one of
// these, carried up to the start-up layer, reported there and ends the program.
class RuntimeError : public std::runtime_error {
public:
    enum class Code { Overflow, DivisionByZero, InvalidCall };

    explicit RuntimeError(Code code);

    [[nodiscard]] Code code() const noexcept { return code_; }

    [[noreturn]] static void raise(Code code);

private:
    Code code_;
};

[[nodiscard]] const char* messageOf(RuntimeError::Code code) noexcept;

} // namespace dorvanel
