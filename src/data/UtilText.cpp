#include "data/UtilText.h"

#include "platform/core/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Tamri {
namespace {

constexpr int kSuffixStart = 15;

// Adds one at the last digit; a carry out of the first adds a whole digit (999.9995 reads 1000).
void AddOneAtTheEnd(std::string& digits, int& wholeDigits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
    ++wholeDigits;
}

// "###" or "###.###" of a value of at least 1: the whole part, then up to
// three decimals without trailing zeros. Halves round away from zero on the
// value's decimal digits (its first 15, as a double holds them), not on its
// binary fraction: 2015500 / 10^6 is stored just below 2.0155 and must still
// read 2.016.
std::string OptionalDecimals(double value, bool decimals) {
    const int places = decimals ? 3 : 0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);  // d.dddddddddddddde+XX
    std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 14);
    int wholeDigits = std::atoi(std::strchr(buffer, 'e') + 1) + 1;
    const auto kept = static_cast<size_t>(wholeDigits + places);
    const bool roundUp = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundUp) AddOneAtTheEnd(digits, wholeDigits);
    std::string text = digits.substr(0, static_cast<size_t>(wholeDigits));
    std::string fraction = digits.substr(static_cast<size_t>(wholeDigits));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fraction.empty() ? text : text + "." + fraction;
}

std::string LetterSuffix(int group) {
    const char letter = static_cast<char>('a' + group % 26);
    const int repeat = group / 26 + 1;
    if (repeat <= 2) return std::string(static_cast<size_t>(repeat), letter);
    return std::to_string(repeat) + letter;
}

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

std::string UtilText::FormatNumber(double number, int decimalNumber) {
    const bool decimals = decimalNumber != 0;
    // Zero, negative and non-finite numbers have no magnitude: they take the plain form.
    const int e = number > 0 && std::isfinite(number) ? static_cast<int>(std::log10(number)) : 0;
    if (e < 6) return platform::FormatNumberGrouped(std::round(number), 0);
    if (e < kSuffixStart) {
        const int k = (e - 6) / 3;
        static constexpr const char* kSuffixes[] = {"M", "B", "T"};
        return OptionalDecimals(number / std::pow(10.0, 3 * k + 6), decimals) + " " + kSuffixes[k];
    }
    const int group = (e - kSuffixStart) / 3;
    return OptionalDecimals(number / std::pow(10.0, 3 * group + kSuffixStart), decimals) + " " + LetterSuffix(group);
}

std::string UtilText::FormatResearchTime(double seconds) {
    // A countdown that has run past zero shows zero, not negative parts.
    const auto total = static_cast<std::int64_t>(std::max(0.0, seconds));
    return platform::Format("{0:D2} : {1:D2} : {2:D2}", total / 3600 % 24, total / 60 % 60, total % 60);
}

std::string UtilText::FormatTimeUnit(int seconds, const Translate& translate) {
    if (seconds >= 7200) return std::to_string(seconds / 3600) + " " + translate("Game/Hours");
    if (seconds >= 120) return std::to_string(seconds / 60) + " " + translate("Game/Minutes");
    return std::to_string(seconds) + " " + translate("Game/Seconds");
}

std::string UtilText::FormatPercentage(double value) {
    const double whole = std::round(value);
    if (whole > 0) return platform::Format(" +{0:F0}%", whole);
    if (whole < 0) return platform::Format("-{0:F0}%", -whole);
    return "0%";
}

std::string UtilText::SeparateCapital(std::string_view text) {
    std::string words;
    words.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        // A capital starts a word unless the next letter is a capital too or
        // it ends the text: "HTMLParser" gives "HTML Parser".
        const bool startsWord = i > 0 && IsCapital(text[i]) && i + 1 < text.size() && !IsCapital(text[i + 1]);
        if (startsWord) words += ' ';
        words += text[i];
    }
    return words;
}

}  // namespace Tamri
