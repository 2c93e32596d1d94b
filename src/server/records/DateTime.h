/*
 * Converts between instants, Unix milliseconds and ISO 8601 text. Writing splits the instant into
 * a calendar day and a time of day; reading moves one shared position through the text by small
 * helpers, checks the ranges, and then joins the parts and takes off the offset. Text that breaks
 * the form at any point gives an empty result, not an exception.
 */
#pragma once
// The date-and-time values of the records: an instant in UTC at millisecond
// precision, written as ISO 8601 text ("2026-12-25T18:30:00Z", with ".mmm"
// when the milliseconds are not zero). Reading also takes an offset
// ("+07:00") or none (read as UTC) and up to nine fraction digits.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace Tamri {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Year 1, January 1, 00:00: the value of a date that was never set.
inline constexpr DateTime kZeroDateTime{
    std::chrono::sys_days{std::chrono::year{1} / std::chrono::January / 1}.time_since_epoch()};

inline DateTime DateTimeFromUnixMilliseconds(std::int64_t milliseconds) {
    return DateTime{std::chrono::milliseconds{milliseconds}};
}

inline std::int64_t ToUnixMilliseconds(DateTime time) { return time.time_since_epoch().count(); }

inline std::string FormatIso8601(DateTime time) {
    using namespace std::chrono;
    // Rounds down, not towards zero, so an instant before 1970 keeps a time of day that is not
    // negative: -1 ms falls on 1969-12-31 at 23:59:59.999.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{time - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    std::string result = text;
    if (clock.subseconds().count() != 0) {
        std::snprintf(text, sizeof text, ".%03d", static_cast<int>(clock.subseconds().count()));
        result += text;
    }
    return result + "Z";
}

namespace detail {

// Needs exactly count digits. On failure the position and value are left partly advanced, so the
// caller must give up and not try another reading from there.
inline bool ReadDigits(std::string_view text, std::size_t& at, int count, int& value) {
    value = 0;
    for (int i = 0; i < count; ++i, ++at) {
        if (at >= text.size() || text[at] < '0' || text[at] > '9') return false;
        value = value * 10 + (text[at] - '0');
    }
    return true;
}

// Moves on only when the character matches, which lets a caller try 'T' and then a space at the
// same position.
inline bool Expect(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

}  // namespace detail

// Nothing for text that is not a valid date and time of this form.
inline std::optional<DateTime> ParseIso8601(std::string_view text) {
    using namespace std::chrono;
    std::size_t at = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!detail::ReadDigits(text, at, 4, y) || !detail::Expect(text, at, '-') || !detail::ReadDigits(text, at, 2, mo) ||
        !detail::Expect(text, at, '-') || !detail::ReadDigits(text, at, 2, d) ||
        !(detail::Expect(text, at, 'T') || detail::Expect(text, at, ' ')) || !detail::ReadDigits(text, at, 2, h) ||
        !detail::Expect(text, at, ':') || !detail::ReadDigits(text, at, 2, mi) || !detail::Expect(text, at, ':') ||
        !detail::ReadDigits(text, at, 2, s)) {
        return std::nullopt;
    }
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The calendar check refuses days such as February 30. A seconds value of 60 is refused too,
    // so leap seconds do not read.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    int fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
            // Digits after the third are counted but dropped, so the fraction is cut and not
            // rounded: ".1239" gives 123.
            if (digits < 3) fraction = fraction * 10 + (text[at] - '0');
        }
        if (digits == 0 || digits > 9) return std::nullopt;
        // Pads a short fraction to milliseconds: ".5" goes from 5 to 50 to 500.
        for (; digits < 3; ++digits) fraction *= 10;
    }
    minutes offset{0};
    if (at < text.size() && text[at] == 'Z') {
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const int sign = text[at++] == '-' ? -1 : 1;
        int oh = 0, om = 0;
        if (!detail::ReadDigits(text, at, 2, oh) || !detail::Expect(text, at, ':') ||
            !detail::ReadDigits(text, at, 2, om) || oh > 23 || om > 59) {
            return std::nullopt;
        }
        // The sign covers hours and minutes together: "-05:30" is -(5 * 60 + 30) = -330 minutes.
        offset = minutes{sign * (oh * 60 + om)};
    }
    // Refuses anything left over after the zone, such as a trailing space.
    if (at != text.size()) return std::nullopt;
    // The text holds local time, so the offset is subtracted to reach UTC: 18:30 at +07:00 becomes
    // 11:30.
    return DateTime{sys_days{date}.time_since_epoch() + hours{h} + minutes{mi} + seconds{s} + milliseconds{fraction}} -
           offset;
}

}  // namespace Tamri
