#pragma once
// The enabled components of one kind that the renderer draws in one world,
// kept in the order they were enabled. Components add themselves in OnEnable
// and leave in OnDisable, so the renderer never searches the object tree.
// Kept on the world (World::Service): a new world starts empty, and drawing
// one world never walks another's components.
#include "platform/core/World.h"

#include <algorithm>
#include <vector>

namespace platform {

template <class T>
class RenderRegistry : public WorldService {
public:
    explicit RenderRegistry(World&) {}

    static void Add(T* item) { item->GetWorld().template Service<RenderRegistry>().items_.push_back(item); }
    // Keeps the order of the others, so that static batches see no change.
    static void Remove(T* item) {
        if (auto* registry = item->GetWorld().template FindService<RenderRegistry>()) std::erase(registry->items_, item);
    }
    static const std::vector<T*>& All(const World& world) {
        static const std::vector<T*> none;
        const auto* registry = world.template FindService<RenderRegistry>();
        return registry ? registry->items_ : none;
    }

private:
    std::vector<T*> items_;
};

}  // namespace platform
