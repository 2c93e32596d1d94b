/*
 * Answers which object a pixel shows, and how many pixels show an object or its descendants, from
 * ids stored row by row from the top.
 */
#include "platform/render/ObjectIdImage.h"

#include <stdexcept>

namespace platform {

ObjectIdImage::ObjectIdImage(int width, int height, std::vector<std::uint32_t> ids,
                             std::vector<Ref<GameObject>> objects)
    : width_(width), height_(height), ids_(std::move(ids)), objects_(std::move(objects)) {}

GameObject* ObjectIdImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the image");
    const std::uint32_t id = ids_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    // Ids past the list read as empty: with two objects, id 2 gives objects_[1] and id 3 gives
    // null.
    return id == 0 || id > objects_.size() ? nullptr : objects_[id - 1].Get();
}

int ObjectIdImage::CountUnder(const GameObject& object) const {
    // Ancestry is worked out once per object, so the pixel loop needs just a lookup.
    std::vector<char> under(objects_.size(), 0);
    for (size_t i = 0; i < objects_.size(); ++i) {
        const GameObject* o = objects_[i].Get();
        under[i] = o && (o == &object || o->IsChildOf(object));
    }
    int count = 0;
    for (std::uint32_t id : ids_) {
        if (id != 0 && id <= under.size() && under[id - 1]) ++count;
    }
    return count;
}

}  // namespace platform
