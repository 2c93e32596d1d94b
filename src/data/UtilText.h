#pragma once
// Number and time texts as the screens show them: prices and rewards with
// magnitude suffixes, countdowns, percentages, enumeration names as words.
#include <functional>
#include <string>
#include <string_view>

namespace Tamri {

struct UtilText {
    // The translation of a localisation key ("Game/Hours").
    using Translate = std::function<std::string(std::string_view key)>;

    // Below a million with grouped thousands (1,234); then the value in
    // millions, billions or trillions ("1.5 M", "2 B", "3 T"); from 10^15 on,
    // letters a to z, aa to zz, then 3a, 4a ... for each further factor of a
    // thousand. Any non-zero decimalNumber shows up to three decimals.
    static std::string FormatNumber(double number, int decimalNumber);
    // "HH : MM : SS" of the duration, whole days dropped.
    static std::string FormatResearchTime(double seconds);
    // "2 <hours>" from two hours, "119 <minutes>" from two minutes, else seconds.
    static std::string FormatTimeUnit(int seconds, const Translate& translate);
    // " +12%", "-3%", "0%": whole numbers, the plus sign after a space.
    static std::string FormatPercentage(double value);
    // "PatientCustomer" gives "Patient Customer"; a run of capitals stays together.
    static std::string SeparateCapital(std::string_view text);
};

}  // namespace Tamri
