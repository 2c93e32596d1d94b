#pragma once
// Which object each pixel of a camera's picture shows, as the renderer's id
// pass reads it back: for tests that check what is where, and for picking.
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

#include <cstdint>
#include <vector>

namespace platform {

class ObjectIdImage {
public:
    ObjectIdImage() = default;
    ObjectIdImage(int width, int height, std::vector<std::uint32_t> ids, std::vector<Ref<GameObject>> objects);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The object whose renderer drew the pixel (x from the left, y from the top), or null.
    GameObject* At(int x, int y) const;
    // Pixels drawn by renderers on `object` or below it.
    int CountUnder(const GameObject& object) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> ids_;        // 0 for nothing, else index + 1 into objects_
    std::vector<Ref<GameObject>> objects_;
};

}  // namespace platform
