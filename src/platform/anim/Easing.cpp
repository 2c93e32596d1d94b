/*
 * Turns a fraction of time into a fraction of the way, and data names into eases. A new ease needs
 * its enumerator, a case in the switch and a row in the table, whose size is fixed.
 */
#include "platform/anim/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace platform::anim {
namespace {

constexpr float kBack = 1.70158f;

constexpr std::array<std::pair<std::string_view, Ease>, 11> kNames{{
    {"linear", Ease::Linear},
    {"step", Ease::Step},
    {"quadIn", Ease::QuadIn},
    {"quadOut", Ease::QuadOut},
    {"quadInOut", Ease::QuadInOut},
    {"cubicIn", Ease::CubicIn},
    {"cubicOut", Ease::CubicOut},
    {"cubicInOut", Ease::CubicInOut},
    {"sineInOut", Ease::SineInOut},
    {"backIn", Ease::BackIn},
    {"backOut", Ease::BackOut},
}};

}  // namespace

float ApplyEase(Ease ease, float u) {
    switch (ease) {
        case Ease::Linear:
            return u;
        case Ease::Step:
            // Holds the old value until u reaches 1, then jumps.
            return u < 1.0f ? 0.0f : 1.0f;
        case Ease::QuadIn:
            return u * u;
        case Ease::QuadOut:
            return 1.0f - (1.0f - u) * (1.0f - u);
        case Ease::QuadInOut:
            // The halves meet: at u = 0.5 the second gives 1 - 2 * 0.25 = 0.5.
            return u < 0.5f ? 2.0f * u * u : 1.0f - 2.0f * (1.0f - u) * (1.0f - u);
        case Ease::CubicIn:
            return u * u * u;
        case Ease::CubicOut:
            return 1.0f - std::pow(1.0f - u, 3.0f);
        case Ease::CubicInOut:
            return u < 0.5f ? 4.0f * u * u * u : 1.0f - 4.0f * std::pow(1.0f - u, 3.0f);
        case Ease::SineInOut:
            return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * u);
        case Ease::BackIn:
            // Dips below 0 first: u = 0.5 gives about -0.088.
            return u * u * ((kBack + 1.0f) * u - kBack);
        case Ease::BackOut: {
            const float v = u - 1.0f;
            // Mirrors BackIn, passing 1 before settling: u = 0.5 gives about 1.088.
            return 1.0f + v * v * ((kBack + 1.0f) * v + kBack);
        }
    }
    return u;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const auto& [text, ease] : kNames) {
        if (text == name) return ease;
    }
    return std::nullopt;
}

}  // namespace platform::anim
