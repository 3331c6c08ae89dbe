#pragma once
// The numeric model of the calculation: every variable is a single; every
// assignment is one expression evaluated in the x87 extended format (64-bit
// significand, round to nearest even) and rounded to single once, at the
// store. The operations check their operands so that a fault stops the run
// at the very operation that raised it, as a floating-point trap would.
#include <cfloat>
#include <cmath>
#include <cstdint>

#include "core/fault.hpp"

namespace meridiana {

static_assert(LDBL_MANT_DIG == 64, "the intermediates need the 64-bit significand of the x87 format");

// An extended intermediate. It is made only from singles (or from another
// extended value), never from a double, so no 53-bit rounding can slip into
// a formula unnoticed.
class Extended {
public:
    constexpr Extended(float value) : value_(value) {}  // a single enters exactly
    template <typename T>
    Extended(T) = delete;  // no double, no int: constants are written as singles

    static constexpr Extended fromLong(long double value) { return Extended(Raw{}, value); }
    constexpr long double value() const { return value_; }

private:
    struct Raw {};
    constexpr Extended(Raw, long double value) : value_(value) {}
    long double value_;
};

// Shorthand that makes the first operand of a formula extended, so that the
// whole expression is evaluated in the extended format.
constexpr Extended ext(float value) { return Extended(value); }

namespace numeric_detail {
// A result that is infinite or not a number is an overflow or an invalid
// operation: both are error 6.
inline Extended checked(long double result) {
    if (!std::isfinite(result)) raiseFault(overflowError);
    return Extended::fromLong(result);
}
inline constexpr long double trigArgumentLimit = 2147483648.0L;  // 2^31
inline void checkTrigArgument(Extended x) {
    if (std::fabs(x.value()) > trigArgumentLimit) raiseFault(illegalFunctionCall);
}
}  // namespace numeric_detail

inline Extended operator+(Extended a, Extended b) { return numeric_detail::checked(a.value() + b.value()); }
inline Extended operator-(Extended a, Extended b) { return numeric_detail::checked(a.value() - b.value()); }
inline Extended operator*(Extended a, Extended b) { return numeric_detail::checked(a.value() * b.value()); }
inline Extended operator-(Extended a) { return Extended::fromLong(-a.value()); }

// 0 ÷ 0 is an invalid operation (6), any other number ÷ 0 a division by zero (11).
inline Extended operator/(Extended a, Extended b) {
    if (b.value() == 0) raiseFault(a.value() == 0 ? overflowError : divisionByZero);
    return numeric_detail::checked(a.value() / b.value());
}

// The math functions: extended argument in radians, extended result.
inline Extended sin(Extended x) {
    numeric_detail::checkTrigArgument(x);
    return numeric_detail::checked(std::sin(x.value()));
}
inline Extended cos(Extended x) {
    numeric_detail::checkTrigArgument(x);
    return numeric_detail::checked(std::cos(x.value()));
}
inline Extended tan(Extended x) {
    numeric_detail::checkTrigArgument(x);
    return numeric_detail::checked(std::tan(x.value()));
}
inline Extended atan(Extended x) { return numeric_detail::checked(std::atan(x.value())); }

// The correctly rounded extended square root; a negative operand is an
// illegal function call (5), not an invalid operation.
inline Extended sqrt(Extended x) {
    if (x.value() < 0) raiseFault(illegalFunctionCall);
    return Extended::fromLong(std::sqrt(x.value()));
}

// pow(x, 2): the square to extended precision, which is the extended product.
inline Extended pow2(Extended x) { return x * x; }

// The store: the one rounding to single. A value beyond the single range
// rounds to infinity there, which is an overflow (6).
inline float single(Extended x) {
    const float stored = static_cast<float>(x.value());
    if (!std::isfinite(stored)) raiseFault(overflowError);
    return stored;
}

}  // namespace meridiana
