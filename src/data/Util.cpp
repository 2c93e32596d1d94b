/*
 * Small helpers for time text, range mapping, random identifiers and a pausable delay. They share
 * no state of their own apart from the random source that the identifier function keeps between
 * calls.
 */
#include "data/Util.h"

#include "data/Helper.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <random>

namespace Tamri {

std::string Util::TimeFormatMinuteSecond(int second) {
    return TimePadding(second / 60, 2) + ":" + TimePadding(second % 60, 2);
}

// The sign counts towards the width, so -5 with padding 3 pads "5" to two digits and gives "-05".
// Longer numbers are not cut.
std::string Util::TimePadding(long long number, int padding) {
    std::string digits = std::to_string(std::llabs(number));
    const int width = padding - (number < 0 ? 1 : 0);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    return number < 0 ? "-" + digits : digits;
}

float Util::MapToNewRange(float from, float to, float from2, float to2, float value) {
    // The two end checks also keep an empty source range from reaching the division. With 0 to 10
    // from 2 to 4, a value of 3 gives 5.
    if (value <= from2) return from;
    if (value >= to2) return to;
    return from + (value - from2) / (to2 - from2) * (to - from);
}

std::string Util::GetNewGUID() {
    // Identifiers, not play: drawn from the system, so a seeded game keeps its sequence.
    static std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = device();
        for (size_t b = 0; b < 4; ++b) bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
    // The high half of byte 6 holds the version and the top two bits of byte 8 the variant: 0xAB
    // becomes 0x4B, 0xFF becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    std::string text = Helper::ToHexString(bytes);
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

platform::Routine Util::CreatePauseableRoutine(float duration, std::function<bool()> pauseWhile,
                                               std::function<void()> onComplete) {
    if (!pauseWhile || !onComplete) co_return;
    float timer = 0;
    // A duration of zero or less skips the loop, so onComplete runs without waiting for a frame.
    while (timer < duration) {
        co_await platform::NextFrame{};
        if (!pauseWhile()) timer += platform::Time::DeltaTime();
    }
    onComplete();
}

}  // namespace Tamri

