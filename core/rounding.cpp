/*
 * Rounds by comparing the fraction above the floor with one half, leaving the rounding mode out of
 * it.
 */
#include "core/rounding.hpp"

#include <cmath>

#include "core/fault.hpp"

namespace meridiana {

long double roundHalfEven(float value) {
    const long double down = std::floor(static_cast<long double>(value));
    const long double fraction = value - down;  // exact: a single's 24 bits fit the 64-bit significand
    if (fraction > 0.5L) return down + 1;
    if (fraction < 0.5L) return down;
    // A tie: 2.5 stays at 2, 3.5 goes up to 4, and -2.5 has floor -3 and goes to -2.
    return std::fmod(down, 2.0L) == 0 ? down : down + 1;
}

std::int32_t toInt32(float value) {
    const long double rounded = roundHalfEven(value);
    // Written as a negation so that a NaN, which fails both comparisons, faults too.
    if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L)) raiseFault(overflowError);
    return static_cast<std::int32_t>(rounded);
}

}  // namespace meridiana
