#pragma once
// Shapes of the way from one key to the next.
#include <optional>
#include <string_view>

namespace platform::anim {

enum class Ease { Linear, Step, QuadIn, QuadOut, QuadInOut, CubicIn, CubicOut, CubicInOut, SineInOut, BackIn, BackOut };

// u in 0 … 1 to the eased fraction (back eases overshoot a little).
float ApplyEase(Ease ease, float u);

// The data name of an ease ("linear", "quadInOut", "backOut", …).
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace platform::anim
