#pragma once
// Screen passes: drawing that is not part of the scene graph, chiefly the
// interface. Each pass has a depth and is run between the cameras by that
// depth: the main camera draws at depth 0, the interface at kInterfaceDepth,
// and a camera with a higher depth (the tutorial highlight) draws over it.
// A pass may change any drawing state; the renderer sets its own again after.
// Passes belong to a world (World::Service), as the renderer that runs them does.
#include "platform/core/World.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

struct PassTarget {
    int width = 0;   // pixels of the frame
    int height = 0;
};

class RenderPasses : public WorldService {
public:
    explicit RenderPasses(World&) {}

    static constexpr float kInterfaceDepth = 10.0f;

    using Pass = std::function<void(const PassTarget&)>;
    using PassId = std::uint64_t;

    static PassId Add(World& world, float depth, Pass pass);
    static void Remove(World& world, PassId id);

    struct Entry {
        PassId id;
        float depth;
        Pass run;
    };
    // In the order they were added; the renderer sorts them by depth.
    static const std::vector<Entry>& All(const World& world);

private:
    std::vector<Entry> entries_;
};

}  // namespace platform
