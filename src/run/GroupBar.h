#pragma once
// The patience bar above a table: a fill from 0 to 1 and a colour. It keeps
// the world point it hangs over; placing it on the screen is the drawing's
// business.
#include "platform/core/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace Tamri {

class GroupBar : public platform::Component {
public:
    // [0] above one half, [1] above one quarter, [2] a quarter or less, the last for a frozen group.
    std::vector<glm::vec4> Colors{{0.30f, 0.80f, 0.35f, 1.0f},
                                  {0.98f, 0.80f, 0.20f, 1.0f},
                                  {0.90f, 0.25f, 0.20f, 1.0f},
                                  {0.55f, 0.85f, 1.00f, 1.0f}};

    float FillAmount() const { return fillAmount_; }
    const glm::vec4& Color() const { return color_; }
    const glm::vec3& WorldPosition() const { return worldPosition_; }

    // Hangs the bar over anchor, full, in the first colour.
    void SetBar(const glm::vec3& anchor);
    // Fill and colour for a share v of the full patience; like an image's fill, the fill stays in [0, 1].
    void ShowValue(float v);
    void ShowFrozen() { color_ = Colors.back(); }

private:
    float fillAmount_ = 1;
    glm::vec4 color_{1.0f};
    glm::vec3 worldPosition_{0.0f};
};

}  // namespace Tamri
