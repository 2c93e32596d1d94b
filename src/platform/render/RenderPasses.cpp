#include "platform/render/RenderPasses.h"

#include <algorithm>

namespace platform {

RenderPasses::PassId RenderPasses::Add(World& world, float depth, Pass pass) {
    // One count for every world, so an id never names a pass of another.
    static PassId last = 0;
    world.Service<RenderPasses>().entries_.push_back({++last, depth, std::move(pass)});
    return last;
}

void RenderPasses::Remove(World& world, PassId id) {
    if (auto* passes = world.FindService<RenderPasses>()) {
        std::erase_if(passes->entries_, [id](const Entry& e) { return e.id == id; });
    }
}

const std::vector<RenderPasses::Entry>& RenderPasses::All(const World& world) {
    static const std::vector<Entry> none;
    const auto* passes = world.FindService<RenderPasses>();
    return passes ? passes->entries_ : none;
}

}  // namespace platform
