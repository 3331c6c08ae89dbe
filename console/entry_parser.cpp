// parseEntry: the whole typed line to one single, or a refusal.
#include <bit>
#include <charconv>
#include <cstdint>
#include <string>

#include "console/number_entry.hpp"

namespace meridiana {

namespace {

constexpr const char* overflowMessage = "Overflow";
constexpr const char* typeMismatchMessage = "Mancata corrispondenza dei tipi";

constexpr int maxSignificantDigits = 18;
// Exponent digits beyond this only push the value further out of range.
constexpr long long exponentCap = 1'000'000;
// The smallest double that rounds to infinity as a single: halfway between
// the largest single and 2^128 (the tie goes to the even neighbour, 2^128).
constexpr double singleOverflowLimit = 0x1.ffffffp127;

// Reads the line left to right. Inside a decimal number blanks carry no
// meaning at all, so the reader that serves it skips them.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    char peek() const { return atEnd() ? '\0' : text_[pos_]; }
    void next() { ++pos_; }
    void skipBlanks() {
        while (!atEnd() && text_[pos_] == ' ') ++pos_;
    }
    // The next character that is not a blank, blanks consumed.
    char peekSkipping() {
        skipBlanks();
        return peek();
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexDigitValue(char c) {
    if (isDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A number as read, before its value is fixed.
struct Reading {
    bool integerWritten = true;  // no point, no exponent
    bool negative = false;
    std::string digits;          // significant digits, at most 18, no leading zeros
    long long scale = 0;         // value = digits x 10^scale
    // Ampersand integers: the value directly.
    bool isAmpersand = false;
    bool beyond32Bits = false;
    std::int32_t integer = 0;
};

Reading readAmpersand(Reader& in) {
    Reading r;
    r.isAmpersand = true;
    in.next();  // the ampersand
    int radix = 8;
    if (in.peek() == 'H' || in.peek() == 'h') {
        radix = 16;
        in.next();
    } else if (in.peek() == 'O' || in.peek() == 'o') {
        in.next();
    }
    std::uint64_t value = 0;
    for (;;) {
        const int d = radix == 16 ? hexDigitValue(in.peek()) : (in.peek() >= '0' && in.peek() <= '7' ? in.peek() - '0' : -1);
        if (d < 0) break;
        in.next();
        if (!r.beyond32Bits) {
            value = value * radix + d;
            if (value > 0xFFFFFFFFu) r.beyond32Bits = true;
        }
    }
    // Up to 16 bits the digits are a 16-bit two's-complement number, up to 32
    // bits a 32-bit one: &HFFFF is -1, &H10000 is 65536, &HFFFFFFFF is -1.
    if (value <= 0xFFFFu) {
        r.integer = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    } else {
        r.integer = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    return r;
}

void readDigit(Reading& r, char digit, bool afterPoint) {
    if (digit == '0' && r.digits.empty()) {
        // A leading zero is not significant; after the point it still sets the scale.
        if (afterPoint) --r.scale;
        return;
    }
    if (static_cast<int>(r.digits.size()) < maxSignificantDigits) {
        r.digits += digit;
        if (afterPoint) --r.scale;
    } else if (!afterPoint) {
        ++r.scale;  // too many digits to use, but they still count in the magnitude
    }
}

Reading readDecimal(Reader& in) {
    Reading r;
    char c = in.peekSkipping();
    if (c == '+' || c == '-') {
        r.negative = c == '-';
        in.next();
    }
    bool seenPoint = false;
    for (;;) {
        c = in.peekSkipping();
        if (isDigit(c)) {
            readDigit(r, c, seenPoint);
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
            r.integerWritten = false;
        } else {
            break;
        }
        in.next();
    }
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        in.next();
        r.integerWritten = false;
        bool negativeExponent = false;
        c = in.peekSkipping();
        if (c == '+' || c == '-') {
            negativeExponent = c == '-';
            in.next();
        }
        long long exponent = 0;
        while (isDigit(c = in.peekSkipping())) {
            exponent = std::min(exponent * 10 + (c - '0'), exponentCap);
            in.next();
        }
        r.scale += negativeExponent ? -exponent : exponent;
    }
    return r;
}

// The value of a decimal reading in double precision, correctly rounded;
// nullopt when it is beyond the single range.
std::optional<double> decimalValue(const Reading& r) {
    if (r.digits.empty()) return 0.0;
    // The decimal exponent of the leading digit tells the far cases at once:
    // from 1E39 up nothing fits a single, below 1E-46 everything is zero.
    const long long leading = r.scale + static_cast<long long>(r.digits.size()) - 1;
    if (leading > 38) return std::nullopt;
    if (leading < -46) return 0.0;
    // Digits and exponent only, no decimal point: the locale cannot matter.
    const std::string canonical = r.digits + "e" + std::to_string(r.scale);
    double magnitude = 0;
    std::from_chars(canonical.data(), canonical.data() + canonical.size(), magnitude);
    if (magnitude >= singleOverflowLimit) return std::nullopt;
    return r.negative ? -magnitude : magnitude;
}

// % asks for a 16-bit integer, & for a 32-bit one, both written without point or exponent.
bool fitsIntegerMark(char mark, bool integerWritten, double value) {
    if (!integerWritten) return false;
    if (mark == '%') return value >= -32768.0 && value <= 32767.0;
    return value >= -2147483648.0 && value <= 2147483647.0;
}

float toSingle(double value) {
    const float single = static_cast<float>(value);
    // The entry knows no negative zero: -0 and values too small to show read as 0.
    return single == 0.0f ? 0.0f : single;
}

}  // namespace

ParsedEntry parseEntry(std::string_view text) {
    Reader in(text);
    in.skipBlanks();
    const Reading r = in.peek() == '&' ? readAmpersand(in) : readDecimal(in);

    std::optional<double> value;
    if (r.isAmpersand) {
        if (!r.beyond32Bits) value = static_cast<double>(r.integer);
    } else {
        value = decimalValue(r);
    }

    const char mark = in.peekSkipping();
    if (mark == '!' || mark == '#' || mark == '%' || mark == '&') {
        in.next();
        // ! and # ask nothing of the number; % and & an integer in their
        // range, which a value beyond every range is not.
        const bool integerMark = mark == '%' || mark == '&';
        if (integerMark && (!value || !fitsIntegerMark(mark, r.integerWritten, *value))) {
            return {std::nullopt, typeMismatchMessage};
        }
    }
    in.skipBlanks();
    if (!in.atEnd()) return {std::nullopt, ""};
    // More than 32 bits after an ampersand have no sound reading as a
    // two's-complement number: refused like any value too large to hold.
    if (!value) return {std::nullopt, overflowMessage};
    return {toSingle(*value), ""};
}

}  // namespace meridiana
