#pragma once
// The decimal digits of a single, shared by every number form: the magnitude
// as 0.D x 10^k, D without leading or trailing zeros.
#include <string>

namespace meridiana {

struct DecimalExpansion {
    std::string digits = "0";  // D; "0" for zero
    int pointPosition = 1;     // k: digits before the decimal point
    bool negative = false;     // negative and not zero

    bool isZero() const { return digits == "0"; }
};

// Every digit of the value, exactly. An infinity or NaN is refused with
// std::invalid_argument.
DecimalExpansion exactDecimalExpansion(float value);

// The exact value taken to 16 significant digits, halves up, as the screens
// take it.
DecimalExpansion decimalExpansion(float value);

// D rounded to its first `keep` digits, halves up by the next digit alone,
// carrying through nines; trailing zeros dropped. keep 0 leaves a 1 one place
// higher or zero, keep below 0 leaves zero. The sign is kept.
DecimalExpansion roundDigits(DecimalExpansion expansion, int keep);

}  // namespace meridiana
