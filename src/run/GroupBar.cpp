/*
 * Turns a share of patience into a clamped fill and one of three colours.
 */
#include "run/GroupBar.h"

#include <algorithm>

namespace Tamri {

void GroupBar::SetBar(const glm::vec3& anchor) {
    worldPosition_ = anchor;
    fillAmount_ = 1;
    color_ = Colors[0];
}

void GroupBar::ShowValue(float v) {
    fillAmount_ = std::clamp(v, 0.0f, 1.0f);
    // Each bound belongs to the lower colour: exactly 0.5 gives Colors[1].
    if (v <= 0.25f)
        color_ = Colors[2];
    else if (v <= 0.5f)
        color_ = Colors[1];
    else
        color_ = Colors[0];
}

}  // namespace Tamri
