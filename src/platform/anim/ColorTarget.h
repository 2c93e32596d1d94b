#pragma once
// Something whose colour an animation can tint or fade: a renderer's material
// colour, an interface image or text, a group that passes its alpha on to its
// children. A component that implements it is found on the animated object;
// every such component of that object receives the animated colour.
#include <glm/vec4.hpp>

namespace platform::anim {

class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    // Linear RGBA, each 0 … 1.
    virtual glm::vec4 GetColor() const = 0;
    virtual void SetColor(const glm::vec4& color) = 0;
};

}  // namespace platform::anim
