/*
 * Expands numbered holes in a pattern by parsing each hole into an argument index and an optional
 * format code. FormatArgs scans the pattern once and lets the chosen FormatArg append itself to
 * the output. AppendTo writes the value by its stored type when there is no code; otherwise it
 * converts the value to double and picks a style by the code's first letter. Malformed patterns
 * and codes throw, so the caller gets no partial text.
 */
#include "platform/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace platform {
namespace {

// The digits after the letter: "N" gives the fallback, "N0" gives 0, and "F2x" throws because the
// whole rest must be a number.
int PrecisionDigits(std::string_view code, int fallback) {
    if (code.size() <= 1) return fallback;
    int digits = 0;
    auto [ptr, ec] = std::from_chars(code.data() + 1, code.data() + code.size(), digits);
    if (ec != std::errc() || ptr != code.data() + code.size()) {
        throw std::invalid_argument("bad number format: " + std::string(code));
    }
    return digits;
}

std::string Fixed(double value, int decimals) {
    // The largest double has 309 digits before the point, which leaves room for about 200
    // decimals; snprintf cuts off what does not fit.
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Stays in the value's own type: 0.1f gives "0.1", while widening it to double first would give
// "0.10000000149011612".
template <class T>
std::string Shortest(T value) {
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ptr);
}

// Integers beyond 2^53 can lose their last digits here; a bool counts as 0 or 1.
double AsDouble(const FormatArg::Value& v) {
    return std::visit([](const auto& x) -> double {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, std::string>) {
            throw std::invalid_argument("a text cannot take a number format");
        } else {
            return static_cast<double>(x);
        }
    }, v);
}

// The width counts digits without the sign, so -5 at width 3 becomes "-005".
std::string Padded(std::string digits, int width) {
    bool negative = !digits.empty() && digits[0] == '-';
    if (negative) digits.erase(0, 1);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

}  // namespace

std::string FormatNumberGrouped(double value, int decimals) {
    std::string text = Fixed(value, decimals);
    const bool negative = !text.empty() && text[0] == '-';
    const size_t start = negative ? 1 : 0;
    size_t end = text.find('.');
    if (end == std::string::npos) end = text.size();
    // Works leftwards from the point, so positions still to be visited do not shift: "1234567.89"
    // gets a comma at 4, then at 1. Counting from start keeps "-123" from becoming "-,123".
    for (size_t i = end; i > start + 3; i -= 3) text.insert(i - 3, 1, ',');
    // A value that rounds to zero loses its minus: -0.001 with two decimals gives "0.00".
    if (negative && text.find_first_not_of("0.,", 1) == std::string::npos) text.erase(0, 1);
    return text;
}

void FormatArg::AppendTo(std::string& out, std::string_view code) const {
    if (code.empty()) {
        std::visit([&out](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>) out += x;
            else if constexpr (std::is_same_v<T, bool>) out += x ? "True" : "False";
            else if constexpr (std::is_floating_point_v<T>) out += Shortest(x);
            else out += std::to_string(x);
        }, value_);
        return;
    }
    const char kind = code[0];
    switch (kind) {
        case 'N': case 'n': out += FormatNumberGrouped(AsDouble(value_), PrecisionDigits(code, 2)); return;
        case 'F': case 'f': out += Fixed(AsDouble(value_), PrecisionDigits(code, 2)); return;
        case 'D': case 'd': {
            // llround takes halves away from zero, so 2.5 gives 3 and -2.5 gives -3.
            const auto whole = static_cast<long long>(std::llround(AsDouble(value_)));
            out += Padded(std::to_string(whole), PrecisionDigits(code, 0));
            return;
        }
        case 'X': case 'x': {
            char buffer[32];
            // A negative value shows as its 64-bit two's complement: -1 with "X" gives sixteen F
            // digits.
            const auto whole = static_cast<unsigned long long>(std::llround(AsDouble(value_)));
            std::snprintf(buffer, sizeof buffer, kind == 'X' ? "%llX" : "%llx", whole);
            out += Padded(buffer, PrecisionDigits(code, 0));
            return;
        }
        default: throw std::invalid_argument("bad number format: " + std::string(code));
    }
}

std::string FormatArgs(std::string_view pattern, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16 * args.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '}' ) {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
            out += '}';
            continue;
        }
        if (c != '{') { out += c; continue; }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') { out += '{'; ++i; continue; }
        // For "{0:N0}" the hole is "0:N0", the number "0" and the code "N0". Without a colon,
        // substr takes the whole hole as the number.
        const size_t close = pattern.find('}', i);
        if (close == std::string_view::npos) throw std::invalid_argument("unclosed hole in format");
        const std::string_view hole = pattern.substr(i + 1, close - i - 1);
        const size_t colon = hole.find(':');
        const std::string_view number = hole.substr(0, colon);
        size_t index = 0;
        auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), index);
        if (ec != std::errc() || ptr != number.data() + number.size()) {
            throw std::invalid_argument("bad hole in format: " + std::string(hole));
        }
        if (index >= args.size()) throw std::out_of_range("format hole {" + std::string(number) + "} has no argument");
        args[index].AppendTo(out, colon == std::string_view::npos ? std::string_view{} : hole.substr(colon + 1));
        i = close;
    }
    return out;
}

}  // namespace platform
